// The other two programs, each as a process of its own.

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

// A save with the special songs won, and the taps that lead from its lobby into the last of them.
std::vector<Vec2> PlanRoute(const fs::path& dataFolder) {
    GoToLobby();
    Wear(kLooks[1]); // the largest pictures
    DataManager::MissionInfo.SetChallengeMissionGetRewardLastOrder(1);
    OffLineDataManager::Instance().SaveGameData();
    GoToLobby();
    Files::Write(dataFolder.string() + OffLineDataManager::kSavePath,
                 Files::Read(Files::DataFolder() + OffLineDataManager::kSavePath).value());

    std::vector<Vec2> taps;
    const auto play = fmt::format("Song{}/Play", MusicInfoUtility::SpecialMusicList().back()->Index);
    for (const char* node : {"Songs", "SpecialTab", play.c_str()}) taps.push_back(TapWhenPressable(node));
    AwaitSong();
    return taps;
}

// The game in a window of 720 x 1280 on its own X display, on software GL, started on the save of `PlanRoute`.
class RealWindow {
public:
    explicit RealWindow(const fs::path& dataFolder)
        : _server("Xvfb -displayfd 1 -screen 0 900x1423x24"),
          // The game takes nine tenths of the display's height.
          _display("env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:" + _server.AwaitLine("")),
          game(fmt::format("{} LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy {} --verbose --data '{}'", _display,
                           Program("tunegala"), dataFolder.string())) {}

    void Click(Vec2 point) const {
        const auto command = fmt::format(
            "{} xdotool search --name '^TuneGala$' mousemove --window %1 {:.0f} {:.0f} "
            "mousedown 1 sleep 0.1 mouseup 1",
            _display, point.x, Screen::Size().y - point.y);
        if (std::system(command.c_str()) != 0) throw std::runtime_error("cannot click in the game's window");
    }

private:
    Child _server;
    std::string _display;

public:
    Child game;
};

void MeasureMemory() {
    const fs::path dataFolder = fs::path(Files::DataFolder()) / "real";
    const std::vector<Vec2> route = PlanRoute(dataFolder);
    RealWindow window(dataFolder);
    Child& game = window.game;

    game.AwaitLine("Scene Lobby");
    std::this_thread::sleep_for(5s);
    for (const Vec2 point : route) {
        std::this_thread::sleep_for(1.5s);
        window.Click(point);
    }
    game.AwaitLine("Scene InGame");
    std::this_thread::sleep_for(2s);
    window.Click(Screen::Size() / 2.f);
    // After the 2 s ready count, and before the first untouched note can end the song.
    std::this_thread::sleep_for(2.5s);
    const double held = game.Megabytes("VmRSS");
    std::this_thread::sleep_for(1.5s);
    Report("peak memory of tunegala from the logo into a song, on software GL", game.Megabytes("VmHWM"), "MB",
           AtMost(200));
    Report("held in the song, while it plays", held, "MB");
}

// What the game costs while nobody touches it: a screen where little moves should cost little.
void MeasureIdleWindow() {
    const fs::path dataFolder = fs::path(Files::DataFolder()) / "real";
    const std::vector<Vec2> route = PlanRoute(dataFolder);
    RealWindow window(dataFolder);
    const auto measure = [&](const char* screen) {
        constexpr double kSeconds = 10;
        const double before = window.game.CpuSeconds();
        std::this_thread::sleep_for(std::chrono::duration<double>(kSeconds));
        Report(fmt::format("processor time of tunegala in the idle {}, on software GL", screen),
               (window.game.CpuSeconds() - before) / kSeconds * 100, "% of a core", AtMost(60));
    };
    window.game.AwaitLine("Scene Lobby");
    std::this_thread::sleep_for(6s);
    measure("lobby");
    window.Click(route.front());
    std::this_thread::sleep_for(3s);
    measure("song list");
}

void MeasureDriver() {
    const std::string script = Files::DataFolder() + "/song.txt";
    Files::Write(script, R"(until scene Lobby
        until pressable Songs
        tap Songs
        until pressable StagePage/Play
        wait 1
        tap StagePage/Play
        until scene InGame
        until pressable TouchToPlay
        tap TouchToPlay
        play all
        wait 10)");
    double gameSeconds = 0;
    const double milliseconds = Milliseconds([&] {
        Child drive(fmt::format("{} --verbose --save '{}' '{}'", Program("drive"), kSaveFile, script));
        gameSeconds = std::stod(drive.AwaitLine("Played for "));
    });
    Report(fmt::format("drive, game time to real time ({:.0f} s from the logo through a song)", gameSeconds),
           gameSeconds * 1000 / milliseconds, "times", AtLeast(100));
}

const Measurement kMemory{"Memory", MeasureMemory};
const Measurement kIdleWindow{"IdleWindow", MeasureIdleWindow};
const Measurement kDriver{"Driver", MeasureDriver};

} // namespace
} // namespace bench
