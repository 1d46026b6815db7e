#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/scene/popups.h"
#include "core/scene/scene_base.h"
#include "data/play_data/play_data_callback.h"
#include "data/tables/shop_types.h"
#include "engine/base/math.h"
#include "engine/tween/tween.h"
#include "lobby/scene/collection_open_type.h"
#include "services/ads/ad_result_queue.h"
#include "ui/util/global_value_utility.h"

namespace engine {
class CanvasGroup;
class Image;
class Outline;
class SkeletonGraphic;
class Template;
class Text;
} // namespace engine

namespace KVRT {

class CollectionListPopup;
class CollectionPurchaseInducePopup;
class DailyRewardPopup;
class GoodsEditPopup;
class LobbyAdRewardPopup;
class AngleWindButton;
class AppearDisappearMoveObject;
class LimitedNoAdsButton;
class LobbyMissionButton;
class LobbyScrollController;
class OldVIPButton;
class StarterBundleButton;
class TicketBoostButton;
class VIPSubscriptionButton;
struct LobbyBoostKind;
class MissionListPopup;
class MusicMenuItem;
class OptionPopup;
class PrevMusicListPopup;
class RoulettePopup;
class TowerDashBoardItem;
class TowerItemController;
class YaroDeraziSharePanel;
struct MusicInfoCSVData;
struct ShopCSVData;

// The hub between songs. It runs the start sequence, owns the lobby's popups and keeps its notices current.
class LobbyScene : public SceneBase, public IPlayDataCallbackBase {
public:
    WIRED(_scrollController, _towerItemController, _inputBlocker, _lobbyRoot, _popupParent)
    enum class GameServicePlatForm { PlayService, GameCenter };
    enum class PlayServiceActiveState { None, Enable, Disable }; // None while the menu slides

    LobbyScene() : SceneBase("Lobby", SceneType::Lobby) {}

    // Empty in any other scene.
    static Ref<LobbyScene> Current() { return SceneBase::Current().As<LobbyScene>(); }

    // What flying boxes aim at; empty while the lobby has no box icon.
    Ref<Node> BonusBoxTr() const { return _bonusBoxTr; }
    void BlockUIInput() { _inputBlocker->SetActive(true); }
    void UnblockUIInput() { _inputBlocker->SetActive(false); }

    // Each of these does nothing when its popup is absent.
    void CheckMissionNotice();
    void OnOpenMusicList();
    void OnOpenOptionPop();
    void OnOpenDashBoard();
    void OnOpenCollectionPop() { OpenCollectionPopup(CollectionOpenType::Global, 0, 0); }
    void ReloadMusicLists();
    void CloseDashBoard(bool isEvent);
    void OnOpenDailyPopup();
    void OnOpenPrevMusicPop();
    void OnOpenRoulettePop();
    void OnOpenMissionPop();
    void SelectMissionTab(MissionOpenType type);
    void OpenCollectionPopup(CollectionOpenType openType, int musicIndex, int recipeIndex, Action<> loadedComplte = {});
    void OpenUfo();
    void OpenSharePop();
    // The developer's editor of the goods, which only the debug console opens.
    void OnOpenGoodsEdit();
    void OnOpenRubyShop();

    // These two always answer: with false when nothing was offered.
    void OpenCollectionPurchasePop(int recipeIndex, const ShopCSVData* shopitem, Action<bool> onClosed);
    void OpenShopInducePopup(ShopPopUpType popUpType, bool isRandom, int forceIdx = 0, const std::string& desc = {},
                             Action<bool> onClosed = {});

    // Starts the wait for the next reward flyer anew.
    void SetLobbyReward();
    void SetTicketBoostIcon();
    void SetAngelWingIcon();
    // Starts the minutes waiting, or offers a video (a VIP player's are free) for more.
    void OnClickTicketBoost();
    void OnClickAngelWing();

    void PlayRewardAdVideo(ADManager::RewardAdType type);
    void OnClickDoubleGold();
    void OnClickSecretMusicPlay();

    // These take no action in this edition.
    void OnOpenShopInducePop() {}
    void OnClickEditButton() {}
    void ForceCheckStarterBundle() {}
    // The shop's offers of VIP plans and of days without ads.
    void ForceCheckNoAdsExpired();
    void ClickedVipSubscription();
    void ClickLimitedNoAds();
    void ClickedStarterBundle() { ShowStarterBundlePop({}); }
    void ShowStarterBundlePop(Action<bool> onClose);
    // The VIP crown's word on what it brings, which fades by itself.
    void OnClickVipInfo();
    void OnClickCloseVipInfo();

