/*
 * Shows one of three mission groups at a time, with a badge for each tab. Open fills the
 * remembered tab, SelectTab moves to another, and Close hides the window and leaves the teardown
 * to OnClosed. Play-data results reach it only as a reason to refresh the badges.
 */
#pragma once

#include <array>
#include <vector>

#include "data/play_data/play_data_callback.h"
#include "ui/popup/popup_window.h"
#include "ui/util/global_value_utility.h"

namespace engine {
class Text;
}

namespace KVRT {

class ChallengeMissionScrollController;
class DailyMissionScrollController;
class StampMissionController;

// The lobby's missions in three tabs: today's, the stamp board and the week's challenges. The challenge tab stays out
// of sight until the tutorial has shown it.
class MissionListPopup : public PopupWindow, public IPlayDataCallbackBase {
public:
    WIRED(_group, _bg, _tabOnGroups, _tabOffGroups, _dailyNoticeSpine, _stampNoticeSpine, _challengeNoticeSpine,
          _dailyGroup, _dailyMissionController, _stampGroup, _stampMissionController, _challengeGroup,
          _challengeMissionController)
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/Lobby/MissionListPopup.prefab";
    // Until this phase is complete, taps on the challenge tab are ignored and its badge stays dark
    // for new missions.
    static constexpr int kChallengeTutorialPhase = 14;

    void Open();
    void Close();
    // The flag makes no difference: both kinds of request take the same path.
    void ClosePopUp(bool isUnconditional) override { Close(); }
    void OnDestroy() override;
    void OnClickTab(MissionOpenType menu);
    void SelectTab(MissionOpenType menu);
    // More than a redraw: it also lowers the manager's flags for new missions once they are shown.
    void UpdateNotyIcon();
    MissionOpenType CurOpenType() const { return _curOpenType; }

    PlayDataCallbacks DeclaredCallbacks() const override;
    void PlayDataResultCallback(PlayDataCode code, PlayDataResult result) override;

    // By `MissionOpenType`.
    std::vector<Ref<Node>> _tabOnGroups, _tabOffGroups;
    Ref<Node> _dailyNoticeSpine, _stampNoticeSpine, _challengeNoticeSpine;
    Ref<Node> _dailyGroup, _stampGroup, _challengeGroup;
    Ref<DailyMissionScrollController> _dailyMissionController;
    Ref<StampMissionController> _stampMissionController;
    Ref<ChallengeMissionScrollController> _challengeMissionController;

private:
    void Init();
    void UpdateTabUI(MissionOpenType menu);
    void UpdateContentsUI(MissionOpenType menu);
    void OnClosed();

    // Also the index into both tab lists.
    MissionOpenType _curOpenType = MissionOpenType::Daily;
};

} // namespace KVRT
