#include "core/log/debug_commands.h"

#include "data/state/data_manager.h"
#include "engine/platform/debug_console.h"

namespace KVRT {

void DebugCommands::Register() {
    DebugConsole::Register("setticket", "Set Ticket Value", &SetTicket);
    DebugConsole::Register("addticket", "Add Tickets", &AddTicket);
    DebugConsole::Register("addgold", "Add Gold", &AddGold);
    DebugConsole::Register("addgems", "Add Gems", &AddGems);
}

void DebugCommands::SetTicket(int ticket) {
    DataManager::PlayerInfo.RealTicket = ticket;
}

void DebugCommands::AddTicket(int value) {
    DataManager::PlayerInfo.AddTicket(value);
}

void DebugCommands::AddGold(int value) {
    DataManager::PlayerInfo.AddGold(value);
}

void DebugCommands::AddGems(int value) {
    DataManager::PlayerInfo.AddRuby(value);
}

} // namespace KVRT