    // The badges, countdowns and small displays around the pages. Each reads the player's state anew.
    void CheckBonusBox();
    void CheckHaveGoldKey();
    void OnOpenBonusBoxPop(ADManager::RewardAdType rewardType);
    void CheckLuckBox();
    void SetShopInduceSpine();
    // The board's button shows once the first tower stands, at once and not only on the next visit.
    void RefreshMarbleButton();
    void SetCollectionNotice();
    void CheckDahshBoardNotice();
    void CheckShareNotice();
    void SetSecretMusicNotice();
    void SetRouletteState();
    void SetNotificationRewardIcon();
    void OnClickNotificationGetReward();
    void CheckGoldBonus();
    // The price of a song left before its start, given back on the way here: its coins, set to fly as it was given,
    // go to the count once the lobby is in.
    void ShowRefundedGold();
    void SyncSpineAnimation();
    void OnClickPlayService();
    void DisablePlayServiceMenu();
    // The back key, with no popup open: it puts the play service's menu away first.
    void EscapeInput() override;
    void OnClickAchievements();
    void OnClickLeaderBoard();
    void OnClickPreviewMusic();
    void OnOpenScreenShotShare();

    PlayDataCallbacks DeclaredCallbacks() const override;
    void PlayDataResultCallback(PlayDataCode code, PlayDataResult result) override;

    void OnStart() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;
    void OnDestroy() override;

    Ref<LobbyScrollController> _scrollController;
    Ref<TowerItemController> _towerItemController;
    Ref<Node> _inputBlocker; // below the popups, which the start sequence waits on
    Ref<Node> _lobbyRoot;
    // Whatever follows may be missing.
    Ref<Node> _bonusBoxTr, _marbleButton, _editButtonGroup;
    Ref<LobbyMissionButton> _missionButton;
    Ref<TicketBoostButton> _ticketBoostButton;
    Ref<AngleWindButton> _angelWingButton;
    Ref<OldVIPButton> _oldVipButton;
    Ref<VIPSubscriptionButton> _vipSubscriptionButton;
    Ref<StarterBundleButton> _starterBundleButton;
    Ref<LimitedNoAdsButton> _limitedNoAdsButton;
    Ref<CanvasGroup> _vipTooltip;
    // The crown's word follows its text: its box is as wide as `_vipTooltipBoxSize` and grows a line at a time.
    Ref<Text> _vipTooltipText;
    Ref<Image> _vipTooltipBox;
    Vec2 _vipTooltipBoxSize{216, 114}, _vipTooltipTextInset{20, 10};

    // The displays of the notices; any may be missing.
    Ref<Text> _bonusBoxText;
    Ref<SkeletonGraphic> _bonusBoxSpine, _bonusBoxFullSpine, _goldKeySpine;
    Ref<Node> _bonusBoxLock;
    Ref<Outline> _bonusBoxOutline;
    Color _zeroColor, _normalColor;
    Ref<SkeletonGraphic> _luckyBoxNotice, _shopInduceSpine, _collectionNotice, _dashBoardNotice, _shareNotice;
    Ref<Node> _shopShortcut;
    Ref<Node> _secretMusicGroup;
    Ref<SkeletonGraphic> _secretMusicSpine;
    Ref<Node> _rouletteGroup;
    Ref<Text> _rouletteTime;
    Ref<SkeletonGraphic> _rouletteAttendanceSpine, _rouletteTimerSpine;
    Ref<Node> _freeGiftGroup;
    Ref<SkeletonGraphic> _freeGiftSpine;
    Ref<Text> _freeGiftTime;
    Ref<Node> _goldBonusGroup;
    Ref<Text> _goldBonusText;
    Ref<AppearDisappearMoveObject> _playServiceMenu;
    Ref<Node> _playServiceButton;
    Ref<Node> _playServiceCatcher; // over the rest of the screen while the menu is out, under the menu
    Ref<Node> _previewPlayingMark; // on the preview's button while the song plays
    Ref<Image> _screenShotBg;      // the flash of the shutter
    std::vector<Ref<SkeletonGraphic>> _syncSpineObjects, _syncSpineFullObjects, _syncSpineGoldKeyObjects;

