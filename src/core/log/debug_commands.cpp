#include "core/log/debug_commands.h"

#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/platform/debug_console.h"
#include "lobby/scene/lobby_scene.h"
#include "ui/top_bar/common_top_ui_popup.h"

namespace KVRT {
namespace {

// A changed balance is saved, as by any other road, and shows on the bar at once, as it does on every other page that
// reads the player.
void ShowBalances() {
    OffLineDataManager::Instance().SaveGameData();
    if (const auto bar = CommonTopUIPopup::Instance()) bar->UpdateUI();
}

} // namespace

void DebugCommands::Register() {
    DebugConsole::Register("setticket", "Set Ticket Value", &SetTicket);
    DebugConsole::Register("addticket", "Add Tickets", &AddTicket);
    DebugConsole::Register("addgold", "Add Gold", &AddGold);
    DebugConsole::Register("addgems", "Add Gems", &AddGems);
    DebugConsole::Register("goods", "Edit the goods in the lobby", &EditGoods);
}

void DebugCommands::SetTicket(int ticket) {
    DataManager::PlayerInfo.RealTicket = ticket;
    ShowBalances();
}

void DebugCommands::AddTicket(int value) {
    DataManager::PlayerInfo.AddTicket(value);
    ShowBalances();
}

void DebugCommands::AddGold(int value) {
    DataManager::PlayerInfo.AddGold(value);
    ShowBalances();
}

void DebugCommands::EditGoods(int) {
    if (const auto lobby = LobbyScene::Current()) lobby->OnOpenGoodsEdit();
}

void DebugCommands::AddGems(int value) {
    DataManager::PlayerInfo.AddRuby(value);
    ShowBalances();
}

} // namespace KVRT
