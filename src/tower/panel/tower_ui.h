#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/app/common_behaviour.h"
#include "data/play_data/play_data_callback.h"
#include "data/state/game_mode_type.h"
#include "data/state/tower_info_data.h"
#include "data/tables/tower_records.h"
#include "engine/base/date_time.h"
#include "services/ads/ad_result_queue.h"
#include "tower/view/tower_ui_type.h"

namespace engine {
class Atlas;
class Image;
class SkeletonGraphic;
class Sprite;
} // namespace engine

namespace KVRT {

class AppearDisappearMoveObject;
class CreateTowerButton;
class FloorSelectScrollController;
class InstallButton;
class InteriorSelectScrollController;
class PlayModeButton;
class TicketProgressBar;
class LockUI;
struct MusicInfoCSVData;
namespace UI {
class CommonButton;
class CommonText;
class CommonToggle;
} // namespace UI

// A background toggle of the floor picker.
struct FloorToggleGroup {
    Ref<UI::CommonToggle> _toggle;
    FloorBgType _floorBGType = FloorBgType::A;
    // Its name, in both looks of the toggle; the theme's own name, else the common one.
    std::vector<Ref<UI::CommonText>> _labels;
    std::string _commonName;
};

// The action panel under the lobby's tower: the way to play songs, the tickets against the next object, and the one
// sheet that installs, swaps, finishes or picks the next floor. Every road ends in `Init`, which closes the sheet.
class TowerUI : public CommonBehaviour, public IPlayDataCallbackBase {
public:
    enum class EventType { None, Play, CreateTower, CreateInterior, End };

    // Empty while the lobby has no panel.
    static Ref<TowerUI> Instance() { return _instance; }

    // Closes the sheet and refreshes the resting state; with `isSave`, saves once the panel has slid in.
    void Init(bool isSave);
    void Refresh(bool isAction) { SetCurInteriorData(isAction, false); }
    void RefreshLocks();
    void SetCurInteriorData(bool isAction, bool isSave);
    void SetProgressUI(bool isAppear);
    void TutorialHideMenu() { SetProgressUI(false); }
    void AfterTutorialShowMenu() { SetProgressUI(true); }
    // A sliding menu takes no other order until it stands.
    bool IsMenuSliding() const;
    void SetGameModeChange(GameModeType gamemode);
    void OnGameModeChange();

    // The song road.
    void OnClickPlayBtn();
    void OnClickTicketAd();
    void OnClickDashBoard();
    void OnClickSongs();

    // The install and swap sheet.
    void SetSelectGroup(const TowerInteriorInfoCSVData& data, int flooridx, TowerInteriorType itemType,
                        TowerUIType uiType, bool isFree, TowerInteriorType selectType);
    void SelectUI(TowerInteriorType type, bool isAdType, bool isComplete);
    void OnSelectType(int select);
    std::string GetItemName(TowerInteriorType type) const;
    void OnClickInstallBtn();
    void OnCreateItem();
    void OnBatchItem();
    void OnSwapItem();
    void OnClickAdVideoPlay();
    void OnSwapItemTutorial();
    void OnCloseSwap();
    void OnClose();
    // The sheet's close button, whatever it shows.
    void OnClickCloseSheet();

    // The next floor.
    void OnClickCreateTower();
    void SetSelectFloorGroup();
    void SelectFloorUI(int selectFloor, FloorBgType selectFloorType);
    void ToggleValueChanged(int toggleIndex, bool isOn);
    void OnClickPartySelect();
    void OnClickRetryPartySelect();
    void OnCreateTower();
    // What the next floor's gold buys, with the floor's gift of gold: its record, the floor level, the tower's move to
    // it.
    static void RecordFloor(int towerIndex, FloorBgType background);

    // Instant finish and the ad speed-up.
    void OnImmdiateItem();
    void OnVipSubBuildItem();
    void OnImmdiateItemTutorial();
    // The tutorial's phase of the first build runs: its timer stands still and it is finished free.
    static bool IsBuildTutorial();
    // The tutorial's phase of the first change of style runs: the change is free.
    static bool IsSwapTutorial();

    Ref<Node> CollectionTr() const { return _collectionTr; }
    Ref<Node> MusicListTr() const { return _musiclistTr; }
    int CurSeleOrder() const { return _curSelectOrder; }
    TowerUIType GetTowerUIType() const { return _curUiType; }
    bool IsSheetOpen() const { return _curUiType != TowerUIType::None || _isFloorSheet; }

    PlayDataCallbacks DeclaredCallbacks() const override;
    void PlayDataResultCallback(PlayDataCode code, PlayDataResult result) override;

