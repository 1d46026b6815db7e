/*
 * Runs the bar of goods counters at the top of the screen and owns the popups that several screens
 * share. The popups are built during `Init` and opened through the bar, which compares their
 * visibility with the last pass at each late frame and loads or releases their animation pictures
 * when it changes. The counters show balances less what is still flying towards them. A single
 * image serves both as an invisible touch blocker and as a visible backdrop, and the shop buttons
 * depend on scene, tutorial and box flow together.
 */
#include "ui/top_bar/common_top_ui_popup.h"

#include <array>
#include <set>

#include "core/app/game_manager.h"
#include "core/scene/popups.h"
#include "core/scene/scene_controll_manager.h"
#include "data/state/data_manager.h"
#include "engine/assets/assets.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/skeleton/skeleton_pictures.h"
#include "lobby/music/secret_music_popup.h"
#include "lobby/options/screen_shot_share_popup.h"
#include "lobby/scene/lobby_scroll_controller.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "rewards/boxes/bonus_box_message_popup_ui.h"
#include "rewards/boxes/bonus_box_open_popup_ui.h"
#include "rewards/boxes/gift_box_popup_ui.h"
#include "rewards/channel/yaro_static_manager.h"
#include "rewards/missions/mission_reward_list_popup.h"
#include "rewards/shop/shop_item_popup.h"
#include "tower/model/tower_manager.h"
#include "ui/effects/appear_disappear_move_object.h"
#include "ui/goods/goods_get_manager.h"
#include "ui/top_bar/ui_manager.h"
#include "ui/widgets/common_button.h"

