#include "core/log/debug_commands.h"

#include "data/state/data_manager.h"
#include "engine/platform/debug_console.h"
#include "lobby/scene/lobby_scene.h"

namespace KVRT {

void DebugCommands::Register() {
    DebugConsole::Register("setticket", "Set Ticket Value", &SetTicket);
    DebugConsole::Register("addticket", "Add Tickets", &AddTicket);
    DebugConsole::Register("addgold", "Add Gold", &AddGold);
    DebugConsole::Register("addgems", "Add Gems", &AddGems);
    DebugConsole::Register("goods", "Edit the goods in the lobby", &EditGoods);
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

void DebugCommands::EditGoods(int) {
    if (const auto lobby = LobbyScene::Current()) lobby->OnOpenGoodsEdit();
}

void DebugCommands::AddGems(int value) {
    DataManager::PlayerInfo.AddRuby(value);
}

} // namespace KVRT
