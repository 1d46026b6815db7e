/*
 * Opens the lobby's popups, gives back the closed ones, and runs the openings that have to wait.
 * Openers ask Popup() for a popup, which builds it if need be, and go on if there is one;
 * LetClosedPopupsGo later destroys those that are hidden and empties their fields, so the next
 * request builds them again. Shop offers pass through OpenShopInducePopup, which also follows the
 * closing of the collection. The routines hold their caller until a popup has closed or loaded, or
 * until a reward falls due.
 */
#include "core/tasks/common_utility.h"
#include "data/options/option_data_manager.h"
#include "data/queries/shop_queries.h"
#include "data/state/data_manager.h"
#include "engine/app/application.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/template.h"
#include "gamemode/sound/sound_manager.h"
#include "lobby/music/music_menu_item.h"
#include "lobby/music/prev_music_list_popup.h"
#include "lobby/options/option_popup.h"
#include "lobby/popups/collection_purchase_induce_popup.h"
#include "lobby/popups/generic_shop_pack_popup.h"
#include "lobby/popups/goods_edit_popup.h"
#include "lobby/popups/lobby_ad_reward_popup.h"
#include "lobby/scene/lobby_scene.h"
#include "lobby/scene/lobby_scroll_controller.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "rewards/boxes/daily_reward_popup.h"
#include "rewards/boxes/roulette_popup.h"
#include "rewards/channel/yaro_derazi_share_panel.h"
#include "rewards/missions/lobby_mission_button.h"
#include "rewards/missions/marble_mission_controller.h"
#include "rewards/missions/mission_list_popup.h"
#include "rewards/shop/shop_scroll_controller.h"
#include "services/config/config_records.h"
#include "tower/collection/collection_list_popup.h"
#include "tower/panel/tower_dash_board_item.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/top_bar/ui_manager.h"

