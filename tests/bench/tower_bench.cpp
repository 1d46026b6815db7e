// The lobby of a player whose tower has a thousand floors: its start, a scroll through it, its save and its load.

#include <optional>

#include "bench/figures.h"
#include "bench/game.h"
#include "data/queries/tower_queries.h"
#include "data/save/encryption_utility.h"
#include "data/save/local_game_data.h"
#include "data/save/off_line_data_manager.h"
#include "data/save/off_line_data_utility.h"
#include "data/state/data_manager.h"
#include "engine/app/application.h"
#include "engine/platform/desktop/sdl_render_device.h"
#include "engine/platform/file_writer.h"
#include "engine/platform/system_info.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "gamemode/scenes/play_exit.h"
#include "support/frames.h"
#include "tower/model/tower_manager.h"
#include "tower/view/tower_item.h"
#include "tower/view/tower_item_controller.h"
#include "tower/view/tower_support_ui.h"

namespace bench {
namespace {

constexpr int kFloors = 1000, kSlots = kSlotsPerFloor;

// From leaving a song to a lobby that takes touches, all of it spent on this thread.
double BackToLobby() {
    StartLoading(1);
    AwaitSong();
    PlayExit::ToLobby();
    double spent = 0;
    for (int frame = 0; Scenes::ActiveName() != "Lobby" || !IsPressable("Songs"); ++frame) {
        if (frame == 60 * 60) throw std::runtime_error("the lobby never took touches");
        const double start = ProcessorMilliseconds();
        test::RunFrames(1);
        spent += ProcessorMilliseconds() - start;
    }
    return spent;
}

// Asks for a save from within the next frame, as a screen does.
class Saver : public Component {
public:
    bool due = false;
    void OnFrame() override {
        if (std::exchange(due, false)) OffLineDataManager::Instance().SaveGameData();
    }
};

int ActiveFloors(const TowerItemController& tower) {
    int active = 0;
    for (const auto& floor : tower.GetTowerList()) active += floor && floor->GetNode().IsActive();
    return active;
}

// What the lobby holds once it has rested for a few seconds, each frame drawn: by then the rooms readied for pictures,
// a design made ahead and the pixels of pictures on their way to the device have gone.
struct AtRest {
    // The heap, large blocks included, less what the graphics driver and SDL hold of it: the bins of the frames last
    // drawn and their queue of calls follow what was drawn last, and go as they please. The pixels of the textures
    // that the device holds for the game count as the game counts them, less those of the vacant ones that wait for
    // the next of their size.
    double gameKilobytes;
    double heapKilobytes;
    std::size_t nodes;
};

AtRest Rested() {
    TheScreen().watched = true;
    test::RunFrames(3 * 60);
    TheScreen().watched = false;
    const double heap = double(SystemInfo::HeapInUse()), renderers = double(RenderersHeapBytes());
    const auto copies = SdlRenderDevice::Copies();
    const double pictures = double(copies.bytes - copies.vacantBytes);
    return {(heap - renderers + pictures) / 1000, heap / 1000, Node::LiveCount()};
}

// `stride` floors a frame, each frame rasterised on software GL unless `drawn` is false. At one floor a frame, every
// frame brings a floor into view and culls one.
struct Sweeping {
    Samples painted, processor; // screens, and milliseconds of this thread, a frame
    double deviceMegabytes = 0; // the most that the device held of pictures
    // The slowest frame: which floor it brought into view, its time on the wall and on this thread's processor, and
    // what it painted. Far more wall than processor is time the rasteriser's threads or the machine took.
    struct Slowest {
        int floor = -1;
        double wall = 0, processor = 0, painted = 0;
    } slowest;
};

Samples Sweep(TowerItemController& tower, int& mostActive, int& mostMade, int stride, Sweeping* seen = nullptr,
              bool drawn = true) {
    Node& content = *tower.ContentRect();
    TheScreen().watched = drawn;
    const float x = content.AnchoredPosition().x;
    Samples frames;
    for (int pass = 0; pass < 2; ++pass) {
        for (int step = 0; step < kFloors; step += stride) {
            const int floor = pass == 0 ? kFloors - 1 - step : step;
            content.SetAnchoredPosition({x, -(tower._baseOffset * float(floor) + 174)});
            const double start = ProcessorMilliseconds();
            const double wall = Milliseconds([] { test::RunFrames(1); });
            const double processor = ProcessorMilliseconds() - start;
            frames.Add(wall);
            mostActive = std::max(mostActive, ActiveFloors(tower));
            mostMade = std::max(mostMade, int(tower.GetTowerList().size()));
            if (seen) {
                const double painted = TheScreen().SdlDevice().LastPainted() / (Screen::Size().x * Screen::Size().y);
                seen->processor.Add(processor);
                seen->deviceMegabytes =
                    std::max(seen->deviceMegabytes, double(SdlRenderDevice::Copies().bytes) / (1 << 20));
                seen->painted.Add(painted);
                if (wall > seen->slowest.wall) seen->slowest = {floor, wall, processor, painted};
            }
        }
    }
    TheScreen().watched = false;
    return frames;
}

void MeasureTallTower() {
    GoToLobby();
    LocalGameData before;
    before.Save();
    BuildTallTower(kFloors);

    Samples starts;
    for (int trip = 0; trip < 3; ++trip) starts.Add(BackToLobby());
    Report(fmt::format("lobby start with a tower of {} floors, from a song to taking touches, median", kFloors),
           starts.Median(), "ms", AtMost(1500));

    const auto tower = TowerItemController::Instance();
    if (!tower || !tower->ContentRect()) throw std::runtime_error("the lobby has no tower");
    if (tower->FloorCount() != kFloors) throw std::runtime_error("not every floor was laid");
    // The first sweep, whose four floors in view meet every floor, loads each tower's pictures and skeletons once
    // and grows the pools of bubbles and marks to what a few floors need; the second, a floor a frame, is timed.
    int mostActive = 0, mostMade = 0;
    Sweep(*tower, mostActive, mostMade, 3);
    const double restingMegabytes = double(SdlRenderDevice::Copies().bytes) / (1 << 20);
    Sweeping seen;
    const Samples frames = Sweep(*tower, mostActive, mostMade, 1, &seen);
    const Samples& painted = seen.painted;
    Report("a frame scrolling a floor a frame to the ground and back, on software GL, 99th percentile",
           frames.Percentile(99), "ms", AtMost(16.7));
    Report(fmt::format("median of {} frames", frames.Count()), frames.Median(), "ms");
    Report(fmt::format("the slowest of them (floor {}: {:.2f} ms of the game's thread on a processor, {:.2f} screens)",
                       seen.slowest.floor, seen.slowest.processor, seen.slowest.painted),
           frames.Max(), "ms", AtMost(16.7));
    Report("processor time of the game's thread in such a frame, median", seen.processor.Median(), "ms");
    Report(fmt::format("99th percentile (most {:.2f} ms)", seen.processor.Max()), seen.processor.Percentile(99), "ms");
    Report(fmt::format("pictures on the device at most while scrolling, beside {:.1f} MB before", restingMegabytes),
           seen.deviceMegabytes, "MB");
    Report(fmt::format("screens that a frame of it paints, the background's fill included, median (most {:.2f})",
                       painted.Max()),
           painted.Median(), "screens", AtMost(3));
    Report("visitors waiting on the floors", double(tower->TowerSuportUI()->Shown().size()), "");
    Report("floors active at once while scrolling through them", mostActive, "floors", AtMost(4));
    // The top floor keeps its view wherever the player looks; the rest are records until they come near.
    Report("floor views in being at once while scrolling", mostMade, "floors", AtMost(5));
    // The nodes and heap that a sweep keeps, which should be nothing. A third sweep meets no kind of frame
    // that the second did not. The two weighed after it are not rasterised, and each reading is taken at rest (see
    // `AtRest`), so that neither what a sweep readies for the frames ahead nor what the renderer last drew is in it.
    // Each sweep's gain must meet the aim: what one keeps shows in it whatever the other did.
    FindTheRenderersCode();
    Sweep(*tower, mostActive, mostMade, 1);
    const AtRest rested = Rested();
    AtRest last = rested;
    std::vector<double> gains, heapGains;
    for (int sweep = 0; sweep < 2; ++sweep) {
        Sweep(*tower, mostActive, mostMade, 1, nullptr, false);
        const AtRest now = Rested();
        gains.push_back(now.gameKilobytes - last.gameKilobytes);
        heapGains.push_back(now.heapKilobytes - last.heapKilobytes);
        last = now;
    }
    Report("nodes gained by two sweeps down and back up after a third, a floor a frame like the second",
           double(last.nodes) - double(rested.nodes), "nodes", AtMost(0));
    Report("heap that a sweep of them keeps at rest, the renderer's own blocks set apart, the larger of the two",
           std::ranges::max(gains), "kB", AtMost(64));
    Report(fmt::format("the first sweep's; the second's {:.0f} kB; with the renderer's, {:.0f} and {:.0f} kB", gains[1],
                       heapGains[0], heapGains[1]),
           gains[0], "kB");

    // The save and the load on this thread's processor time, which the machine's other work adds less to. Each
    // saving frame follows one that does not save, both rasterised and run where the window's loop runs, so that
    // what the save adds to a frame shows, and not what the machine's other work takes of an ordinary thread.
    LocalGameData record;
    std::string bytes;
    Samples saves, savingFrames, plainFrames, added, writes;
    auto& saver = Node::Create("Saver").Add<Saver>();
    std::optional<AsTheFrameLoop> loop(std::in_place);
    for (int save = 0; save < 50; ++save) {
        double start = ProcessorMilliseconds();
        record.Save();
        bytes = EncryptionUtility::Encrypt(record.ToJson(std::move(bytes)), EncryptionUtility::FileKey()).value();
        saves.Add(ProcessorMilliseconds() - start);
        TheScreen().watched = true;
        start = ProcessorMilliseconds();
        plainFrames.Add(Milliseconds(Application::Step));
        const double plain = ProcessorMilliseconds() - start;
        saver.due = true;
        start = ProcessorMilliseconds();
        savingFrames.Add(Milliseconds(Application::Step));
        added.Add(ProcessorMilliseconds() - start - plain);
        TheScreen().watched = false;
        writes.Add(Milliseconds(FileWriter::Finish));
    }
    loop.reset();
    saver.GetNode().Destroy();
    Report(fmt::format("its save serialised and encrypted ({} floors, {} slots), median", kFloors, kFloors * kSlots),
           saves.Median(), "ms", AtMost(10));
    Report("99th percentile", saves.Percentile(99), "ms");
    Report("a lobby frame that saves, on software GL, the slowest", savingFrames.Max(), "ms", AtMost(16.7));
    Report(fmt::format("its median; the frame before it, which does not save, median {:.2f} ms, slowest {:.2f} ms",
                       plainFrames.Median(), plainFrames.Max()),
           savingFrames.Median(), "ms");
    // The frame takes the record as it stands; the text is made and encrypted on the writer's thread.
    Report("what the save adds to the game thread's processor time in its frame, median", added.Median(), "ms",
           AtMost(2));
    Report(fmt::format("then the wait for the text, its encryption, the write and syncs on the writer's thread ({} "
                       "kB), median",
                       bytes.size() / 1000),
           writes.Median(), "ms");

    Samples loads;
    for (int load = 0; load < 20; ++load) {
        loads.Add(Milliseconds(
            [] { OffLineDataUtility::LoadData<LocalGameData>(OffLineDataManager::kSavePath).value().Load(); }));
    }
    Report("its save read, decrypted and loaded into the player, median", loads.Median(), "ms", AtMost(50));
    Report("99th percentile", loads.Percentile(99), "ms");

    before.Load();
    BackToLobby();
}

const Measurement kTallTower{"TallTower", MeasureTallTower};

} // namespace
} // namespace bench
