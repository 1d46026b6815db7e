// The driver, as a process of its own.

#include <sstream>

#include "bench/child.h"
#include "bench/figures.h"
#include "bench/game.h"
#include "engine/platform/files.h"

namespace bench {
namespace {

std::string Program(const char* name) {
    return fmt::format("'{}'", (Files::ContentFolder().parent_path() / "bin" / name).string());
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

const Measurement kDriver{"Driver", MeasureDriver};

} // namespace
} // namespace bench