    void OnCreate() override;
    // Shows the figures without moving anything: the lobby's start slides the panel in after its intro.
    void OnStart() override { SetCurInteriorData(false, false); }
    // Hidden on another page, it hears nothing: it reads the state again when it shows.
    void OnEnable() override {
        AddPlayDataBaseCallback();
        _isStateChanged = true;
    }
    void OnDisable() override { RemovePlayDataBaseCallback(); }
    void OnFrame() override;
    void OnDestroy() override;

    // The two sliding groups.
    Ref<AppearDisappearMoveObject> _progressUI, _selectBatchUI;
    // The resting state.
    Ref<PlayModeButton> _normalPlayButton, _challengePlayButton;
    Ref<InstallButton> _installButton;
    Ref<CreateTowerButton> _createTowerButton;
    Ref<TicketProgressBar> _ticketProgress;
    Ref<Image> _progressRecipeImg, _topGoldprogressImg;
    Ref<CommonText> _progressRecipeTitle, _topGoldTxt;
    Ref<Node> _ticketBonusObj, _topGoldInfoGroup, _progressCostObj;
    Ref<UI::CommonButton> _gameModeToggleBtn;
    Ref<Node> _gameModeLockedNoticeBtn, _clearModeLabel, _challengeModeLabel;
    Ref<SkeletonGraphic> _gameModeToggleSpine;
    std::vector<std::shared_ptr<Sprite>> _topGoldProgressSprites; // filling, full
    // The panel's controls that the tutorial opens, refreshed with the resting state and as a tutorial ends.
    std::vector<Ref<LockUI>> lockUIList;
    // The sheet.
    Ref<Node> _hideBG, _normalBgGroup, _largyBgGroup, _tooltipGroup;
    Ref<CommonText> _description, _batchTitle_largy, _batchTitle_normal;
    Ref<Image> _batchStateImg_largy, _batchStateImg_normal;
    std::shared_ptr<Sprite> _lockStateSprite, _makingStateSprite, _swapStateSprite, _immediateSprite, _themaSprite,
        _noteSkinSprite, _ticketSprite, _goldSprite;
    Ref<Node> _selectItemGroup, _batchProgressObj, _batchGroup, _batchAdGroup;
    Ref<Image> _batchProgressImg, _batchCurrecyImg, _batchRecipeImg;
    Ref<CommonText> _batchCreateProgressTxt, _needBatchCount, _batchRecipeTitle;
    std::vector<std::shared_ptr<Sprite>> _completeSprite; // filling, full
    Ref<InteriorSelectScrollController> _interiorSelectScrollController;
    // Swap.
    Ref<Node> _swapGroup;
    Ref<Node> _normalSwapGroup, _ableObj, _disableObj;
    Ref<Node> _vipSwapGroup, _vipableObj, _vipdisableObj;
    Ref<Node> _freeSwapGroup, _freeAbleObj, _freeDisableObj;
    Ref<Node> _vipSubSwapGroup, _vipSubSwapActive, _vipSubSwapDisabled;
    std::vector<Ref<CommonText>> _needSwapCount;
    // Instant finish.
    Ref<Node> _selectImmediateGroup, _immediateGroup, _vipSubBuildGroup, _adAbleGroup, _adDisAbleGroup;
    Ref<Node> _tutorialBuildGroup; // the free finish of the tutorial's first build, in place of the others
    Ref<Image> _immediateImg, _remindTimeImg;
    Ref<CommonText> _immediateTime, _needImmidiateCount, _adAccelTimeTxt, _adAccelBtnTxt;
    Ref<Node> _clockRt_normal, _clockRt_largy, _progressClockRt;
    Ref<SkeletonGraphic> _accelSpine;
    // The next floor.
    Ref<Node> _selectFloorGroup, _floorGroup, _selectTowerGroup, _towerGroup;
    Ref<Image> _selectTowerImg;
    Ref<SkeletonGraphic> _newThemeSpine;
    Ref<CommonText> _selectTowerName, _needCreateTowerCount, _createTowerBonus;
    std::vector<Ref<Node>> _selectTowerTypes, _previewBtnGroup;
    std::vector<FloorToggleGroup> _toggleGroup;
    Ref<FloorSelectScrollController> _floorSelectController;
    // Where recipes and songs fly to.
    Ref<Node> _collectionTr, _musiclistTr;

private:
    // A road's slot and style, fixed when it starts, so that the sheet may close or change under it.
    struct SlotTarget {
        int tower = 0, floor = 0, order = 0;
        TowerInteriorType type = TowerInteriorType::None;
    };

    void SetRecipeInfo(int interiorIndex, bool isProgress);
    void ReadVipStatus();
    void SetTowerCreateCost();
    bool IsFloorDone() const;
    // Opens or locks the mode switch as the tutorial stands; returns whether it is open.
    bool ShowModeLock();
    void SlideSheetIn(Action<> done);
    void OnSheetIn();
    void ShowSheet();
    void ClearGuard();
    void ReleaseInput();
    void ShowSwapButtons(bool isEnabled);

