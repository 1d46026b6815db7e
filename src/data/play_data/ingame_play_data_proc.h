#pragma once

#include "data/play_data/base_play_data.h"
#include "data/play_data/ingame_result_data.h"
#include "data/tables/reward_type.h"

namespace KVRT {

// What playing a song changes in the player's state.
class IngamePlayDataProc : public BasePlayData {
public:
    IngamePlayDataProc() : BasePlayData(MAJOR::INGAME) {}

    // Grants a finished song's rewards, records it and saves; a highlight play changes nothing. Then sends one
    // `InGameResultData` under GAME_RESULT.
    PlayDataResult InGameResult(int musicIndex, int score, int getStar, int getBonus, bool isHighLightPlay,
                                int collectedBonusBox);
    PlayDataResult InGameUseGoodsContinue(int continueCount);
    // Only announces the use, or its refusal.
    PlayDataResult ChallengeItemUse(RewardType rewardType, bool flag);
};

} // namespace KVRT
