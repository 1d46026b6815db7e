/*
 * Tops the player's gold up to the cost of one song and shows a message, if they are short.
 */
#include "rewards/shop/gold_for_one_song.h"

#include "data/play_data/play_data_manager.h"
#include "data/queries/language_utility.h"
#include "gamemode/popups/play_cost.h"
#include "ui/popup/instance_message_utility.h"

namespace KVRT {

void GiveGoldForOneSong() {
    const int lacking = CurrentPlayCost() - DataManager::PlayerInfo.Gold();
    if (lacking <= 0) return;
    // Holding 30 against a cost of 50, 20 is charged.
    PlayDataManager::LobbyProc().YaroChargeGold(lacking);
    InstanceMessageUtility::SetInstanceMessage(LanguageUtility::GetDescription("GOLD_FOR_ONE_SONG_MSG"));
}

} // namespace KVRT
