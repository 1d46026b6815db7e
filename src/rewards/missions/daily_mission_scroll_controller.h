/*
 * Declares the daily mission list and the cell that draws one of its rows. The controller is a
 * table view over `DailyMissionScrollItemInfo` records. A cell is given such a record through
 * `UpdateContent` and can draw itself again later from the one it keeps. Controller and cell each
 * hold their own mission state, one-time guard and ad result queue, so a stamp and a row do not
 * share them. Other code reaches the controller through `Instance()`, which is filled in by
 * `OnCreate`.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/tables/mission_types.h"
#include "data/tables/reward_type.h"
#include "engine/tween/tween.h"
#include "rewards/missions/mission_button_looks.h"
#include "rewards/missions/mission_countdown.h"
#include "rewards/missions/mission_manager.h"
#include "services/ads/ad_result_queue.h"
#include "ui/list/table_view_controller.h"

namespace engine {
class Image;
class Outline;
class SkeletonGraphic;
class Sprite;
} // namespace engine

namespace KVRT {

namespace UI {
class CommonButton;
class CommonText;
} // namespace UI
struct MissionInfoCSVData;

// One row's worth of plain data. Being done and having the reward taken are separate flags, so a
// row can be complete with its reward still waiting. The defaults describe a row with no reward
// and no progress.
struct DailyMissionScrollItemInfo {
    int MissionIndex = 0;
    std::string MissionTitle; // localised
    std::string MissionDesc;  // a key
    RewardType RewardType = RewardType::None;
    int RewardCount = 0;
    bool IsComplete = false;
    bool IsGetReward = false;
    float progressPer = 0;
};

// Today's missions, and above them the day's stamp, which all of them but one earn once their rewards are taken.
class DailyMissionScrollController : public TableViewController<DailyMissionScrollItemInfo> {
public:
    WIRED(_cellBase, _defaultBtnGroup, _adBtnGroup, _dailyMissionRemaindTime, _stampMissionProgressText,
          _stampMissionProgressImg, _stampMissionButton, _stampMissionBtnImg, _stampMissionBtnText,
          _stampMissionBtnSpine, _stampMissionComplteCheckObj, _stampMissionCompleteSpine, _missionCompleteBlockObj,
          _clockRt)
    static Ref<DailyMissionScrollController> Instance() { return _instance; }

    void LoadData();
    void StampInfoUpdate();
    void OnGetDailyStamp();
    void OnAdGetDailyStamp();
    void Close();
    MissionState StampState() const { return _curDailyStampState; }

    // An index without a record takes up no height. With the default base height, an index that
    // has a record measures 150 and one that has none measures 0.
    float CellHeightAtIndex(int index) const override { return HasRecord(index) ? _baseItemHeight : 0; }
    // Until this runs `Instance()` gives an empty ref, so callers have to check it. A controller
    // created later takes the place of the earlier one.
    void OnCreate() override { _instance = this; }
    void OnFrame() override;
    void OnAppPause(bool paused) override;
    void OnDestroy() override;

    Ref<Node> _defaultBtnGroup, _adBtnGroup, _missionCompleteBlockObj, _stampMissionComplteCheckObj, _clockRt;
    Ref<UI::CommonText> _dailyMissionRemaindTime, _stampMissionProgressText, _stampMissionBtnText;
    Ref<Image> _stampMissionProgressImg, _stampMissionBtnImg;
    Ref<UI::CommonButton> _stampMissionButton;
    Ref<SkeletonGraphic> _stampMissionBtnSpine, _stampMissionCompleteSpine;
    Color _stampProgressIngColor, _stampProgressCompleteColor; // of the bar
    MissionButtonLook _progressLook, _completeLook;
    float _baseItemHeight = 150;

private:
    Routine ScrollToTop();
    void RestartCountDown();
    void PlayStamp(bool isAd);
    void ShowTakenStamp();
    void ShowStampTab();

    static inline Ref<DailyMissionScrollController> _instance;
    MissionState _curDailyStampState = MissionState::None;
    bool _oneTimeCheck = false;
    MissionCountdown _countDown;
    AdResultQueue _adResultQueue;
};

class DailyMissionItem : public TableViewCell<DailyMissionScrollItemInfo> {
public:
    WIRED(_rewardIcon, _rewardCount, _missionTitle, _missionDesc, _missionProgressImg, _missionProgressText,
          _missionBtn, _missionBtnImg, _missionBtnText, _missionBtnSpine, _missionComplteCheckObj,
          _missionCompleteBlockObj)

    void UpdateContent(const DailyMissionScrollItemInfo& data) override;
    // The argument here is the cell's own `_currentData`, so `UpdateContent` must bear being
    // handed its own member. Resetting that member before reading `data` would wipe the input.
    void RefreshContent() override { UpdateContent(_currentData); }
    void OnClickMissionEvent();
    void OnFrame() override;
    void OnDestroy() override { _adResultQueue.Clear(); }
    MissionState State() const { return _curState; }

    Ref<Image> _rewardIcon, _missionProgressImg, _missionBtnImg;
    Ref<UI::CommonText> _rewardCount, _missionTitle, _missionDesc, _missionProgressText, _missionBtnText;
    Ref<UI::CommonButton> _missionBtn;
    Ref<SkeletonGraphic> _missionBtnSpine;
    Ref<Node> _missionComplteCheckObj, _missionCompleteBlockObj;
    // The order must follow the enum, and the list must reach the highest value a mission can
    // give. A new reward type needs its sprite at its own place.
    std::vector<std::shared_ptr<Sprite>> _rewardSprites; // by the value of `RewardType`
    Color _missionProgressIngColor, _missionProgressCompleteColor;
    MissionButtonLooks _looks;

private:
    void SetUI();
    void SetProgress(const MissionInfoCSVData& row);
    void SetButton(const MissionButtonLook& look, const std::string& key);
    void TakeReward();
    void PlayMusic();
    void ClearGuard() { _oneTimeCheck = false; }

    DailyMissionScrollItemInfo _currentData;
    // Not owned, and null until a row is set. The table row it points to must outlive the cell's
    // use of it.
    const MissionInfoCSVData* _missionCsvData = nullptr;
    MissionState _curState = MissionState::None;
    bool _isPlayType = false, _isWait = false, _oneTimeCheck = false;
    AdResultQueue _adResultQueue;
};

} // namespace KVRT
