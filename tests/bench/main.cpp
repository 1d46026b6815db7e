// Measures the real game, and prints each figure beside its target. Exits with 1 when one is missed.

#include "bench/figures.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    return bench::PrintReport() ? 0 : 1;
}
