/*
 * Runs the missions popup from opening to teardown. Opening restores the tab remembered from the
 * last closing, and each change of tab swaps the visible group, reloads its controller and
 * refreshes the badges. The badges are also refreshed when a declared play-data result succeeds.
 * Closing only starts the hiding; the controllers and the atlas are let go in the callback that
 * follows.
 */
#include "rewards/missions/mission_list_popup.h"

#include "data/state/data_manager.h"
#include "engine/input/input.h"
#include "lobby/scene/lobby_scene.h"
#include "rewards/missions/challenge_mission_scroll_controller.h"
#include "rewards/missions/daily_mission_scroll_controller.h"
#include "rewards/missions/mission_manager.h"
#include "rewards/missions/stamp_mission_controller.h"

namespace KVRT {
namespace {

constexpr std::array kTabs{MissionOpenType::Daily, MissionOpenType::Stamp, MissionOpenType::Challenge};

bool IsChallengeOpen() {
    return DataManager::PlayerInfo.TutorialInfo.IsTutorialPhaseComplete(MissionListPopup::kChallengeTutorialPhase);
}

} // namespace

void MissionListPopup::Open() {
    AddPlayDataBaseCallback();
    Show();
    Init();
    engine::Input::SetMultiTouchEnabled(false);
}

// A scene change takes the popup down without closing it.
void MissionListPopup::OnDestroy() {
    engine::Input::SetMultiTouchEnabled(true);
}

void MissionListPopup::Init() {
    for (const auto& badge : {_dailyNoticeSpine, _stampNoticeSpine, _challengeNoticeSpine}) badge->SetActive(false);
    _curOpenType = GlobalValueUtility::gSelectedMissionOpenType;
    // This comes before the contents, because GetStampRewardIcon answers null while no atlas is
    // held; OnClosed lets it go again.
    MissionManager::Instance().LoadStampRewardAtlasLoad();
    UpdateTabUI(_curOpenType);
    UpdateContentsUI(_curOpenType);
}

void MissionListPopup::UpdateTabUI(MissionOpenType menu) {
    for (const MissionOpenType tab : kTabs) {
        _tabOnGroups[int(tab)]->SetActive(tab == menu);
        _tabOffGroups[int(tab)]->SetActive(tab != menu);
    }
    // The loop has just shown the unselected look of every other tab, so a locked challenge tab
    // has to be hidden after it.
    if (!IsChallengeOpen()) _tabOffGroups[int(MissionOpenType::Challenge)]->SetActive(false);
}

void MissionListPopup::UpdateContentsUI(MissionOpenType menu) {
    _dailyGroup->SetActive(menu == MissionOpenType::Daily);
    _stampGroup->SetActive(menu == MissionOpenType::Stamp);
    _challengeGroup->SetActive(menu == MissionOpenType::Challenge);
    switch (menu) {
        case MissionOpenType::Daily: _dailyMissionController->LoadData(); break;
        case MissionOpenType::Stamp: _stampMissionController->LoadData(); break;
        case MissionOpenType::Challenge: _challengeMissionController->LoadData(); break;
    }
    UpdateNotyIcon();
}

void MissionListPopup::OnClickTab(MissionOpenType menu) {
    if (!IsOpen()) return;
    // The lock is checked here for taps; SelectTab does not ask, so a direct caller has to.
    if (menu == MissionOpenType::Challenge && !IsChallengeOpen()) return;
    SelectTab(menu);
}

void MissionListPopup::SelectTab(MissionOpenType menu) {
    if (!IsOpen()) return;
    // The board that a tab leaves is taken down, as on closing.
    if (_curOpenType == MissionOpenType::Stamp && menu != MissionOpenType::Stamp) _stampMissionController->Release();
    _curOpenType = menu;
    UpdateTabUI(menu);
    UpdateContentsUI(menu);
}

PlayDataCallbacks MissionListPopup::DeclaredCallbacks() const {
    return {LOBBY::DAILY_MISSION_CLEAR, LOBBY::DAILY_MISSION_REWARD, LOBBY::STAMP_MISSION_REWARD,
            LOBBY::STAMP_DAILY_GET};
}

void MissionListPopup::PlayDataResultCallback(PlayDataCode code, PlayDataResult result) {
    // A failed result or a closed popup leaves the badges as they are.
    if (result == PlayDataResult::Success && IsOpen()) UpdateNotyIcon();
}

void MissionListPopup::UpdateNotyIcon() {
    auto& manager = MissionManager::Instance();
    const auto& missions = DataManager::MissionInfo;
    _dailyNoticeSpine->SetActive(missions.DailyMissionInfo.IsGetReward() || manager.IsDailyNew());
    // The flag lights the badge for one refresh; after that only a waiting reward does.
    manager.SetIsDailyNew(false);

    const int taken = int(missions.StampRewardInfo.StampRewardInfoList().size());
    const int daily = int(missions.DailyMissionInfo.DailyMissionInfoList().size());
    // Taken rewards are compared with stamps earned: 3 against 4 lights the badge. At 4 against 4
    // it needs a finished day whose stamp is not yet taken. The test for an empty list matters,
    // since 0 of 0 would pass as finished.
    _stampNoticeSpine->SetActive(
        taken != missions.StampMissionCount ||
        (!missions.DailyStampGet && daily > 0 && missions.DailyMissionInfo.GetCompleteCount() == daily));

    if (manager.IsChallengeNew()) {
        const bool shown = IsChallengeOpen();
        _challengeNoticeSpine->SetActive(shown);
        // While the tab is locked the flag stays up, so the badge still appears once the tab is
        // opened to the player.
        if (shown) manager.SetIsChallengeNew(false);
    } else {
        _challengeNoticeSpine->SetActive(missions.ChallengeMissionInfo.IsGetReward());
    }
}

void MissionListPopup::Close() {
    if (!IsOpen()) return;
    RemovePlayDataBaseCallback();
    engine::Input::SetMultiTouchEnabled(true);
    if (const auto lobby = LobbyScene::Current()) lobby->CheckMissionNotice();
    Hide(Bind(this, &MissionListPopup::OnClosed));
}

void MissionListPopup::OnClosed() {
    if (_stampMissionController->IsAction()) {
        // Lowered before the shop popup opens, so that one action leads to one offer.
        _stampMissionController->SetIsAction(false);
        if (const auto lobby = LobbyScene::Current()) lobby->OpenShopInducePopup(ShopPopUpType::TypeC, false);
    }
    // Init reads this on the next opening, which brings the player back to the same tab.
    GlobalValueUtility::gSelectedMissionOpenType = _curOpenType;
    _stampMissionController->Release();
    _dailyMissionController->Close();
    _challengeMissionController->Close();
    MissionManager::Instance().ReleaseAtlas();
}

} // namespace KVRT
