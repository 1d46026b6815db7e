// The game in its window, as the player has it, with six towers and with a tower of a thousand floors: its start from
// the program's start to a lobby that takes a touch, its frames under the finger, what it holds, and what it costs
// when nobody touches it. All of it is timed by the game's own loop or read from outside the process.

#include <thread>

#include <fmt/ranges.h>

#include "bench/figures.h"
#include "bench/game.h"
#include "bench/window.h"
#include "data/save/local_game_data.h"
#include "data/tables/language_type.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"

namespace bench {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kTallFloors = 1000;
// What a start waits for on any machine: the logo's fixed wait for the ads (3.1 s), the title's fade in and out (1.1 s
// each), the sky's flight until it is well under way (0.8 of its 1.6 s), the tower's rise (1 + 0.75 + 1 s) and the
// lobby's fade (0.35 s).
constexpr double kPrescribedWaits = 3.1 + 2 * 1.1 + 0.8 * 1.6 + 2.75 + 0.35;
constexpr Vec2 kMiddle{360, 640}, kToShop{400, 0};
constexpr const char* kTakesTouches = "BottomPanel/Songs";

struct Player {
    const char* name;
    int floors; // 0 for those of the save
    Look look;
    const char* save = kTowerSave;
};

constexpr Player kSixTowers{"six towers", 0, kLooks[1]}, kTallTower{"1000 floors", kTallFloors, kLooks[0]};
// One floor built and the next to choose: the picker shows towers the player has never built.
constexpr Player kFirstFloor{"one floor", 0, kLooks[0], TESTS_DIR "/saves/tower_floor_built.json"};

fs::path FolderOf(const Player& player) {
    GoToLobby();
    LocalGameData before;
    before.Save();
    LocalGameData::FromJson(Files::Read(player.save).value()).value().Load();
    if (player.floors > 0) BuildTallTower(player.floors);
    Wear(player.look);
    const fs::path folder = WindowFolder(fmt::format("window{}", player.floors));
    before.Load();
    return folder;
}

void MeasureWindowStart() {
    constexpr int kRuns = 3;
    const auto measure = [](const Player& player, Samples& seconds, Samples& megabytes) {
        const fs::path folder = FolderOf(player);
        for (int run = 0; run < kRuns; ++run) {
            RealWindow window(folder);
            seconds.Add(window.AwaitLobby());
            megabytes.Add(window.game.Megabytes("VmHWM"));
        }
    };
    Samples six, sixMegabytes, tall, tallMegabytes;
    measure(kSixTowers, six, sixMegabytes);
    measure(kTallTower, tall, tallMegabytes);
    Report(
        fmt::format("tunegala from exec to a lobby that takes a touch (to a quarter second), six towers, median of {}",
                    kRuns),
        six.Median(), "s", AtMost(kPrescribedWaits + 4));
    Report(fmt::format("of which waits that the game prescribes; the slowest start {:.1f} s", six.Max()),
           kPrescribedWaits, "s");
    Report(fmt::format("the same with {} floors, more than with six towers", kTallFloors), tall.Median() - six.Median(),
           "s", AtMost(1));
    Report(fmt::format("peak memory at that moment with {} floors, more than with six towers ({:.0f} MB)", kTallFloors,
                       sixMegabytes.Median()),
           tallMegabytes.Median() - sixMegabytes.Median(), "MB", AtMost(20));
}

void ReportFrames(const std::string& what, const FrameTimes& times) {
    if (times.count == 0) throw std::runtime_error("no frame was timed while " + what);
    Report(fmt::format("{}, the slowest of {} frames", what, times.count), times.worst, "ms", AtMost(16.7));
    Report(fmt::format("their median (99th percentile {:.1f} ms, {} over 16.7 ms)", times.p99, times.over),
           times.median, "ms");
}

// The share of a core that the game takes while nobody touches it, once what the last touch started has settled.
void ReportIdle(RealWindow& window, const std::string& page, const Player& player) {
    constexpr double kSeconds = 10;
    std::this_thread::sleep_for(3s);
    const double before = window.game.CpuSeconds();
    std::this_thread::sleep_for(kSeconds * 1s);
    Report(fmt::format("processor time of tunegala in the idle {}, {}", page, player.name),
           (window.game.CpuSeconds() - before) / kSeconds * 100, "% of a core", AtMost(15));
}

// A flick across the middle of the screen.
void TurnPage(RealWindow& window, Vec2 by, const std::string& shown) {
    window.Drag(kMiddle - by / 2.f, by, 3);
    window.AwaitButton(shown, 10);
    std::this_thread::sleep_for(1s);
}

// The hour's readings swung most over a song's loading and first seconds, where what the last scene freed and the
// allocator kept stood beside the next scene's pictures: the highest then against the lobby at rest before. The
// second song's, as the first scene to leave a song behind has freed the most.
void ReportSongSwing(RealWindow& window) {
    // The first untouched note ends the song.
    window.Click(window.AwaitButton("Home", 60));
    window.AwaitButton(kTakesTouches, 30);
    std::this_thread::sleep_for(5s);
    const double rest = window.game.Megabytes("VmRSS");
    window.game.ForgetPeak();
    window.Click(window.AwaitButton(kTakesTouches));
    std::this_thread::sleep_for(2s);
    window.Click(window.AwaitButton("Open/Play"));
    window.game.AwaitLine("Scene InGame", 90);
    std::this_thread::sleep_for(3s);
    Report(fmt::format("the next song's loading and first 3 s at most, over the lobby at rest before it ({:.0f} MB)",
                       rest),
           (window.game.Megabytes("VmHWM") / rest - 1) * 100, "%", AtMost(10));
}

void MeasureWindowAs(const Player& player) {
    RealWindow window(FolderOf(player));
    window.AwaitLobby();
    ReportIdle(window, "lobby", player);

    // Up and down as far as a drag goes, and let go; the tower runs on and stops.
    window.Frames();
    for (int drag = 0; drag < 8; ++drag) window.Drag(kMiddle, {0, drag % 2 == 0 ? 450.f : -450.f}, 30);
    std::this_thread::sleep_for(1s);
    ReportFrames(fmt::format("the tower dragged in the window, {}", player.name), window.Frames());

    for (int turn = 0; turn < 2; ++turn) {
        TurnPage(window, kToShop, "Tab3");
        TurnPage(window, -kToShop, kTakesTouches);
    }
    ReportFrames(fmt::format("paging to the shop and back, {}", player.name), window.Frames());

    TurnPage(window, kToShop, "Tab3");
    ReportIdle(window, "shop page", player);
    TurnPage(window, -kToShop, kTakesTouches);
    window.Click(window.AwaitButton("Book"));
    ReportIdle(window, "book", player);
    window.Click(window.AwaitButton("Close"));
    window.Click(window.AwaitButton(kTakesTouches));
    ReportIdle(window, "song list", player);
    const double pages = window.game.Megabytes("VmHWM");

    Report(fmt::format("peak memory of tunegala from the logo through the lobby, shop, book and song list, {}",
                       player.name),
           pages, "MB", AtMost(250));

    // A song of the player's tower, which in the game's own look plays before the tower's scenery.
    window.Click(window.AwaitButton("StageTab"));
    // The list comes to rest on the tower's songs first.
    std::this_thread::sleep_for(2s);
    window.Click(window.AwaitButton("Open/Play"));
    window.game.AwaitLine("Scene InGame", 90);
    std::this_thread::sleep_for(2s);
    window.Click(kMiddle);
    // After the 2 s ready count, and before the first untouched note can end the song.
    std::this_thread::sleep_for(2.5s);
    const double song = window.game.Megabytes("VmRSS");
    Report(
        fmt::format("the peak once a song plays, in {} look", player.look.index == 0 ? "the game's own" : "a chosen"),
        window.game.Megabytes("VmHWM"), "MB", AtMost(250));
    Report("held in the song, while it plays", song, "MB");
    ReportSongSwing(window);
}

// Each tower that the floor picker shows brings all its scenery's pictures: the highest while it shows four towers in
// turn, against the lobby at rest before it, and what stays once it has closed.
void MeasureFloorPicker() {
    RealWindow window(FolderOf(kFirstFloor));
    window.AwaitLobby();
    const Vec2 build = window.AwaitButton("CreateTower");
    std::this_thread::sleep_for(5s);
    const double rest = window.game.Megabytes("VmRSS");
    window.game.ForgetPeak();
    window.Frames();
    window.Click(build);
    window.AwaitButton("ChooseTheme", 10);
    for (int theme = 0; theme < 4; ++theme) {
        window.Click(window.AwaitButton(fmt::format("Theme{}", theme)));
        std::this_thread::sleep_for(1.5s);
    }
    const FrameTimes frames = window.Frames();
    Report(fmt::format("the floor picker showing four towers in turn at most, over the lobby at rest before it, {} "
                       "({:.0f} MB)",
                       kFirstFloor.name, rest),
           (window.game.Megabytes("VmHWM") / rest - 1) * 100, "%", AtMost(10));
    // Each tower is built in the frame of its tap, a frame whose time follows the machine's load.
    Report(fmt::format("the slowest of its {} frames, as the picker opens and each tower shows (median {:.1f} ms, {} "
                       "over 16.7 ms)",
                       frames.count, frames.median, frames.over),
           frames.worst, "ms");
    window.Click(window.AwaitButton("CloseSheet"));
    window.AwaitButton("CreateTower", 10);
    std::this_thread::sleep_for(3s);
    Report("held once it has closed, over the lobby at rest before it",
           (window.game.Megabytes("VmRSS") / rest - 1) * 100, "%", AtMost(3));
}

// A floor whose finished objects wait for their taps, each "Tap to place!" tied to its own: its labels are arranged
// again whenever the room changes, with the thorough search once it rests. The frames of the lobby's opening after its
// first, and those after each of the taps that place them in turn, a bonus gift taken where one comes. In Japanese,
// with the lamp and the sofa placed, the four labels left take two lines each and their ties do not all run clear from
// the first arrangement: the dearest room to search, which the lobby opens on (with six towers, as the café walk finds
// it).
struct Placing {
    const char* language;
    std::optional<KVRT::LanguageType> as; // none for the save's own
    const char* save;
    std::vector<int> order; // of the slots left waiting
};

void MeasureWindowPlacing(const Placing& placing) {
    const Player waiting{"waiting", 0, kLooks[0], placing.save};
    const fs::path folder = FolderOf(waiting);
    if (placing.as) {
        FilePreferences stored((folder / "preferences.json").string());
        stored.SetInt("LanguageType", int(*placing.as));
        stored.Save();
    }
    RealWindow window(folder);
    // The scene's first frame builds the lobby, and is the lobby start's.
    window.game.AwaitLine("Scene Lobby", 120);
    window.Frames();
    window.AwaitButton(kTakesTouches, 60, 0.25);
    std::this_thread::sleep_for(2s);
    ReportFrames(fmt::format("the lobby opening on a floor of {} objects waiting, in {}, after its first frame",
                             placing.order.size(), placing.language),
                 window.Frames());

    FrameTimes placed;
    double medians = 0;
    for (const int slot : placing.order) {
        const std::string label = fmt::format("Floor_Cafe/Slot{}", slot);
        std::optional<Vec2> at;
        for (int ask = 0; ask < 100 && !(at = window.Button(label)); ++ask) {
            if (const auto gift = window.Button("Buttons/Take")) {
                window.Click(*gift);
                std::this_thread::sleep_for(2s);
            }
            std::this_thread::sleep_for(0.2s);
        }
        if (!at) throw std::runtime_error("no label to place " + label);
        std::this_thread::sleep_for(1s);
        window.Frames();
        window.Click(window.Button(label).value_or(*at));
        std::this_thread::sleep_for(3.5s);
        const FrameTimes after = window.Frames();
        placed.count += after.count;
        placed.over += after.over;
        placed.worst = std::max(placed.worst, after.worst);
        placed.p99 = std::max(placed.p99, after.p99);
        medians += after.median;
    }
    Report(fmt::format("each of them placed by a tap on its label, in {} (slots {}), the slowest of the {} frames in "
                       "the 3.5 s after the taps",
                       placing.language, fmt::join(placing.order, " "), placed.count),
           placed.worst, "ms", AtMost(16.7));
    Report(fmt::format("the mean of each tap's median (99th percentile at most {:.1f} ms, {} over 16.7 ms)", placed.p99,
                       placed.over),
           medians / double(placing.order.size()), "ms");
}

const Measurement kWindowStart{"WindowStart", MeasureWindowStart};
const Measurement kWindowPicker{"WindowFloorPicker", MeasureFloorPicker};
const Measurement kWindowPlacing{
    "WindowPlacing", [] {
        MeasureWindowPlacing({"English", std::nullopt, TESTS_DIR "/saves/cafe_all_waiting.json", {1, 4, 6, 3, 5, 2}});
        MeasureWindowPlacing({"Japanese",
                              KVRT::LanguageType::Japanese,
                              TESTS_DIR "/saves/tower_six_cafe_four_waiting.json",
                              {1, 5, 3, 6}});
    }};
const Measurement kWindowSix{"WindowSixTowers", [] { MeasureWindowAs(kSixTowers); }};
const Measurement kWindowTall{"WindowTallTower", [] { MeasureWindowAs(kTallTower); }};

} // namespace
} // namespace bench
