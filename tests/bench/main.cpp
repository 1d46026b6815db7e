// Measures the real game, and prints each figure beside its target. Exits with 1 when one is missed.

#include "bench/figures.h"
#include "engine/platform/system_info.h"
#include "engine/platform/warm_room.h"
#include "support/frames.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    // The game's allocator: one heap for every thread, and each of its large blocks costs a fault for every page that
    // is first written.
    engine::SystemInfo::ShareOneHeap();
    engine::WarmRoom::GiveLargeBlocksPagesOfTheirOwn();
    // Pictures decoded ahead are made beside the frames that follow, as in the window.
    test::WaitForDecodesAhead(false);
    benchmark::RunSpecifiedBenchmarks();
    return bench::PrintReport() ? 0 : 1;
}
