#include "lobby/tutorial/tutorial_manager.h"

#include "data/state/data_manager.h"

namespace KVRT {

bool TutorialManager::IsPhaseUnlocked(int phase) {
    return !Instance() || DataManager::PlayerInfo.TutorialInfo.IsTutorialPhaseComplete(phase);
}

} // namespace KVRT
