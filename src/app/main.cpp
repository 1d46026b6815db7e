/*
 * Reads the command line, builds the desktop platform and runs the game on it. The words are
 * parsed first because `Desktop` takes the finished options. The play commands and the first scene
 * follow inside the same `try`, so an exception from any of these steps becomes a message and exit
 * code 1.
 */
#include "app/play_commands.h"
#include "app/start_game.h"
#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/platform/desktop/desktop.h"
#include "engine/scene/scenes.h"

namespace {

using namespace engine;

// Also the lines that are neither warnings nor errors, and every change of scene.
void LogEverything() {
    // Static, so the former sink outlives this call and can still take the warnings and errors of
    // later lines.
    static const Log::Sink usual = Log::SetSink([](LogLevel level, std::string_view line) {
        level == LogLevel::Info ? fmt::print(stderr, "{}\n", line) : usual(level, line);
    });
    Scenes::Loaded().Add([](const std::string& scene, LoadSceneMode) { Log::Info("Scene {}", scene); });
}

} // namespace

int main(int argc, char** argv) {
    Desktop::Options options{.title = "TuneGala",
                             .iconAddress = "AssetBundle/Dynamic/Textures/AppIcon.png",
                             .surround = Color::Hex(0x1B1636)};
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word == "--data" && i + 1 < argc) {
            options.dataFolder = argv[++i];
        } else if (word == "--verbose") {
            LogEverything();
        } else {
            fmt::print(stderr, "usage: tunegala [--data DIR] [--verbose]\n");
            // A `--data` with no word after it also ends here, with code 2; asking for help counts
            // as success.
            return word == "--help" ? 0 : 2;
        }
    }

    try {
        Desktop desktop(options);
        Random::Seed(DateTime::UtcNow().Ticks());
        KVRT::RegisterPlayCommands();
        KVRT::StartGame();
        desktop.Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "tunegala: {}\n", error.what());
        return 1;
    }
}
