// The other two programs, each as a process of its own.

#include <algorithm>
#include <ctime>
#include <sstream>
#include <thread>

#include "bench/child.h"
#include "bench/figures.h"
#include "bench/game.h"
#include "data/queries/music_queries.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/base/time.h"
#include "engine/platform/files.h"
#include "engine/render/screen.h"
#include "support/frames.h"

namespace bench {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string Program(const char* name) {
    return fmt::format("'{}'", (Files::ContentFolder().parent_path() / "bin" / name).string());
}

// A touch on the screen: a tap, or a flick by a distance in canvas units.
struct Gesture {
    std::string node;
    Vec2 at;
    Vec2 by;
};

// Where a route ends: the first special song in the largest of the looks a player can choose, or the first song of
// the player's tower in the game's own look, which plays before the tower's scenery.
enum class Ending { ChosenLook, TowerScenery };

// A save with the first special songs won, and the touches that lead from its lobby to the shop's page, into the book
// and out, then into a song.
std::vector<Gesture> PlanRoute(const fs::path& dataFolder, Ending ending = Ending::ChosenLook) {
    constexpr Vec2 kToShop{400, 0};
    GoToLobby();
    Wear(kLooks[ending == Ending::ChosenLook ? 1 : 0]);
    DataManager::MissionInfo.SetChallengeMissionGetRewardLastOrder(1);
    // The window's game reads the real calendar, so there the save has today's gift taken.
    PlayerInfoData& player = DataManager::PlayerInfo;
    const DateTime claimed = player.NextDailyRewardUseTime;
    const std::time_t now = std::time(nullptr);
    const std::tm today = *std::localtime(&now);
    player.SetDailyRewardUseTime(DateTime(today.tm_year + 1900, today.tm_mon + 1, today.tm_mday, 12, 0, 0));
    OffLineDataManager::Instance().SaveGameData();
    test::RunFrames(1);
    Files::Write(dataFolder.string() + OffLineDataManager::kSavePath,
                 Files::Read(Files::DataFolder() + OffLineDataManager::kSavePath).value());
    player.SetDailyRewardUseTime(claimed);
    OffLineDataManager::Instance().SaveGameData();
    GoToLobby();

    std::vector<Gesture> route;
    const auto tap = [&](const std::string& node) { route.push_back({node, TapWhenPressable(node), {}}); };
    const auto flick = [&](const char* page, Vec2 by) {
        const auto node = test::FindShown(page);
        if (!node) throw std::runtime_error(fmt::format("{} is not in view", page));
        const Vec2 at = test::ScreenPoint(*node);
        test::FlickAt(at, by);
        route.push_back({page, at, by});
        test::RunSeconds(3);
    };
    test::RunSeconds(1);
    flick("MainPage/Scroll", kToShop);
    if (!IsPressable("Tab3")) throw std::runtime_error("the flick did not lead to the shop");
    flick("ShopPage", -kToShop);
    if (IsPressable("Book")) { // the collection book, where the game has it
        tap("Book");
        test::RunSeconds(2);
        tap("Close");
    }
    tap("Songs");
    if (ending == Ending::ChosenLook) {
        tap("SpecialTab");
        tap(fmt::format("Song{}/Play", MusicInfoUtility::SpecialMusicList().front()->Index));
    } else {
        tap("StageTab");
        tap("Song1/Play");
    }
    AwaitSong();
    return route;
}

// The number the server prints once it listens. It may warn first, of displays that others hold.
std::string DisplayNumber(Child& server) {
    for (;;) {
        std::string line = server.AwaitLine("");
        if (!line.empty() && std::ranges::all_of(line, [](char c) { return c >= '0' && c <= '9'; })) return line;
    }
}

// The game in a window of 720 x 1280 on its own X display, on software GL, started on the save of `PlanRoute`.
class RealWindow {
public:
    explicit RealWindow(const fs::path& dataFolder)
        : _server("Xvfb -displayfd 1 -screen 0 900x1423x24"),
          // The game takes nine tenths of the display's height.
          _display("env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:" + DisplayNumber(_server)),
          game(fmt::format("{} LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy {} --verbose --data '{}'", _display,
                           Program("tunegala"), dataFolder.string())) {}

    void Click(Vec2 point) const { Touch({"", point, {}}); }