namespace KVRT {
namespace {

constexpr int kShopTutorialPhase = 10;
constexpr float kShopJumpSeconds = 0.2f;

} // namespace

void CommonTopUIPopup::Init() {
    _canvas->SetSorting(SortingLayer::Top, _canvas->SortingOrder());
    _openBonusBoxMessagePop = false;
    // Noted before the bar is sent away on the next line; `RestingPosition` measures from it, so
    // reading it later would give the hidden place.
    _slidInPosition = _appearObject->GetNode().AnchoredPosition();
    DisappearTopUI();
    CreateSharedPopups();
    UpdateUI();
    YaroStaticManager::YaroChangeGemEvent.Add(Bind(this, &CommonTopUIPopup::UpdateUI));
}

// Built at once and kept from scene to scene: screens ask `HasShop` and `HasBoxes` before they offer either.
void CommonTopUIPopup::CreateSharedPopups() {
    // A popup added here also needs an entry in `KeepClosedPopupsPicturesAsFiles` and a higher
    // `kSharedPopups`, or its pictures are never looked after.
    const Ref<Node> parent = UIManager::Instance().UIParentTransform();
    Popups::Keep(_shopItemPopInstance, _shopItemPopupPrefab, parent);
    Popups::Keep(_bonusBoxMsgPopInstance, _bonusBoxMsgPopPrefab, parent);
    Popups::Keep(_bonusBoxPopInstance, _bonusBoxPopPrefab, parent);
    Popups::Keep(_giftBoxInstance, _giftBoxPrefab, parent);
    Popups::Keep(_missionRewardPopInstance, _missionRewardPopupPrefab, parent);
    Popups::Keep(_screenShotShareInstance, _screenShotSharePopupPrefab, parent);
    Popups::Keep(_secretMusicPopInstance, _secretMusicPopupPrefab, parent);
}

void CommonTopUIPopup::OnLateFrame() {
    KeepClosedPopupsPicturesAsFiles();
}

namespace {

template <typename Popup>
Ref<Node> NodeOf(const Popup& popup) {
    // A popup that was not built gives an empty reference, which the caller counts as not shown.
    return popup ? Ref<Node>(popup->GetNode()) : Ref<Node>();
}

} // namespace

void CommonTopUIPopup::KeepClosedPopupsPicturesAsFiles() {
    // Asked at every frame, also in a song: nothing here takes memory until a popup opens or closes.
    const std::array<Ref<Node>, kSharedPopups> popups{
        NodeOf(_shopItemPopInstance),   NodeOf(_bonusBoxMsgPopInstance),   NodeOf(_bonusBoxPopInstance),
        NodeOf(_giftBoxInstance),       NodeOf(_missionRewardPopInstance), NodeOf(_screenShotShareInstance),
        NodeOf(_secretMusicPopInstance)};
    // Positions in `shown` match those in `popups` and in the stored array from the last pass, so
    // the order of the list must stay the same from frame to frame.
    std::array<bool, kSharedPopups> shown{};
    for (std::size_t i = 0; i < popups.size(); ++i) shown[i] = popups[i] && popups[i]->IsActive();
    // Nothing is stored before the first pass, which therefore treats each built popup as changed
    // and releases the pictures of those that start out closed.
    const bool first = !_sharedPopupsShown;
    if (!first && shown == *_sharedPopupsShown) return;
    // Two popups may show one animation: the gift box's and the box that opens.
    std::set<std::shared_ptr<Texture>> drawn;
    // Gathered from all open popups, changed or not, before anything is released. If the gift box
    // closes while the opening box still draws the same picture, it stays; it goes when the
    // opening box closes too.
    for (std::size_t i = 0; i < popups.size(); ++i) {
        if (shown[i]) drawn.merge(SkeletonPictures(*popups[i]));
    }
    for (std::size_t i = 0; i < popups.size(); ++i) {
        if (!popups[i] || (!first && shown[i] == (*_sharedPopupsShown)[i])) continue;
        if (shown[i]) {
            // A box that shows a few frames on, as the gift box's does, is decoded meanwhile and sent by the frame that
            // shows it: sent at once, its atlas took 5 ms of the opening frame, which drew none of it.
            for (const auto& spine : popups[i]->GetAllInChildren<SkeletonGraphic>(Search::All)) {
                // A skeleton may have no data yet, and then has no pictures to fetch.
                if (!spine->Data()) continue;
                for (const auto& picture : spine->Data()->Pictures()) {
                    if (spine->GetNode().IsActive()) {
                        Assets::SendSoon(picture);
                    } else {
                        Assets::DecodeNext(picture);
                    }
                }
            }
            continue;
        }
        for (const auto& picture : SkeletonPictures(*popups[i])) {
            if (!drawn.contains(picture)) picture->KeepOnlyTheSource();
        }
    }
    // Stored last, since the loop above still compares with the previous state.
    _sharedPopupsShown = shown;
}

// Without `IsUpdate` the counters keep their old figures, but the buttons are checked either way,
// because the scene or the tutorial may have moved on since the bar was last shown.
void CommonTopUIPopup::AppearTopUI(bool IsUpdate) {
    SetActive(true);
    if (IsUpdate) UpdateUI();
    CheckButtonEvent();
    _appearObject->AppearAction();
}

void CommonTopUIPopup::DisappearTopUI() {
    _appearObject->DisAppear(false);
}

// Less what flying icons have still to bring, which they add as they land.
void CommonTopUIPopup::UpdateUI() {
    // With a balance of 500 and 120 gold still in flight the counter shows 380, and the landing
    // icons bring it up to 500. Without a manager nothing is held back. The three counters are
    // used untested, so they must be wired.
    const auto goods = GoodsGetManager::Instance();
    for (const GoodsType type : {GoodsType::Gold, GoodsType::Ticket, GoodsType::Ruby}) {
        CounterOf(type)->ShowBalance(goods ? goods->StillToLand(type) : 0);
    }
    CheckBonusBox();
}

void CommonTopUIPopup::SetBlockImg(bool flag) {
    _isBlocked = flag;
    // A block alone must not darken the screen, so the shared image is made transparent; under a
    // backdrop its shade is left as it is.
    if (!_isBackdropShown) _bgImage->SetAlpha(0);
    RefreshCover();
}

void CommonTopUIPopup::SetBackdrop(bool shown) {
    // Only a change from shown to hidden clears the shade. Running tweens are killed first, or the
    // next step of a fade would write its alpha over the 0. Showing sets no shade here.
    if (std::exchange(_isBackdropShown, shown) && !shown) {
        Tween::KillAllOf(_bgImage);
        _bgImage->SetAlpha(0);
    }
    RefreshCover();
}

void CommonTopUIPopup::RefreshCover() {
    // Either reason keeps the cover up: lifting the block under a backdrop changes nothing until
    // the backdrop goes too. While covered, the bar's own touch group lets touches through.
    const bool covered = _isBlocked || _isBackdropShown;
    _bgImage->SetActive(covered);
    _touchGroup->SetBlocksRaycasts(!covered);
}

// Worked out each time, because the window may change its shape.
Vec3 CommonTopUIPopup::RestingPosition(const GoodsCounter& counter) const {
    // Adds the rest of the slide to where the icon is now, scaled to world units. With the bar 120
    // above its place and a world scale of 0.5, the result lies 60 below the icon's present
    // position; once the bar is in, nothing is added.
    const Node& slider = _appearObject->GetNode();
    const Vec2 wayIn = (_slidInPosition - slider.AnchoredPosition()) * slider.WorldScale();
    return counter.IconPosition() + Vec3(wayIn, 0);
}

Ref<GoodsCounter> CommonTopUIPopup::CounterOf(GoodsType type) const {
    switch (type) {
        case GoodsType::Gold: return _myGlod;
        case GoodsType::Ticket: return _myTicket;
        case GoodsType::Ruby: return _myRuby;
        case GoodsType::Material_1: return _myMaterial_1;
        case GoodsType::Material_2: return _myMaterial_2;
        case GoodsType::Material_3: return _myMaterial_3;
        case GoodsType::Material_4: return _myMaterial_4;
        case GoodsType::GoldenTicket: return _goldenTicket;
        // Goods without a counter give an empty reference, so a caller with an arbitrary type must
        // test the result.
        default: return {};
    }
}

bool CommonTopUIPopup::CanReachShop() const {
    // Without a scene controller the player counts as not playing; the lobby's pager must exist in
    // any case.
    const bool isPlaying = GameManager::SceneCtr && GameManager::SceneCtr->CurrentScene() == SceneType::Ingame;
    return !_openBonusBoxMessagePop && LobbyScrollController::Instance() && !isPlaying;
}

void CommonTopUIPopup::CheckButtonEvent() {
    // A game without the shop's popup, or a player not yet shown the shop, has nothing for these buttons to lead to.
    const bool shown = HasShop() && CanReachShop() && TutorialManager::IsPhaseComplete(kShopTutorialPhase);
    // The buttons keep this state until the next check, so `OnOpenShopPopup` tests the conditions
    // again when it is called.
    _goldButton->SetActive(shown);
    _rubyButton->SetActive(shown);
}

void CommonTopUIPopup::OnOpenShopPopup(ShopLocationType shopType) {
    // This test must come first: it also proves that the lobby's pager exists, which is used below
    // without a test.
    if (!CanReachShop() || TowerManager::Instance().IsBuildTower) return;
    if (TutorialManager::AnyTutorialPlaying()) return;
    if (!TutorialManager::IsPhaseComplete(kShopTutorialPhase)) return;

    const auto pager = LobbyScrollController::Instance();
    // Tells the pager whether it is on another page, as opposed to already at the shop.
    const bool isElsewhere = pager->CurScrollType() != LobbyScrollType::Shop;
    pager->OnClickMoveContent(LobbyScrollType::Shop, shopType, isElsewhere, kShopJumpSeconds);
}

void CommonTopUIPopup::OpenShopDetailPop(int shopIdx, int musicIndex, int collectionIndex, ShopSource source,
                                         Action<bool> onComplete) {
    // Without the popup nothing happens and `onComplete` does not run, so a caller must not wait
    // for it. The same goes for the callbacks of the share and secret music popups below.
    if (_shopItemPopInstance) _shopItemPopInstance->Open(shopIdx, musicIndex, collectionIndex, source, onComplete);
}

void CommonTopUIPopup::OnOpenMissionRewardPop(const std::string& title) {
    if (_missionRewardPopInstance) _missionRewardPopInstance->Open(title);
}

void CommonTopUIPopup::OpenSharePop(Ref<Canvas> canvas, Action<> onClosed) {
    if (_screenShotShareInstance) _screenShotShareInstance->Open(canvas, std::move(onClosed));
}

void CommonTopUIPopup::OpenSecretMusicPop(int musicIdx, SecretMusicPopType type, Action<bool> onClosed) {
    if (_secretMusicPopInstance) _secretMusicPopInstance->Open(musicIdx, type, std::move(onClosed));
}

} // namespace KVRT