    void CheckPlayMusic(int musicIdx, bool isSecret);
    void PlayMusicAfterOffer();
    void PlayMusic(int musicidx);
    void PayForSong(int price);
    void PlayRewardAdVideo(ADManager::RewardAdType type);
    void PlayAdResultProc(ADManager::AdResutInfo result);

    void MakeResult();
    void CreateAction(int goodsValue, int maxValue);
    void OnTicketsLanded(SlotTarget target);
    void StartSwap(SlotTarget target, bool isPaid);
    void SwapByAd();
    void OnRubiesShort();

    bool SetTimer(); // false when nothing is left to finish
    Routine OnProcessRemaindTime(int remaindTime);
    Routine OnProcessAdRefreshTime();
    void SetRemainUI(int remaining);
    // The view's finish of a slot whose finish is recorded (or, in the tutorial, free).
    void FinishSlot(SlotTarget target);
    // The instant finish's trade: the slot finished, for `rubies`.
    static PlayDataResult PayForFinish(SlotTarget target, int rubies);
    void BatchAccel();
    void AccelAction(int timeValue, int maxValue);
    void OnAccelLanded(SlotTarget target, int minutes);
    void StopTimers();

    void ShowFloorSummary(const std::shared_ptr<Atlas>& atlas);
    Routine TowerResultProc();

    static inline Ref<TowerUI> _instance;

    const TowerInteriorInfoCSVData* _data = nullptr;
    const MusicInfoCSVData* _musicInfo = nullptr;
    int _curSelectTowerIndex = 0, _curSelectFloor = 0, _curSelectOrder = 0;
    TowerInteriorType _selectType = TowerInteriorType::None, _oriType = TowerInteriorType::None;
    TowerUIType _curUiType = TowerUIType::None;
    EventType _eventType = EventType::None;
    GameModeType _curGameMode = GameModeType::ClearMode;
    int _selectNextTowerIndex = 0;
    FloorBgType _selectFloorType = FloorBgType::A;
    bool _isFloorSheet = false; // the next-floor part of the sheet is open
    bool _isClone = false, _isVip = false, _isVipSub = false, _isFreeSwap = false, _isComplete = false,
         _isGetRecipe = false;
    bool _isSpecial = false, _isSecret = false;
    int _musicIdx = 0, _defaultMusicIndex = 0;
    int _immediateUseRuby = 0, _batchTime = 0;
    DateTime _startDateTime;
    int _eventValue = 0;
    // A road that pays or changes a slot is under way: the sheet may not close, and no other road starts.
    bool _isRoadRunning = false;
    Task _timerProcess, _adAccelTimePrcess;
    AdResultQueue _adResultQueue;
    bool _playBtnOneTimePushCheck = false;
    bool _isStateChanged = false;               // by any road since the panel last read it
    std::pair<int, int> _shownBalances{-1, -1}; // the tickets and the gold that the panel last read
    std::shared_ptr<Sprite> _towerIconSprite;

    WIRED(_progressUI, _selectBatchUI, _normalPlayButton, _challengePlayButton, _installButton, _createTowerButton,
          _ticketProgress, _progressRecipeImg, _progressRecipeTitle, _gameModeToggleBtn, _gameModeLockedNoticeBtn,
          _clearModeLabel, _challengeModeLabel, _gameModeToggleSpine, _hideBG, _normalBgGroup, _largyBgGroup,
          _tooltipGroup, _description, _batchTitle_largy, _batchTitle_normal, _batchStateImg_largy,
          _batchStateImg_normal, _selectItemGroup, _batchProgressObj, _batchGroup, _batchAdGroup, _batchProgressImg,
          _batchCurrecyImg, _batchRecipeImg, _batchCreateProgressTxt, _needBatchCount, _batchRecipeTitle,
          _interiorSelectScrollController, _swapGroup, _normalSwapGroup, _ableObj, _disableObj, _vipSwapGroup,
          _vipableObj, _vipdisableObj, _freeSwapGroup, _freeAbleObj, _freeDisableObj, _vipSubSwapGroup,
          _vipSubSwapActive, _vipSubSwapDisabled, _needSwapCount, _selectImmediateGroup, _immediateGroup,
          _vipSubBuildGroup, _adAbleGroup, _adDisAbleGroup, _immediateImg, _remindTimeImg, _immediateTime,
          _needImmidiateCount, _adAccelTimeTxt, _adAccelBtnTxt, _clockRt_normal, _clockRt_largy, _progressClockRt,
          _accelSpine, _selectFloorGroup, _floorGroup, _selectTowerGroup, _towerGroup, _selectTowerImg, _newThemeSpine,
          _selectTowerName, _needCreateTowerCount, _createTowerBonus, _selectTowerTypes, _previewBtnGroup,
          _floorSelectController, _collectionTr, _musiclistTr)
};

} // namespace KVRT