namespace KVRT {
namespace {

// Tutorial phases that must be complete before the timed ad reward and the daily reward,
// respectively, may open by themselves.
constexpr int kRewardFlyerPhase = 14, kDailyRewardPhase = 18;
// Input is blocked while the book loads, so one that never reports must not be waited on for ever.
constexpr double kCollectionTimeout = 5;

// Null means that nothing is to be offered. The random draw comes first, so it can drop a forced
// offer too.
const ShopCSVData* ChooseShopOffer(ShopPopUpType type, bool isRandom, int forceIdx) {
    if (isRandom && Random::Range(0, 2) == 0) return nullptr;
    if (forceIdx != 0) {
        const ShopCSVData* forced = ShopInfoUtility::GetShopInfoData(forceIdx);
        // An unknown index ends here with null instead of turning to the type's offer; a forced
        // product already bought falls through to the pick by type.
        if (!forced || DataManager::ShopInfo.GetPurchaseCount(forced->GetProductID()) <= 0) return forced;
    }
    return ShopInfoUtility::GetShopInduceDataByType(type);
}

} // namespace

// Only what must exist before it opens is built here: the option popup follows the save's broadcasts from its creation.
void LobbyScene::CreatePopUp() {
    // Called for the building alone; OnOpenOptionPop finds the popup ready.
    Popup(_optionPopup);
}

namespace {

// Every open shows its node before it returns, so one that is hidden has closed and finished its close.
template <class T>
int LetGoIfClosed(Ref<T>& popup) {
    // The result is a count, 1 for a popup let go and 0 for one absent or still showing, so that
    // the caller can add them up.
    if (!popup || popup->GetNode().IsActive()) return 0;
    // At once, so that a popup asked for later in this frame is built anew rather than found dying.
    popup->GetNode().DestroyNow();
    // An empty field also keeps the next pass from asking a destroyed node whether it is active.
    popup = {};
    return 1;
}

} // namespace

// The dashboard is not among those let go either, so once built it is kept by this pass.
void LobbyScene::LetClosedPopupsGo() {
    // The option popup stays: it follows the save's broadcasts from its creation.
    int gone = 0;
    gone += LetGoIfClosed(_collectionPopup) + LetGoIfClosed(_roulettePopup) + LetGoIfClosed(_dailyRewardPopup);
    gone += LetGoIfClosed(_missionPopup) + LetGoIfClosed(_musicMenu) + LetGoIfClosed(_prevMusicPopup);
    gone += LetGoIfClosed(_goodsEditPopup) + LetGoIfClosed(_collectionPurchasePopup) + LetGoIfClosed(_adRewardPopup);
    // One request serves the whole pass: with two popups gone the sum is 2 and memory is asked
    // back once, with none it is not asked at all.
    if (gone > 0) engine::Application::GiveBackFreeMemorySoon();
}

void LobbyScene::OnOpenMusicList() {
    if (Popup(_musicMenu)) _musicMenu->OpenPop();
}

void LobbyScene::OnOpenOptionPop() {
    if (Popup(_optionPopup)) _optionPopup->Open(OptionType::Main);
}

void LobbyScene::OnOpenDashBoard() {
    if (Popup(_dashBoard)) _dashBoard->OpenPop();
}

// Tests the field instead of calling Popup(), so that closing never builds a dashboard. The scroll
// controller calls this whenever it leaves the tower's page.
void LobbyScene::CloseDashBoard(bool isEvent) {
    if (_dashBoard) _dashBoard->CloseCustomPopUp(isEvent);
}

void LobbyScene::OnOpenDailyPopup() {
    if (Popup(_dailyRewardPopup)) _dailyRewardPopup->Open();
}

void LobbyScene::OnOpenPrevMusicPop() {
    if (Popup(_prevMusicPopup)) _prevMusicPopup->OpenPop();
}

void LobbyScene::OnOpenRoulettePop() {
    // Built when first opened: its wheel's pictures are held for as long as it stands.
    if (!_roulettePopup) {
        _roulettePopup = RoulettePopup::CreatePopup();
        CommonUtility::SetActive(_roulettePopup, false);
    }
    if (_roulettePopup) _roulettePopup->OpenPop(RoulettePopup::OpenType::LobbyHome);
}

void LobbyScene::OnOpenMissionPop() {
    if (Popup(_missionPopup)) _missionPopup->Open();
}

void LobbyScene::CheckMissionNotice() {
    if (_missionButton) _missionButton->CheckMissionNotice();
}

// May build the popup, but does not open it; that is left to OnOpenMissionPop.
void LobbyScene::SelectMissionTab(MissionOpenType type) {
    if (Popup(_missionPopup)) _missionPopup->SelectTab(type);
}

void LobbyScene::OpenUfo() {
    if (Popup(_adRewardPopup)) _adRewardPopup->Open();
}

void LobbyScene::OnOpenGoodsEdit() {
    if (Popup(_goodsEditPopup)) _goodsEditPopup->Open();
}

void LobbyScene::OpenSharePop() {
    if (const auto topBar = CommonTopUIPopup::Instance()) {
        topBar->OpenSharePop(_lobbyRoot->GetInParents<Canvas>(), Bind(this, &LobbyScene::CheckShareNotice));
    }
}

// Works while the shop already shows as well: the scroll controller then scrolls its list to the
// asked group, as the page move alone would change nothing in view.
void LobbyScene::OnOpenRubyShop() {
    _scrollController->OnClickMoveContent(LobbyScrollType::Shop, ShopLocationType::RecommendedShop, true,
                                          LobbyScrollController::kMoveSeconds);
}

// The sort orders are globals and are set before Open, so that the popup can find them. If there
// is no popup, loadedComplte is never called, and a caller that waits for it must allow for that,
// as ReopenCollection does.
void LobbyScene::OpenCollectionPopup(CollectionOpenType openType, int musicIndex, int recipeIndex,
                                     Action<> loadedComplte) {
    if (!Popup(_collectionPopup)) return;
    if (TutorialManager::AnyTutorialPlaying()) {
        // A tutorial gets a fixed tab and order in place of the player's saved sorting, so its
        // steps start from the same list for everyone.
        GlobalValueUtility::gSelectedCollectTabMenu = CollectionType::NoteSkin;
        GlobalValueUtility::LobbyCollectSortType = CollectSortType::OrderNumberAsc;
    } else {
        const auto& options = OptionDataManager::Instance();
        GlobalValueUtility::LobbyCollectSortType = CollectSortType(options.GlobalSort());
        GlobalValueUtility::LobbyCustomCollectSortType = CollectSortType(options.CustomSort());
    }
    _collectionPopup->Open(openType, musicIndex, recipeIndex, Bind(this, &LobbyScene::OnCollectionClosed),
                           std::move(loadedComplte));
}

void LobbyScene::OnCollectionClosed(bool isAction) {
    // The offer is a random one, so closing without an action may also show nothing.
    if (!isAction) OpenShopInducePopup(ShopPopUpType::TypeB, true);
    SetCollectionNotice();
}

// Leaves an absent menu absent.
void LobbyScene::ReloadMusicLists() {
    if (_musicMenu) _musicMenu->ReloadLists();
}

void LobbyScene::OpenCollectionPurchasePop(int recipeIndex, const ShopCSVData* shopitem, Action<bool> onClosed) {
    if (Popup(_collectionPurchasePopup)) {
        _collectionPurchasePopup->Open(recipeIndex, shopitem, std::move(onClosed));
    } else {
        // The caller gets its answer even without a popup. The callback is moved from in the other
        // branch alone, so it is still whole here.
        onClosed(false);
    }
}

void LobbyScene::ForceCheckNoAdsExpired() {
    if (!DataManager::PlayerInfo.IsAdFree()) ShopScrollController::OpenNoAdsExpired();
}

void LobbyScene::ClickedVipSubscription() {
    ShopScrollController::OpenVipOffer();
}

void LobbyScene::ShowStarterBundlePop(Action<bool> onClose) {
    const ShopCSVData* row = ShopInfoUtility::GetShopInfoData(StarterBundleConfig::SHOP_ITEM_CODE);
    if (!row) return;
    // The sound is tied to the pack having opened, not to the request.
    if (const auto pack = Popups::Open<GenericShopPackPopup>(*row, std::move(onClose))) {
        SoundManager::Instance().Play(FXSound::StarterBundlePop);
    }
}

void LobbyScene::ClickLimitedNoAds() {
    ShopScrollController::OpenNoAdsInfo();
}

void LobbyScene::OpenShopInducePopup(ShopPopUpType popUpType, bool isRandom, int forceIdx, const std::string& desc,
                                     Action<bool> onClosed) {
    const ShopCSVData* offer = ChooseShopOffer(popUpType, isRandom, forceIdx);
    // True when the offer is the very row asked for. Say forceIdx is 12 and that product is
    // already bought: the pick by type may return row 30, and the offer is then opened as one not
    // chosen.
    const bool isChosen = offer && forceIdx != 0 && offer->Index == forceIdx;
    // onClosed is passed without a move because it is needed again here if the offer fails to
    // open; no offer at all ends the same way, with false.
    if (!offer || !ShopScrollController::OpenOffer(*offer, !isChosen, desc, onClosed)) onClosed(false);
}

Routine LobbyScene::CheckDailyReward() {
    if (!TutorialManager::IsPhaseComplete(kDailyRewardPhase) || TutorialManager::AnyTutorialPlaying()) co_return;
    // Popup() stands last, so nothing is built when there is no reward to take.
    if (!DataManager::PlayerInfo.IsVaildDailyRewardUse() || !Popup(_dailyRewardPopup)) co_return;

    // Shared with the callback, which the popup may hold longer than this routine lives.
    const auto closed = std::make_shared<bool>(false);
    _dailyRewardPopup->Open([closed] { *closed = true; });
    co_await Wait::Until([&] { return *closed; });
}

Routine LobbyScene::OpenReservePopUp() {
    // The indexes are gathered in a pass of their own, since a shop detail needs those of the
    // music list and the collection wherever they stand in the order. With MusicList 7 and
    // Collection_Detail 3 reserved, the collection opens as Custom for music 7 at recipe 3. Of two
    // entries of one kind, the later index wins.
    const auto reserved = UIManager::Instance().ReserveOpenPopUps();
    int musicIndex = 0, collectionIndex = 0;
    for (const auto& [type, index] : reserved) {
        if (type == PopUpType::MusicList) musicIndex = index;
        if (type == PopUpType::Collection || type == PopUpType::Collection_Detail) collectionIndex = index;
    }
    const auto openType = musicIndex != 0 ? CollectionOpenType::Custom : CollectionOpenType::Global;

    for (const auto& [type, index] : reserved) {
        switch (type) {
            case PopUpType::MusicList: OnOpenMusicList(); break;
            case PopUpType::Mission: OnOpenMissionPop(); break;
            // A plain collection opens at recipe 0; its own index serves just the shop detail.
            // Waiting here keeps the next entry from opening before the collection has loaded.
            case PopUpType::Collection: co_await ReopenCollection(openType, musicIndex, 0); break;
            case PopUpType::Collection_Detail: co_await ReopenCollection(openType, musicIndex, index); break;
            case PopUpType::ShopDetail:
                if (const auto topBar = CommonTopUIPopup::Instance()) {
                    topBar->OpenShopDetailPop(index, musicIndex, collectionIndex);
                }
                break;
            default: break;
        }
    }
    // Released after the last one has opened, so the reservations stand throughout the waits
    // above.
    UIManager::Instance().ReleaseReservePop();
}

Routine LobbyScene::ReopenCollection(CollectionOpenType openType, int musicIndex, int recipeIndex) {
    const auto loaded = std::make_shared<bool>(false);
    // Taken before the opening, so time spent building the popup counts towards the limit, and
    // unscaled, so a slowed or stopped game clock cannot stretch it.
    const double deadline = Time::Unscaled() + kCollectionTimeout;
    OpenCollectionPopup(openType, musicIndex, recipeIndex, [loaded] { *loaded = true; });
    // Ends on loading, on the popup being absent, or at the deadline. A load that reports after
    // that still writes to a living flag, as the callback shares it.
    co_await Wait::Until([&] { return *loaded || !_collectionPopup || Time::Unscaled() >= deadline; });
}

// Stopping the earlier wait first keeps a single one running, however often this is called; two
// would each open the popup.
void LobbyScene::SetLobbyReward() {
    _lobbyRewardWait.Stop();
    _lobbyRewardWait = StartTask(CheckLobbyRewardRemainTime());
}

Routine LobbyScene::CheckLobbyRewardRemainTime() {
    // Ends for good here; SetLobbyReward has to be called again once the phase is complete.
    if (!TutorialManager::IsPhaseComplete(kRewardFlyerPhase)) co_return;
    // A player who met no tutorial never had the wait set when the game started.
    if (DataManager::Instance().NextLobbyRewardUseTime == DateTime())
        DataManager::Instance().InitNextLobbyRewardUseTime();
    // A copy: a due time changed during the wait takes effect when SetLobbyReward starts the wait
    // anew.
    const DateTime due = DataManager::Instance().NextLobbyRewardUseTime;
    co_await Wait::Until([due] { return due < GameClock::Now(); });
    // The callback closes the circle, as it starts the wait for the next reward. OpenUfo opens the
    // same popup without it and so leaves the timer alone.
    if (Popup(_adRewardPopup)) _adRewardPopup->Open(Bind(this, &LobbyScene::SetLobbyReward));
}

} // namespace KVRT
