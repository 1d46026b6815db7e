#pragma once

#include "data/queries/key_value_info_utility.h"
#include "data/state/data_manager.h"

namespace KVRT {

// The gold that a song costs in the player's current mode.
inline int CurrentPlayCost() {
    const bool isChallenge = DataManager::PlayerInfo.CurrGameMode == GameModeType::ChallengeMode;
    return KeyValueInfoUtility::GetValue<int>(isChallenge ? "CHALLENGEPLAY_USE_GOLD" : "PLAY_USE_GOLD");
}

} // namespace KVRT
