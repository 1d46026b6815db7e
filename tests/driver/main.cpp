// The whole game without a window, played by a script.

#include <csignal>
#include <cstring>
#include <iostream>
#include <span>

#include <boost/describe/enum_from_string.hpp>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/start_game.h"
#include "data/tables/language_type.h"
#include "driver/error_watch.h"
#include "driver/kill_points.h"
#include "driver/words.h"
#include "engine/app/application.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/system_info.h"
#include "engine/platform/warm_room.h"
#include "support/frames.h"
#include "tower/view/badge_spacing.h"

namespace driver {
namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr const char* kUsage = R"(usage: drive [--data DIR] [--save STATE.json] [--seed N] [--now 2026-03-01T12:00:00]
             [--locale zh_CN] [--language Thai] [--verbose] SCRIPT|-
A script's first line may give the same options: "# drive: --seed 7". Its words:
{}  expect error TEXT (anywhere before the step that logs it, or right after)
  restart (quits, and starts again on the same data folder)
  restart killed (the same without the quit hooks)
)";

struct Options {
    // Whatever is not an option is the script. Later options replace earlier ones.
    void Read(Arguments in, const fs::path& base) {
        while (!in.IsEmpty()) {
            const auto word = in.Word();
            if (word == "--data") {
                dataFolder = base / in.Word();
            } else if (word == "--seed") {
                seed = std::uint64_t(std::abs(in.Number()));
            } else if (word == "--now") {
                now = DateTime::Parse(in.Word());
                if (!now) Fail("--now takes a time such as 2026-03-01T12:00:00");
            } else if (word == "--locale") {
                locale = in.Word();
            } else if (word == "--language") {
                const auto name = in.Word();
                language = KVRT::LanguageType::Max;
                if (!boost::describe::enum_from_string(name.c_str(), *language) || !IsSelectable(*language))
                    Fail("--language takes a language that can be chosen in the options, such as Thai; not {}", name);
            } else if (word == "--verbose") {
                verbose = true;
            } else if (const FileOption* option = FileOption::Find(word)) {
                files[option] = base / in.Word();
            } else if (word.starts_with("--") || !script.empty()) {
                Fail("unknown argument {}; see drive --help", word);
            } else {
                script = word;
            }
        }
    }

    void Apply() const {
        Files::SetDataFolder(dataFolder.empty() ? fs::path(Files::DataFolder()) : dataFolder);
        if (!Files::ClaimDataFolder()) Fail("the game is already running with the save in {}", Files::DataFolder());
        if (now) Clock::Set(*now);
        const size_t separator = locale.find('_');
        Locale::As().language = locale.substr(0, separator);
        Locale::As().country = separator == locale.npos ? "" : locale.substr(separator + 1);
        for (const auto& [option, file] : files) option->apply(file);
        // As the player left it in the options.
        if (language) {
            FilePreferences stored(Files::DataFolder() + "/preferences.json");
            stored.SetInt("LanguageType", int(*language));
            stored.Save();
        }
    }

    std::string script, locale = "en_US";
    fs::path dataFolder;
    std::optional<DateTime> now;
    std::optional<KVRT::LanguageType> language;
    bool verbose = false;
    std::map<const FileOption*, fs::path> files;
};

// What the device keeps while the game is not running.
struct DeviceState {
    DateTime now;
    NetworkReachability reachability;
};

bool IsRestart(const Line& line) {
    return line.text == "restart" || line.text == "restart killed";
}

std::optional<std::string> ExpectedErrorOf(const Line& line) {
    Arguments in(line.text);
    return in.Take("expect error") ? std::optional(in.Text()) : std::nullopt;
}

void CheckVocabulary(const std::string& name, std::span<const Line> lines) {
    for (const Line& line : lines) {
        Arguments in(line.text);
        if (IsRestart(line) || (in.Take("expect error") ? !in.IsEmpty() : Word::Find(in) != nullptr)) continue;
        Fail("{}:{}: {}: no such word; see drive --help", name, line.number, line.text);
    }
}

constexpr int kMostSearchFrames = 60;

// One life of the game, from the logo to the last of `lines`.
void Play(const Options& options, std::span<const Line> lines, bool killed) {
    std::string place = options.script;
    size_t next = 0;
    // An expectation is taken in before the step above it, so that it may stand after what it is about.
    const auto takeExpectations = [&] {
        for (; next < lines.size() && ExpectedErrorOf(lines[next]); ++next) {
            ErrorWatch::Expect(*ExpectedErrorOf(lines[next]));
        }
    };
    try {
        Random::Pin(seed);
        Preferences::Install<FilePreferences>(Files::DataFolder() + "/preferences.json");
        takeExpectations();
        KVRT::StartGame();
        while (next < lines.size()) {
            const Line& line = lines[next++];
            place = fmt::format("{}:{}: {}", options.script, line.number, line.text);
            takeExpectations();
            // What is expected of a floor's labels holds once they have tried the other orders of arranging that
            // they try a frame each after the room rests.
            if (line.text.starts_with("expect")) {
                for (int frame = 0; frame < kMostSearchFrames && KVRT::BadgeSpacing::Searching(); ++frame) {
                    test::RunFrames(1);
                }
            }
            Perform(line.text);
        }
        place = options.script + ": at the end";
        Log::Info("Played for {:.1f} s of game time", Time::Real());
        if (!killed) Application::Shutdown();
        ErrorWatch::Finish();
    } catch (const std::exception& error) {
        Fail("{}: {}", place, error.what());
    }
}