    // A flick moves the mouse through a few steps of a frame each, then lets go while still moving.
    void Touch(const Gesture& gesture) const {
        constexpr int kSteps = 3;
        const auto at = [&](Vec2 point) {
            return fmt::format("mousemove --window %1 {:.0f} {:.0f} ", point.x, Screen::Size().y - point.y);
        };
        std::string moves = at(gesture.at) + "mousedown 1 ";
        if (gesture.by == Vec2{}) moves += "sleep 0.1 ";
        for (int step = 1; gesture.by != Vec2{} && step <= kSteps; ++step) {
            moves += "sleep 0.016 " + at(gesture.at + gesture.by * Screen::CanvasScale() * (float(step) / kSteps));
        }
        const auto command = fmt::format("{} xdotool search --name '^TuneGala$' {}mouseup 1", _display, moves);
        if (std::system(command.c_str()) != 0) throw std::runtime_error("cannot touch the game's window");
    }

private:
    Child _server;
    std::string _display;

public:
    Child game;
};

void MeasureMemoryTo(Ending ending) {
    const fs::path dataFolder = fs::path(Files::DataFolder()) / "real";
    const std::vector<Gesture> route = PlanRoute(dataFolder, ending);
    RealWindow window(dataFolder);
    Child& game = window.game;

    game.AwaitLine("Scene Lobby");
    std::this_thread::sleep_for(5s);
    const double lobby = game.Megabytes("VmHWM");
    for (const Gesture& gesture : route) {
        // A page's turn, the book's opening and its pictures' loading have time to finish.
        std::this_thread::sleep_for(gesture.by == Vec2{} ? 2s : 3s);
        window.Touch(gesture);
    }
    game.AwaitLine("Scene InGame");
    std::this_thread::sleep_for(2s);
    window.Click(Screen::Size() / 2.f);
    // After the 2 s ready count, and before the first untouched note can end the song.
    std::this_thread::sleep_for(2.5s);
    const double held = game.Megabytes("VmRSS");
    std::this_thread::sleep_for(1.5s);
    const char* song = ending == Ending::ChosenLook ? "a song in a chosen look" : "a song before its tower";
    Report(
        fmt::format("peak memory of tunegala from the logo through the lobby, shop, book and {}, on software GL", song),
        game.Megabytes("VmHWM"), "MB", AtMost(250));
    Report("held in the song, while it plays", held, "MB");
    Report("the peak once the lobby has opened", lobby, "MB");
}

void MeasureMemory() {
    MeasureMemoryTo(Ending::ChosenLook);
    MeasureMemoryTo(Ending::TowerScenery);
}

// What the game costs while nobody touches it: a screen where little moves should cost little.
void MeasureIdleWindow() {
    const fs::path dataFolder = fs::path(Files::DataFolder()) / "real";
    const std::vector<Gesture> route = PlanRoute(dataFolder);
    RealWindow window(dataFolder);
    const auto measure = [&](const char* screen) {
        constexpr double kSeconds = 10;
        const double before = window.game.CpuSeconds();
        std::this_thread::sleep_for(std::chrono::duration<double>(kSeconds));
        Report(fmt::format("processor time of tunegala in the idle {}, on software GL", screen),
               (window.game.CpuSeconds() - before) / kSeconds * 100, "% of a core", AtMost(15));
    };
    window.game.AwaitLine("Scene Lobby");
    std::this_thread::sleep_for(6s);
    measure("lobby");
    window.Touch(*std::ranges::find(route, std::string("Songs"), &Gesture::node));
    std::this_thread::sleep_for(3s);
    measure("song list");
}

// A new player through the whole tutorial, as its journey plays it, without the journey's pictures.
void MeasureDriver() {
    std::istringstream journey(Files::Read(TESTS_DIR "/journeys/tutorial/new_player.txt").value());
    std::string script;
    for (std::string line; std::getline(journey, line);) {
        if (!line.starts_with("shot ")) script += line + '\n';
    }
    const std::string path = Files::DataFolder() + "/tutorial.txt";
    Files::Write(path, script);
    double gameSeconds = 0;
    const double milliseconds = Milliseconds([&] {
        Child drive(fmt::format("{} --verbose --data '{}' '{}'", Program("drive"), Files::DataFolder() + "/new", path));
        gameSeconds = std::stod(drive.AwaitLine("Played for "));
    });
    Report(fmt::format("drive, game time to real time ({:.0f} s of a new player through the tutorial)", gameSeconds),
           gameSeconds * 1000 / milliseconds, "times", AtLeast(100));
}

const Measurement kMemory{"Memory", MeasureMemory};
const Measurement kIdleWindow{"IdleWindow", MeasureIdleWindow};
const Measurement kDriver{"Driver", MeasureDriver};

} // namespace
} // namespace bench
