// The driver's vocabulary. A file adds to it by declaring, at namespace scope:
//
//     const Word kWait{"wait", "SECONDS", [](Arguments& in) { Wait(in.Number()); }};
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "driver/script.h"
#include "engine/scene/node.h"

namespace driver {

struct Word {
    enum Kind {
        Plain,
        PlayerAction, // `expect sound` listens from the start of the latest of these
    };

    Word(std::string name, std::string usage, std::function<void(Arguments&)> run, Kind kind = Plain);

    // The word that `line` begins with, which is taken off it; null when there is none.
    static const Word* Find(Arguments& line);
    static std::string List();

    std::string name, usage;
    std::function<void(Arguments&)> run;
    Kind kind;
};

// An option that names a file, such as "--save". It is applied once, with the data folder and the clock set and the
// game not yet started. In a script's first line, the path is relative to the script.
struct FileOption {
    FileOption(std::string name, std::function<void(const std::filesystem::path&)> apply);

    static const FileOption* Find(std::string_view name);

    std::string name;
    std::function<void(const std::filesystem::path&)> apply;
};

// Something that `monkey` may do besides tapping: a line of script, and how often in a thousand steps.
struct MonkeyMove {
    MonkeyMove(std::string line, int perThousand, std::function<bool()> possible = {});

    static const std::vector<const MonkeyMove*>& All();

    std::string line;
    int perThousand;
    std::function<bool()> possible;
};

// Carries out one line of script.
void Perform(const std::string& line);

// These run frames, and fail as soon as the game quits or logs an error that is not expected.
void Wait(double seconds);
// Gives up after 300 s of game time.
void WaitUntil(const std::function<bool()>& condition);
// From now on, after every frame that `Wait` and `WaitUntil` run, until the script ends.
void CheckEveryFrame(std::function<void()> check);
// Frames run since the last word that the player acted by had done.
std::int64_t FramesSinceAction();

// Runs the check on the screen as it is, then on a tall and on a wide one, and ends back on the standard one.
void AtEverySize(const std::function<void()>& check);

// The active node of that name or path, preferring one that a touch reaches; fails when there is none.
engine::Node& NodeNamed(const std::string& path);

// The run's `--seed`.
inline std::uint64_t seed = 1;

} // namespace driver
