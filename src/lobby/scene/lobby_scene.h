#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/scene/popups.h"
#include "core/scene/scene_base.h"
#include "data/play_data/play_data_callback.h"
#include "data/tables/shop_types.h"
#include "lobby/scene/collection_open_type.h"
#include "services/ads/ad_result_queue.h"
#include "ui/util/global_value_utility.h"

namespace engine {
class Template;
}

namespace KVRT {

class CollectionListPopup;
class CollectionPurchaseInducePopup;
class DailyRewardPopup;
class GoodsEditPopup;
class LobbyAdRewardPopup;
class LobbyMissionButton;
class LobbyScrollController;
class LobbySideButton;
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
    void CloseDashBoard(bool isEvent);
    void OnOpenDailyPopup();
    void OnOpenPrevMusicPop();
    void OnOpenRoulettePop();
    void OnOpenMissionPop();
    void SelectMissionTab(MissionOpenType type);
    void OpenCollectionPopup(CollectionOpenType openType, int musicIndex, int recipeIndex, Action<> loadedComplte = {});
    void OpenUfo();
    void OpenSharePop();
    void OnOpenRubyShop();

    // These two always answer: with false when nothing was offered.
    void OpenCollectionPurchasePop(int recipeIndex, const ShopCSVData* shopitem, Action<bool> onClosed);
    void OpenShopInducePopup(ShopPopUpType popUpType, bool isRandom, int forceIdx = 0, const std::string& desc = {},
                             Action<bool> onClosed = {});

    // Starts the wait for the next reward flyer anew.
    void SetLobbyReward();
    void SetTicketBoostIcon();
    void SetAngelWingIcon();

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

    // TODO(lobby notices): the badges, countdowns and small displays. The lobby has none yet, so none is refreshed.
    void CheckBonusBox() {}
    void CheckHaveGoldKey() {}
    void CheckLuckBox() {}
    void SetShopInduceSpine() {}
    void SetCollectionNotice() {}
    void CheckDahshBoardNotice() {}
    void CheckShareNotice() {}
    void SetSecretMusicNotice() {}
    void SetRouletteState() {}
    void SetNotificationRewardIcon() {}
    void CheckGoldBonus() {}
    void SyncSpineAnimation() {}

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
    Ref<LobbySideButton> _ticketBoostButton, _angelWingButton, _oldVipButton;

    // The secret songs that the notice has found. The first is the one offered.
    std::vector<const MusicInfoCSVData*> _musicInfos;

private:
    void Init();
    Routine StartScene();
    void CreatePopUp();
    void CheckFreeRoulette();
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
    // TODO(lobby notices): the game service's menu and the two introductions.
    void SetPlayServiceUI(GameServicePlatForm flatForm) {}
    Routine CheckRouletteIntroPop() { co_return; }
    Routine CheckNotificationGiftIntroPop() { co_return; }
    // TODO(side buttons): grant the boost that a video has earned.
    void SetAdTicketBoostInfo() {}
    void SetAdAngelWingInfo() {}

    // Each is built on first use from its class's template (`Popups`), the option popup at the start.
    template <class T>
    Ref<T> Popup(Ref<T>& instance) {
        if (!instance) instance = Popups::Get<T>(_popupParent);
        return instance;
    }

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
    AdResultQueue _adResultQueue;
    Task _lobbyRewardWait;
};

} // namespace KVRT
