/*
 * Declares the challenge tab, its rows and the preview list of the set's reward. The two
 * controllers fill their tables in LoadData, and their cells draw one record each through
 * UpdateContent. The mission row answers taps itself and reaches back to its tab through Instance,
 * while the preview's rows only display. The tab and the mission row keep separate guards and ad
 * queues, so a pending tap in one does not block the other.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/tables/reward_type.h"
#include "engine/tween/tween.h"
#include "rewards/missions/mission_button_looks.h"
#include "rewards/missions/mission_countdown.h"
#include "rewards/missions/mission_manager.h"
#include "services/ads/ad_result_queue.h"
#include "ui/list/table_view_controller.h"

namespace engine {
class Image;
class SkeletonGraphic;
class Sprite;
} // namespace engine

namespace KVRT {

namespace UI {
class CommonButton;
class CommonText;
} // namespace UI
class GrayUI;
struct MusicInfoCSVData;

// A snapshot of one stored mission, with its song title and reward already looked up. It does not
// follow later changes, so a claim checks the store again.
struct ChallengeMissionScrollItemInfo {
    int MusicIndex = 0;
    std::string MissionTitle;
    int MissionLevel = 0;
    RewardType RewardType = RewardType::None;
    int RewardCount = 0;
    int CurScore = 0, GoalScore = 0;
    bool IsComplete = false, IsGetReward = false;
};

struct ChallengeMissionRewardInfo {
    int index = 0; // the song; 0 for rubies
    std::string ItemName, ItemDesc;
    std::shared_ptr<Sprite> ItemSprite;
};

// The week's challenges: a goal on each song, each with its reward, and the set's songs once all are claimed.
class ChallengeMissionScrollController : public TableViewController<ChallengeMissionScrollItemInfo> {
public:
    WIRED(_cellBase, _rewardIcon, _remainTimeTxt, _progressTxt, _progressImg, _groupBtnImg, _groupBtnTxt,
          _groupBtnSpine, _completeCheckObj, _completeBlockObj, _completeSpine, _refreshGroup, _clockRt, _refreshGray)
    static Ref<ChallengeMissionScrollController> Instance() { return _instance; }

    void LoadData();
    void Close();
    void OnGetChallengeRewardEvent();
    void OnClickRefreshButton();
    MissionState GroupState() const { return _curChallengeMissionState; }

    // An index without a record takes up no height.
    float CellHeightAtIndex(int index) const override { return HasRecord(index) ? _baseItemHeight : 0; }
    // Publishes the tab so that its rows can reload it after a claim; Instance is empty until
    // then.
    void OnCreate() override { _instance = this; }
    void OnFrame() override;
    void OnAppPause(bool paused) override;
    void OnDestroy() override;

    Ref<Image> _rewardIcon, _progressImg, _groupBtnImg;
    // Music when the current order has a song group, rubies otherwise.
    std::shared_ptr<Sprite> _musicRewardSprite, _rubyRewardSprite;
    Color _progressColor, _completeColor; // of the bar
    Ref<UI::CommonText> _remainTimeTxt, _progressTxt, _groupBtnTxt;
    Ref<SkeletonGraphic> _groupBtnSpine, _completeSpine;
    Ref<Node> _completeCheckObj, _completeBlockObj, _refreshGroup, _clockRt;
    Ref<GrayUI> _refreshGray;
    MissionButtonLook _progressLook, _completeLook;
    float _baseItemHeight = 150;

private:
    void Init();
    void ChallengeMissionInfoUpdate();
    Routine ScrollToTop();
    void RestartCountDown();
    void ShowGroup(int order);
    void ShowRubies(int rubies);
    void ClearGuard() { _oneTimeCheck = false; }

    static inline Ref<ChallengeMissionScrollController> _instance;
    // Derived from the stored missions by ChallengeMissionInfoUpdate; None before the first load
    // and between Init and that call.
    MissionState _curChallengeMissionState = MissionState::None;
    // Set by a tap and held until its action ends or fails.
    bool _oneTimeCheck = false;
    MissionCountdown _countDown;
    AdResultQueue _adResultQueue;
};

class ChallengeMissionItem : public TableViewCell<ChallengeMissionScrollItemInfo> {
public:
    WIRED(_rewardIcon, _levelBadge, _rewardCount, _title, _scoreTxt, _btnImg, _btnTxt, _btnSpine, _progressGroup,
          _clearGroup, _completeCheckObj, _completeBlockObj)

    void UpdateContent(const ChallengeMissionScrollItemInfo& row) override;
    // Passes the cell's own record back in, so row and _currentData are then the same object.
    // UpdateContent must not clear _currentData before it has read the row.
    void RefreshContent() override { UpdateContent(_currentData); }
    void OnClickMissionEvent();
    void OnFrame() override;
    void OnDestroy() override { _adResultQueue.Clear(); }
    MissionState State() const { return _curState; }

    Ref<Image> _rewardIcon, _levelBadge, _btnImg;
    std::vector<std::shared_ptr<Sprite>> _rewardSprites; // by the value of `RewardType`
    std::vector<std::shared_ptr<Sprite>> _levelSprites;  // by level - 1
    Ref<UI::CommonText> _rewardCount, _title, _scoreTxt, _btnTxt;
    Ref<SkeletonGraphic> _btnSpine;
    Ref<Node> _progressGroup, _clearGroup, _completeCheckObj, _completeBlockObj;
    MissionButtonLooks _looks;
    Color _curScoreColor, _goalScoreColor;

private:
    void Claim();
    void PlayMusic();
    void SecretMusicPlay();
    void ClearGuard() { _oneTimeCheck = false; }

    // A copy, because taps and ad results use it long after UpdateContent has returned.
    ChallengeMissionScrollItemInfo _currentData;
    MissionState _curState = MissionState::None;
    // These belong to the mission on show: UpdateContent resets all three before it draws another.
    bool _isAdPlayType = false, _isWait = false, _oneTimeCheck = false;
    AdResultQueue _adResultQueue;
};

// The songs that the set's group reward opens, or its rubies.
class ChallengeRewardScrollController : public TableViewController<ChallengeMissionRewardInfo> {
public:
    WIRED(_cellBase)
    static Ref<ChallengeRewardScrollController> Instance() { return _instance; }

    // Reads the stored order, so after a group has been claimed it lists the reward of the next
    // set.
    void LoadData();
    // Nothing to stop: this list runs no countdown and waits for no ad.
    void Close() {}

    float CellHeightAtIndex(int index) const override { return HasRecord(index) ? _baseitemHeight : 0; }
    void OnCreate() override { _instance = this; }

    float _baseitemHeight = 120;
    // Songs choose by instrumentType, 1 for piano and 0 for guitar; the ruby picture serves a set
    // without a group.
    std::shared_ptr<Sprite> _pianoSprite, _guitarSprite, _rubySprite;

private:
    static inline Ref<ChallengeRewardScrollController> _instance;
};

// Display only: it handles no taps and keeps no copy of its row.
class ChallengeMissionRewardItem : public TableViewCell<ChallengeMissionRewardInfo> {
public:
    WIRED(_group, _image, _name, _desc)
    void UpdateContent(const ChallengeMissionRewardInfo& row) override;

    Ref<Node> _group;
    Ref<Image> _image;
    Ref<UI::CommonText> _name, _desc;
};

} // namespace KVRT
