#include "lobby/tutorial/tutorial_manager.h"

#include "data/state/data_manager.h"

namespace KVRT {

bool TutorialManager::IsPhaseUnlocked(int phase) {
    return !Instance() || DataManager::PlayerInfo.TutorialInfo.IsTutorialPhaseComplete(phase);
}

bool TutorialManager::IsPhaseLearnt(int phase, int songsFinished) {
    return (!Instance() && songsFinished > 0) || DataManager::PlayerInfo.TutorialInfo.IsTutorialPhaseComplete(phase);
}

} // namespace KVRT
