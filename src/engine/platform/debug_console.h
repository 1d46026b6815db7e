#pragma once

#include <string>
#include <string_view>

#include "engine/base/callback.h"

namespace engine {

// Developer commands. With the setting "debugConsole" on, the game reads them from its terminal.
class DebugConsole {
public:
    static void Register(std::string name, std::string description, Action<int> command);
    // Runs a line such as "addgold 500" and answers with what to print: nothing, or the list of commands.
    static std::string Execute(std::string_view line);
};

} // namespace engine
