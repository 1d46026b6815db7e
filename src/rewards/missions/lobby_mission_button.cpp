/*
 * Refreshes the lobby's mission button and passes its taps on. A refresh settles the lock, then
 * either the flourish or the dot, then whether the marble button shows. Taps go to the lobby scene
 * or its pager and do nothing while that is absent.
 */
#include "rewards/missions/lobby_mission_button.h"

#include "engine/skeleton/skeleton_graphic.h"
#include "lobby/buttons/lock_ui.h"
#include "lobby/scene/lobby_scene.h"
#include "lobby/scene/lobby_scroll_controller.h"
#include "rewards/missions/marble_mission_controller.h"
#include "rewards/missions/mission_manager.h"
#include "ui/util/spine_utility.h"

namespace KVRT {

void LobbyMissionButton::CheckMissionNotice() {
    // The lock is optional; a button without one still gets its badge.
    if (_lock) _lock->Refresh();
    auto& manager = MissionManager::Instance();
    // The new state is used up here. The next refresh, even one from the node being enabled again,
    // takes the other branch, hides the flourish and shows the dot if a reward waits.
    if (manager.IsNew()) {
        manager.SetIsNew(false);
        _noticeObj->SetActive(false);
        _newSpine->SetActive(true);
        SpineUtility::SetAnimation(_newSpine, 0, "Intro", false);
        // Queued on the same track, so the single `Intro` runs into the loop.
        SpineUtility::AddAnimation(_newSpine, 0, "Idle", true);
    } else {
        _newSpine->SetActive(false);
        _noticeObj->SetActive(MissionManager::HasMissionNotice());
    }
    RefreshMarbleButton();
}

void LobbyMissionButton::RefreshMarbleButton() {
    _marbleButton->SetActive(MarbleMissionController::HasMarbleMission());
}

void LobbyMissionButton::OnClickMission() {
    if (const auto lobby = LobbyScene::Current()) lobby->OnOpenMissionPop();
}

void LobbyMissionButton::OnClickMarble() {
    if (const auto pager = LobbyScrollController::Instance()) {
        pager->OnClickMoveContent(LobbyScrollType::Marble, ShopLocationType::RecommendedShop, true,
                                  LobbyScrollController::kMoveSeconds);
    }
}

void LobbyMissionButton::OnMarbleState(Selectable::State state) {
    const auto pager = LobbyScrollController::Instance();
    if (pager && state == Selectable::State::Pressed) pager->PrepareMarbleBoard();
}

} // namespace KVRT