[[noreturn]] void ExitAtOnce(int status) {
    std::fflush(nullptr);
    _exit(status);
}

volatile std::sig_atomic_t stopSignal = 0;
volatile pid_t playingChild = 0;

void OnStopSignal(int signal) {
    stopSignal = signal;
    if (playingChild > 0) kill(playingChild, signal);
}

// Told from outside to stop, a run ends between two frames as a quit would, so that the save it leaves is whole. A
// stop sent to the whole group reaches the playing child twice, once through this process, and means one stop.
void EndOnStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
    test::AfterEachFrame([] {
        if (stopSignal == 0) return;
        const int signal = stopSignal;
        fmt::print(stderr, "stopped by {}\n", strsignal(signal));
        Application::Shutdown();
        ExitAtOnce(128 + signal);
    });
}

// In a process of its own, so that the next life begins with every singleton fresh. `dataFolder`, when given,
// replaces the run's for this life.
void PlayInChild(const Options& options, std::span<const Line> lines, bool killed, const fs::path& dataFolder = {}) {
    void* shared = mmap(nullptr, sizeof(DeviceState), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& device = *new (shared) DeviceState;
    const pid_t child = fork();
    if (child == 0) {
        if (!dataFolder.empty()) {
            Files::SetDataFolder(dataFolder);
            if (!Files::ClaimDataFolder()) Fail("the game is already running with the save in {}", dataFolder.string());
        }
        Play(options, lines, killed);
        device = {Clock::UtcNow(), Network::As().reachability};
        ExitAtOnce(0);
    }
    int status = -1;
    // A signal to this process is meant for the one that plays.
    playingChild = child;
    if (child > 0) waitpid(child, &status, 0);
    playingChild = 0;
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0) std::exit(WEXITSTATUS(status));
    if (status != 0) Fail("{}: the game crashed before a restart", options.script);
    Clock::Set(device.now);
    Network::As().reachability = device.reachability;
}

std::string ReadScript(const std::string& name) {
    if (name == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    const auto text = Files::Read(name);
    if (!text) Fail("cannot read the script {}", name);
    return *text;
}

void Run(const std::string& commandLine) {
    if (!Files::Exists(Files::ContentFolder() / "settings.json")) {
        Fail("the content is missing from {}", Files::ContentFolder().string());
    }
    Options given;
    given.Read(Arguments(commandLine), {});
    if (given.script.empty()) Fail("no script; see drive --help");
    const auto script = Script::Parse(ReadScript(given.script));
    CheckVocabulary(given.script, script.lines);

    Options options;
    options.Read(Arguments(script.options), fs::path(given.script).parent_path());
    options.Read(Arguments(commandLine), {});
    ErrorWatch::Start(options.verbose);
    options.Apply();
    EndOnStopSignals();

    std::span<const Line> rest = script.lines;
    for (auto restart = rest.begin(); (restart = std::ranges::find_if(rest, IsRestart)) != rest.end();) {
        PlayInChild(options, {rest.begin(), restart}, restart->text != "restart");
        rest = {restart + 1, rest.end()};
    }
    if (std::ranges::none_of(script.lines, [](const Line& line) { return line.text.starts_with("trade begin"); })) {
        return Play(options, rest, false);
    }
    // Every state that a kill during a trade leaves must also start the game.
    PlayInChild(options, rest, false);
    const auto restart = Script::Parse("until scene Lobby\nwait 2\n");
    for (const fs::path& killed : KillPoints::Kept()) {
        Options from = options;
        from.script = fmt::format("{} (restarted from {})", options.script, killed.filename().string());
        PlayInChild(from, restart.lines, false, killed);
    }
    fmt::print("{} kill points restarted\n", KillPoints::Kept().size());
}

} // namespace
} // namespace driver

int main(int argc, char** argv) {
    std::string commandLine;
    for (const std::string_view word : std::span(argv + 1, argc - 1)) {
        if (word == "--help") {
            fmt::print(driver::kUsage, driver::Word::List());
            return 0;
        }
        commandLine += fmt::format("\"{}\" ", word);
    }
    // The game's allocator, so that what the heap keeps and gives back is what the game's does.
    engine::SystemInfo::ShareOneHeap();
    engine::WarmRoom::GiveLargeBlocksPagesOfTheirOwn();
    try {
        driver::Run(commandLine);
    } catch (const std::exception& error) {
        std::fflush(stdout);
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
