/*
 * Runs the game as a child process on a virtual display and measures it from outside. A data
 * folder is prepared first and handed to the constructor, which starts the X server, learns its
 * display number and launches the game there. Questions go to the game as lines and are answered
 * in lines, so each reply has to be read to its end before the next question. Touches go through
 * xdotool on the same display.
 */
#include "bench/window.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <sstream>
#include <thread>

#include "bench/game.h"
#include "data/save/local_game_data.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/platform/files.h"
#include "support/frames.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

// Nine tenths of the server's 1423 pixels is 1280.7. At() turns heights over with this number, so
// it has to change together with the screen size in the constructor.
constexpr int kWindowHeight = 1280;

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The number the server prints once it listens. It may warn first, of displays that others hold.
std::string DisplayNumber(Child& server) {
    for (;;) {
        std::string line = server.AwaitLine("");
        // all_of holds for an empty line too, so emptiness is tested apart.
        if (!line.empty() && std::ranges::all_of(line, [](char c) { return c >= '0' && c <= '9'; })) return line;
    }
}

// Points count up from the lower edge, xdotool down from the upper one: a y of 100 becomes 1180.
// The trailing space lets further commands follow.
std::string At(Vec2 point) {
    return fmt::format("mousemove --window %1 {:.0f} {:.0f} ", point.x, kWindowHeight - point.y);
}

} // namespace

fs::path WindowFolder(const std::string& name) {
    const fs::path folder = fs::path(Files::DataFolder()) / name;
    fs::remove_all(folder);
    PlayerInfoData& player = DataManager::PlayerInfo;
    // Kept to be put back below, since the save is made from this process's own live player.
    const DateTime claimed = player.NextDailyRewardUseTime, gift = player.NotificationRewardGetTime;
    const std::time_t now = std::time(nullptr);
    const std::tm today = *std::localtime(&now);
    // The window's game runs on the real calendar: the daily gift taken today, and the free gift that shows at some
    // hours taken in this one, so that its lobby is the same at any hour.
    player.SetDailyRewardUseTime(DateTime(today.tm_year + 1900, today.tm_mon + 1, today.tm_mday, 12, 0, 0));
    player.SetNotificationRewardGetTime(
        DateTime(today.tm_year + 1900, today.tm_mon + 1, today.tm_mday, today.tm_hour, today.tm_min, today.tm_sec));
    OffLineDataManager::Instance().SaveGameData();
    test::RunFrames(1);
    Files::Write(folder.string() + OffLineDataManager::kSavePath,
                 Files::Read(Files::DataFolder() + OffLineDataManager::kSavePath).value());
    Files::Write((folder / "settings.json").string(), R"({"debugConsole": true})");
    player.SetDailyRewardUseTime(claimed);
    player.SetNotificationRewardGetTime(gift);
    OffLineDataManager::Instance().SaveGameData();
    test::RunFrames(1);
    return folder;
}

// Relies on the members being initialized in the order of their declaration: the server has to
// print its number before the display string is made, and the clock is read before the game is
// launched. Destruction runs the other way, so the game goes before its display.
RealWindow::RealWindow(const fs::path& dataFolder)
    // The game takes nine tenths of the display's height.
    : _server("Xvfb -displayfd 1 -screen 0 900x1423x24"),
      _display("env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:" + DisplayNumber(_server)),
      _started(Now()),
      game(fmt::format("{} LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy '{}' --verbose --data '{}'", _display,
                       (Files::ContentFolder().parent_path() / "bin" / "tunegala").string(), dataFolder.string())) {}

double RealWindow::Seconds() const {
    return Now() - _started;
}

std::optional<Vec2> RealWindow::Button(const std::string& tail) {
    game.Say("look 1");
    std::optional<Vec2> found;
    // Reads on to the closing line even after a match, or the rest of the list would be taken for
    // the answer to a later question. The last match wins.
    for (std::string line; (line = game.AwaitLine("")) != "seen 1";) {
        std::istringstream words(line);
        std::string word, path;
        Vec2 at;
        if (!(words >> word >> at.x >> at.y >> path) || word != "button") continue;
        // Close fits Sheet/Close but not Sheet/AutoClose.
        if (path == tail || path.ends_with("/" + tail)) found = at;
    }
    return found;
}

Vec2 RealWindow::AwaitButton(const std::string& tail, double patience, double interval) {
    for (const double until = Seconds() + patience; Seconds() < until;) {
        if (const auto at = Button(tail)) return *at;
        std::this_thread::sleep_for(std::chrono::duration<double>(interval));
    }
    throw std::runtime_error(fmt::format("the window's game showed no {} to press", tail));
}

double RealWindow::AwaitLobby() {
    game.AwaitLine("Scene Lobby", 120);
    AwaitButton("BottomPanel/Songs", 60, 0.25);
    return Seconds();
}

FrameTimes RealWindow::Frames() {
    game.Say("frames 16700");
    std::istringstream words(game.AwaitLine("frames "));
    FrameTimes times;
    words >> times.count >> times.median >> times.p99 >> times.worst >> times.over;
    if (!words) throw std::runtime_error("the window's game did not time its frames");
    return times;
}

void RealWindow::Click(Vec2 at) const {
    const auto command =
        fmt::format("{} xdotool search --name '^TuneGala$' {}mousedown 1 sleep 0.1 mouseup 1", _display, At(at));
    if (std::system(command.c_str()) != 0) throw std::runtime_error("cannot touch the game's window");
}

void RealWindow::Drag(Vec2 at, Vec2 by, int steps) const {
    std::string moves = At(at) + "mousedown 1 ";
    // Each point is reckoned from the start, so rounding does not add up over the steps. A drag by
    // 450 in 30 steps moves 15 pixels at a time.
    for (int step = 1; step <= steps; ++step) moves += "sleep 0.016 " + At(at + by * (float(step) / float(steps)));
    const auto command = fmt::format("{} xdotool search --name '^TuneGala$' {}mouseup 1", _display, moves);
    if (std::system(command.c_str()) != 0) throw std::runtime_error("cannot touch the game's window");
}

} // namespace bench