    // The secret songs that the notice has found. The first is the one offered.
    std::vector<const MusicInfoCSVData*> _musicInfos;

private:
    void Init();
    bool IsMoving() const;
    // The rate at which the loop wakes while nobody touches the lobby.
    void AskFrameRate() const;
    Routine StartScene();
    void CloseMenuOnTouchElsewhere();
    void CreatePopUp();
    void CheckFreeRoulette();
    void PrepareUnseenRoulettePrize();
    void RefreshNotices();
    void OnTowerInitialized();
    Routine StartOtherAction();
    Routine CheckDailyReward();
    Routine OpenReservePopUp();
    Routine ReopenCollection(CollectionOpenType openType, int musicIndex, int recipeIndex);
    void OnCollectionClosed(bool isAction);
    Routine CheckLobbyRewardRemainTime();

    void OnAdClosed(bool success, ADManager::RewardAdType type);
    void OnAdError();
    void PlayAdResultProc(bool success, ADManager::RewardAdType type);
    void GrantDoubleGold();
    void OnSecretMusicClosed(bool accepted);
    void PlaySecretMusic();
    void AdProcPlayMusic(bool ishighlight);

    // Completes the daily missions that were done away from the lobby, and saves.
    void CheckMission();
    void SetPlayServiceUI(GameServicePlatForm flatForm);
    bool IsValidScecretMusicNotice();
    Routine CheckRouletteUseRemainTime();
    Routine CheckRouletteIntroPop();
    void OnRouletteIntroClosed();
    Routine CheckNotificationRemainTime();
    Routine WatchBuilds();
    Routine CheckNotificationGiftIntroPop();
    void OnNotificationGiftOpened(bool opened);
    void EndPreviewMusic();
    void TakeBoost(const LobbyBoostKind& boost, Action<> refresh, Action<> grant);
    // After the video, or the VIP player's yes.
    void SetAdTicketBoostInfo();
    void SetAdAngelWingInfo();
    void GrantBoost(const LobbyBoostKind& boost);
    Routine VipTooptipClose(float duration);

    // Each is built on first use from its class's template (`Popups`), the option popup at the start.
    template <class T>
    Ref<T> Popup(Ref<T>& instance) {
        if (!instance) instance = Popups::Get<T>(_popupParent);
        return instance;
    }
    // A popup that has closed goes, and with it its nodes and the pictures only it showed: kept until the next song,
    // every screen a player looked at would stay in memory at once. The next open builds it again.
    void LetClosedPopupsGo();

    Ref<DailyRewardPopup> _dailyRewardPopup;
    Ref<TowerDashBoardItem> _dashBoard;
    Ref<PrevMusicListPopup> _prevMusicPopup;
    Ref<OptionPopup> _optionPopup;
    Ref<RoulettePopup> _roulettePopup;
    Ref<MusicMenuItem> _musicMenu;
    Ref<LobbyAdRewardPopup> _adRewardPopup;
    Ref<CollectionListPopup> _collectionPopup;
    Ref<GoodsEditPopup> _goodsEditPopup;
    Ref<MissionListPopup> _missionPopup;
    Ref<CollectionPurchaseInducePopup> _collectionPurchasePopup;
    Ref<YaroDeraziSharePanel> _sharePanel;

    bool _oneTimeCheck = false; // an ad, dialog or popup of the lobby's has yet to report back
    bool _pause = false;
    const ShopCSVData* _shopData = nullptr;
    bool _showRouletteIntroPop = false, _showNotificationGiftIntroPop = false, _showingNotificationGiftPop = false;
    int _notificationIndex = 0;
    DateTime _notificationGiftOpened; // when the free gift's box was opened
    bool _haveGoldKey = false;
    bool _isRoulettePrizeWaiting = false; // an unseen wheel prize is set to fly with the lobby's first flight

    int _bonusBoxCount = 0;
    bool _isPlayPrev = false;
    PlayServiceActiveState _playServiceState = PlayServiceActiveState::Disable;
    Task _rouletteCountdown, _freeGiftCountdown, _previewEnd;
    AdResultQueue _adResultQueue;
    Task _lobbyRewardWait, _vipTooltipClose;
    Tween _vipTooltipFade, _flash;
};

} // namespace KVRT
