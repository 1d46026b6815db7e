#include "lobby/tutorial/tutorial_manager.h"

#include "data/state/data_manager.h"

namespace KVRT {

bool TutorialManager::IsPhaseComplete(int phase) {
    PlayerInfoData& player = DataManager::PlayerInfo;
    // TODO(tutorial): for a player whom no tutorial has met, the first finished song stands for every phase.
    constexpr int kFirstPhase = 1;
    const bool isTutored = Instance() || player.TutorialInfo.GetTutorialInfo(kFirstPhase);
    if (!isTutored && player.TotalMusicPlayed > 0) return true;
    return player.TutorialInfo.IsTutorialPhaseComplete(phase);
}

} // namespace KVRT
