/*
 * Keeps commands by name and runs the one that a line names; a line that does not fit gets the
 * list of commands, in the map's name order.
 */
#include "engine/platform/debug_console.h"

#include <map>
#include <sstream>

#include <fmt/format.h>

namespace engine {
namespace {

struct Command {
    std::string description;
    Action<int> run;
};

std::map<std::string, Command>& Commands() {
    static std::map<std::string, Command> commands;
    return commands;
}

} // namespace

void DebugConsole::Register(std::string name, std::string description, Action<int> command) {
    Commands()[std::move(name)] = {std::move(description), std::move(command)};
}

std::string DebugConsole::Execute(std::string_view line) {
    std::istringstream words{std::string(line)};
    std::string name, surplus;
    int argument = 0;
    // Exactly a known name and a whole number: "step 16" runs, while "step" and "step 16 ms" get
    // the help.
    if (words >> name >> argument && !(words >> surplus) && Commands().contains(name)) {
        CallGuarded(Commands()[name].run, argument);
        return {};
    }
    std::string help;
    for (const auto& [known, command] : Commands()) help += fmt::format("{} N: {}\n", known, command.description);
    return help;
}

} // namespace engine
