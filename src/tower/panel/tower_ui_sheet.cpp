// The sheet's opening, the choice of a style, and the install and swap roads.
#include <fmt/format.h>

#include "core/app/game_manager.h"
#include "data/play_data/play_data_manager.h"
#include "data/play_data/trade.h"
#include "data/queries/language_utility.h"
#include "data/queries/tower_queries.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/canvas/image.h"
#include "lobby/scene/lobby_scroll_controller.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "services/device/network_reachability_state.h"
#include "tower/model/tower_manager.h"
#include "tower/panel/interior_select_scroll.h"
#include "tower/panel/tower_ui.h"
#include "tower/panel/tower_view_link.h"
#include "tower/view/tower_interior_item.h"
#include "ui/effects/appear_disappear_move_object.h"
#include "ui/goods/goods_get_manager.h"
#include "ui/popup/instance_message_utility.h"
#include "ui/popup/message_box_utility.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/widgets/common_text.h"

namespace KVRT {
namespace {

using AdFormat = ADManager::AdFormat;
using RewardAdType = ADManager::RewardAdType;

// Slides a group to a side and then calls `done`, also when it is already there or on its way.
void SlideTo(const Ref<AppearDisappearMoveObject>& group, bool appear, Action<> done) {
    if (!group) return done();
    // A slide under way is ended first, so that IsAppear below tells the side the group has come
    // to rest on. When it already is the wanted side, done runs before SlideTo returns, so a
    // caller must have its state ready by then.
    if (group->IsAction()) group->FinishSlide();
    if (group->IsAppear() == appear) return done();
    if (appear) {
        group->AppearAction(AppearDisappearMoveObject::kDefaultTime, 0, std::move(done));
    } else {
        group->DisAppearAction(AppearDisappearMoveObject::kDefaultTime, 0, std::move(done));
    }
}

void SetText(const Ref<CommonText>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void Show(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

// CreatType names the one style that a video must unlock: 1 gates TypeA, 2 gates TypeB, and
// another value gates neither. OnBatchItem uses this to choose between buying directly and playing
// a video first.
bool IsAdGated(const TowerInteriorInfoCSVData& data, TowerInteriorType type) {
    return (data.CreatType == 1 && type == TowerInteriorType::TypeA) ||
           (data.CreatType == 2 && type == TowerInteriorType::TypeB);
}

// The confirm action of the message in OnRubiesShort. It holds no panel, which may have gone while
// the message was open, and it closes the sheet and its preview before it opens the shop.
void OpenRubyShop() {
    if (const auto panel = TowerUI::Instance()) panel->Init(false);
    TowerViewLink::DestroyPreview();
    if (const auto bar = CommonTopUIPopup::Instance()) bar->OnOpenShopPopup(ShopLocationType::RubyShop);
}

void SaveGame() {
    OffLineDataManager::Instance().SaveGameData();
}

} // namespace

// The entry to the sheet for a single slot: copies the slot's place and styles into the panel and
// calls ShowSheet. It refuses while a sheet is open or a road runs, since the roads and the sheet
// share these fields.
void TowerUI::SetSelectGroup(const TowerInteriorInfoCSVData& data, int flooridx, TowerInteriorType itemType,
                             TowerUIType uiType, bool isFree, TowerInteriorType selectType) {
    if (_isRoadRunning || IsSheetOpen()) return;
    Show(_largyBgGroup, false);
    Show(_normalBgGroup, false);
    // A blank row stands for a slot that has none.
    if (data.Index == 0) return;
    // Keeps the address of the caller's row, not a copy, so the row must outlive the sheet.
    _data = &data;
    _curSelectFloor = flooridx;
    _curSelectTowerIndex = data.TowerIndex;
    _curSelectOrder = data.Order;
    _oriType = _selectType = itemType;
    _curUiType = uiType;
    _isFreeSwap = isFree;
    // A plan bought in the shop, or run out, since the last refresh picks the buttons too.
    ReadVipStatus();
    // A free swap opens on the style the caller asks for. A paid one ignores it, and ShowSheet
    // picks the other style instead.
    if (uiType == TowerUIType::Swap && isFree) _selectType = selectType;
    ShowSheet();
}

// Fills the groups for the kind of sheet, then slides the progress panel out and the sheet in;
// OnSheetIn runs last. The slides are chained, so the sheet does not come in before the panel has
// left.
void TowerUI::ShowSheet() {
    if (!_data || _curUiType == TowerUIType::None) return;
    switch (_curUiType) {
        case TowerUIType::Immediate: {
            if (!_immediateImg) break;
            Show(_normalBgGroup, true);
            _immediateImg->SetSprite(TowerManager::Instance().InteriorIcon(
                _data->TowerIndex, TowerInteriorEtcInfoUtility::GetSpriteName(_data->Index, _selectType)));
            if (!SetTimer()) {
                TowerViewLink::DestroyPreview();
                return Init(false);
            }
            Show(_selectImmediateGroup, true);
            SetRecipeInfo(_data->Index, false);
            // The tutorial's first build is finished free, and only that way.
            const bool isTutorial = IsBuildTutorial();
            Show(_tutorialBuildGroup, isTutorial);
            Show(_vipSubBuildGroup, DataManager::PlayerInfo.IsVIPSubscriber && !isTutorial);
            TowerViewLink::PreviewTowerInteriorItem(_curSelectOrder, _curSelectTowerIndex, _curSelectFloor, _selectType,
                                                    TowerUIType::Immediate);
            Show(_hideBG, true);
            Show(_immediateGroup, !isTutorial);
            Show(_tooltipGroup, true);
            SetText(_batchTitle_normal, LanguageUtility::GetDescriptionFormat("LOBBY_OBJ_IMMEDIATELY_SETTING_TITLE",
                                                                              GetItemName(_selectType)));
            SetText(_description, LanguageUtility::GetDescription("LOBBY_OBJ_IMMEDIATELY_SETTING_TIP"));
            if (_batchStateImg_normal) _batchStateImg_normal->SetSprite(_immediateSprite);
            break;
        }
        case TowerUIType::Swap: {
            // A paid swap opens on the style the slot does not have: TypeA opens on TypeB, and
            // anything else on TypeA. The buttons are thus enabled from the start, as
            // ShowSwapButtons wants a style other than _oriType.
            if (!_isFreeSwap) {
                _selectType =
                    _oriType == TowerInteriorType::TypeA ? TowerInteriorType::TypeB : TowerInteriorType::TypeA;
            }
            Show(_largyBgGroup, true);
            for (const auto& count : _needSwapCount)
                SetText(count, std::to_string(TowerManager::Instance().SwapRuby()));
            if (_interiorSelectScrollController) {
                _interiorSelectScrollController->LoadData(*_data, TowerUIType::Swap, _isFreeSwap, _selectType);
            }
            SelectUI(_selectType, false, true);
            Show(_selectItemGroup, true);
            Show(_swapGroup, true);
            Show(_tooltipGroup, true);
            if (_batchStateImg_largy) _batchStateImg_largy->SetSprite(_swapStateSprite);
            break;
        }
        case TowerUIType::Making: {
            Show(_largyBgGroup, true);
            if (_interiorSelectScrollController) {
                _interiorSelectScrollController->LoadData(*_data, TowerUIType::Making, false, TowerInteriorType::None);
            }
            SelectUI(_selectType, false, true);
            Show(_selectItemGroup, true);
            if (_batchCurrecyImg) _batchCurrecyImg->SetSprite(_ticketSprite);
            Show(_batchProgressObj, true);
            Show(_tooltipGroup, true);
            SetRecipeInfo(_data->Index, false);
            if (_batchStateImg_largy) _batchStateImg_largy->SetSprite(_makingStateSprite);
            break;
        }
        case TowerUIType::None: break;
    }
    if (const auto tutorial = TutorialManager::Instance()) tutorial->SetTouchEnabled(false, 3);
    SlideTo(_progressUI, false, Bind(this, [](TowerUI& self) {
                // Closed while the panel slid away, which refused to turn back: the panel returns, not the sheet,
                // once this slide has ended (a slide takes no other order until then).
                if (self._curUiType == TowerUIType::None) {
                    self.Invoke(Bind(&self, [](TowerUI& panel) { SlideTo(panel._progressUI, true, {}); }), 0);
                    return;
                }
                SlideTo(self._selectBatchUI, true, Bind(&self, &TowerUI::OnSheetIn));
            }));
}

// The modes are set when the sheet has come in, not at the tap. OnClickAdVideoPlay takes from them
// which video to play, so a tap during the slide finds none set by this sheet. If the sheet was
// closed during its slide, _curUiType is None and neither mode is set.
void TowerUI::OnSheetIn() {
    if (const auto tutorial = TutorialManager::Instance()) tutorial->SetTouchEnabled(true, 0);
    auto& tower = TowerManager::Instance();
    if (_curUiType == TowerUIType::Immediate) tower.IsImmediateMode = true;
    if (_curUiType == TowerUIType::Swap) tower.IsSwapMode = true;
}

std::string TowerUI::GetItemName(TowerInteriorType type) const {
    if (!_data) return {};
    const auto* style = TowerInteriorEtcInfoUtility::GetInteriorEtcDataByType(_data->TowerIndex, _data->Index, type);
    return style ? TowerInteriorEtcInfoUtility::DisplayName(*style) : std::string();
}

// Shows one style in the open sheet. isComplete tells an available style from a locked one: in a
// Swap or Making sheet an available style returns from within the switch, and a locked one breaks
// out to the lock texts at the end. isAdType matters to a Making sheet alone, where it chooses the
// button group.
void TowerUI::SelectUI(TowerInteriorType type, bool isAdType, bool isComplete) {
    if (_isRoadRunning) return;
    Show(_hideBG, true);
    _selectType = type;
    _isComplete = isComplete;
    switch (_curUiType) {
        case TowerUIType::Immediate:
            TowerViewLink::PreviewTowerInteriorItem(_curSelectOrder, _curSelectTowerIndex, _curSelectFloor, type,
                                                    TowerUIType::Immediate);
            SetText(_batchTitle_normal,
                    LanguageUtility::GetDescriptionFormat("LOBBY_OBJ_IMMEDIATELY_SETTING_TITLE", GetItemName(type)));
            return;
        case TowerUIType::Swap:
            if (isComplete) {
                ShowSwapButtons(type != _oriType);
                SetText(_batchTitle_largy,
                        LanguageUtility::GetDescriptionFormat("LOBBY_OBJ_CHANGE_TITLE", GetItemName(type)));
                SetText(_description, LanguageUtility::GetDescription("LOBBY_OBJ_CHANGE_TIP"));
                TowerViewLink::SwapStartTowerInteriorItem(_curSelectOrder, _curSelectTowerIndex, _curSelectFloor, type);
                return;
            }
            // A locked style loses all four groups, whatever the player's status, so there is no
            // button left to buy it with.
            for (const auto& group : {_freeSwapGroup, _vipSubSwapGroup, _vipSwapGroup, _normalSwapGroup}) {
                Show(group, false);
            }
            break;
        case TowerUIType::Making:
            if (isComplete) {
                Show(_batchGroup, !isAdType);
                Show(_batchAdGroup, isAdType);
                SetText(_batchTitle_largy,
                        LanguageUtility::GetDescriptionFormat("LOBBY_OBJ_SETTING_TITLE", GetItemName(type)));
                SetText(_description, LanguageUtility::GetDescription("LOBBY_OBJ_READY_TIP"));
                TowerViewLink::PreviewTowerInteriorItem(_curSelectOrder, _curSelectTowerIndex, _curSelectFloor, type,
                                                        TowerUIType::Making);
                return;
            }
            Show(_batchGroup, false);
            Show(_batchAdGroup, false);
            break;
        case TowerUIType::None: return;
    }
    SetText(_batchTitle_largy, LanguageUtility::GetDescriptionFormat("LOBBY_OBJ_LOCK_TITLE", GetItemName(type)));
    SetText(_description, LanguageUtility::GetDescription("LOBBY_OBJ_LOCK_SPECIAL_TIP"));
}

// The button group of the player's status, enabled only for a style that differs from the slot's.
bool TowerUI::IsSwapTutorial() {
    constexpr int kSwapTutorialPhase = 10;
    const auto tutorial = TutorialManager::Instance();
    return tutorial && tutorial->IsTutorialPlay() && tutorial->GetCurPhase() == kSwapTutorialPhase;
}

// Exactly one group is shown, the first that fits in this order: free, _isVipSub, _isVip, normal.
// With both _isVipSub and _isVip set, only _vipSubSwapGroup appears. isEnabled picks the able or
// the disabled face inside the groups.
void TowerUI::ShowSwapButtons(bool isEnabled) {
    struct Group {
        Ref<Node> group, able, disable;
        bool shown;
    };
    // The tutorial's first change of style is free.
    const bool isFree = _isFreeSwap || IsSwapTutorial();
    for (const Group& entry : {Group{_freeSwapGroup, _freeAbleObj, _freeDisableObj, isFree},
                               Group{_vipSubSwapGroup, _vipSubSwapActive, _vipSubSwapDisabled, !isFree && _isVipSub},
                               Group{_vipSwapGroup, _vipableObj, _vipdisableObj, !isFree && !_isVipSub && _isVip},
                               Group{_normalSwapGroup, _ableObj, _disableObj, !isFree && !_isVipSub && !_isVip}}) {
        Show(entry.group, entry.shown);
        Show(entry.able, isEnabled);
        Show(entry.disable, !isEnabled);
    }
}

// Maps 1 to TypeA and 2 to TypeB. Another number selects None, which OnBatchItem, OnSwapItem and
// OnSwapItemTutorial refuse.
void TowerUI::OnSelectType(int select) {
    const TowerInteriorType type = select == 1   ? TowerInteriorType::TypeA
                                   : select == 2 ? TowerInteriorType::TypeB
                                                 : TowerInteriorType::None;
    SelectUI(type, false, true);
}

// Closing depends on the sheet: a swap has to be ended in the view too, and a floor sheet has to
// give up the building state. Nothing closes while a road runs, because the road still works on
// the panel and resets it at its end.
void TowerUI::OnClickCloseSheet() {
    if (_isRoadRunning) return;
    if (_curUiType == TowerUIType::Swap) return OnCloseSwap();
    if (_curUiType == TowerUIType::Immediate) return OnClose();
    TowerViewLink::DestroyPreview();
    if (_isFloorSheet) {
        auto& tower = TowerManager::Instance();
        tower.IsBuildTower = false;
        if (const auto pager = LobbyScrollController::Instance()) pager->ScrollRectEnable(true);
    }
    Init(false);
}

// The install road.

void TowerUI::OnClickInstallBtn() {
    const auto& tower = TowerManager::Instance();
    if (tower.TochItem || tower.IsSwapMode || IsSheetOpen() || _isRoadRunning) return;
    _eventType = EventType::CreateInterior;
    _data = tower.GetInteriorData();
    if (!_data) return;
    SetSelectGroup(*_data, tower.CurFloorIndex, TowerInteriorType::TypeA, TowerUIType::Making, false,
                   TowerInteriorType::TypeA);
}

void TowerUI::OnCreateItem() {
    auto& tower = TowerManager::Instance();
    if (_isRoadRunning) return;
    // Only once every object stands: a building one still has its own sheet to finish it.
    if (!tower.GetInteriorData()) {
        if (tower.IsBatchCompleteTower() && !TowerInfoUtility::IsEndTower()) SetSelectFloorGroup();
        return;
    }
    SetSelectGroup(*tower.GetInteriorData(), tower.CurFloorIndex, TowerInteriorType::TypeA, TowerUIType::Making, false,
                   TowerInteriorType::TypeA);
}

// The guard goes up before the choice of road, so a quick second tap is dropped. A style without a
// gate goes straight to MakeResult; a gated one asks for a video.
void TowerUI::OnBatchItem() {
    if (_playBtnOneTimePushCheck || _isRoadRunning || _selectType == TowerInteriorType::None || !_data) return;
    _playBtnOneTimePushCheck = true;
    if (!IsAdGated(*_data, _selectType)) return MakeResult();

    // Cleared before the checks, so that the message for no network or no video leaves the button
    // ready to be pressed again.
    ClearGuard();
    if (GameManager::NetworkState && !GameManager::NetworkState->IsOnline()) {
        MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription("OFFLINE_MSG_02"));
        return;
    }
    if (!ADManager::Instance().IsValidAd(AdFormat::REWARDED_VIDEO)) {
        ADManager::Instance().ShowErrorMsg(AdFormat::REWARDED_VIDEO);
        return;
    }
    PlayRewardAdVideo(RewardAdType::CreateInterior);
}

// Checks the sheet again, because it may have closed since the tap. From here the order is trade,
// close the sheet, fly the tickets, then show the object in OnTicketsLanded.
void TowerUI::MakeResult() {
    if (!_data || _curUiType != TowerUIType::Making) return ClearGuard();
    const int price = _isClone ? _data->CloneCost : _data->Cost;
    const SlotTarget target{_curSelectTowerIndex, _curSelectFloor, _curSelectOrder, _selectType};
    // The object is recorded with its tickets, at the tap: the flight shows what is saved. The balance is read now,
    // for the button may have been pressed with the tickets that a video then did not bring.
    Trade build(LOBBY::CREATE_USE_TICKET);
    // Write and Pay go into one trade, so Make decides over the record and the price together. On
    // failure the sheet stays open with its guard cleared and input released, and the player reads
    // which currency is short.
    build
        .Write(
            [target] { TowerManager::Instance().RecordBuild(target.tower, target.floor, target.order, target.type); })
        .Pay(Currency::Ticket, price);
    if (build.Make() != PlayDataResult::Success) {
        ClearGuard();
        ReleaseInput();
        InstanceMessageUtility::SetInstanceMessage(LanguageUtility::GetDescription(ShortageTextKey(Currency::Ticket)));
        return;
    }
    // Starts at the full price and is counted down by CreateAction, so it must be set before the
    // flight.
    _eventValue = price;
    // Both ends of the flight are taken while the sheet is still up; Init closes it before the
    // tickets start.
    const Vec2 from = _batchCurrecyImg ? Vec2(_batchCurrecyImg->GetNode().Position()) : Vec2{0, 0};
    const auto item = TowerViewLink::BatchTarget(target.type);
    // The object is bought: the sheet that offered it goes now, and the panel shows what comes next while the
    // tickets fly, rather than a sheet whose title and price no longer hold.
    Init(false);
    _isRoadRunning = true;
    const auto goods = GoodsGetManager::Instance();
    if (!goods) return OnTicketsLanded(target);
    // The previewed object fades in as each ticket lands on it.
    goods->SetGoodsUseAnimation(
        GoodsType::Ticket, GoodsUseType::CREATE_ITEM, from, item ? Vec2(item->GetNode().Position()) : Vec2{0, 0}, price,
        false, false, false, Bind(this, &TowerUI::CreateAction),
        item ? GoodsUseEndCallBack(Bind(item, &TowerInteriorItem::CreateEvent)) : GoodsUseEndCallBack{});
    // Also when the lobby goes meanwhile, the view shows what was bought. The object is saved already, so a tap while
    // the tickets fly lands them at once and is not lost: it goes on to the button it was meant for.
    goods->StartGoodsUseAnimation(
        0,
        [target] {
            if (const auto panel = TowerUI::Instance()) return panel->OnTicketsLanded(target);
            TowerViewLink::CreateTowerInteriorItem(target.order, target.type, {});
        },
        true);
}

// Counts first and draws after, so the sum stays right even without an image. With a price of 10
// and a ticket worth 1 landing, _eventValue goes from 10 to 9, the text reads 9/10 and the fill is
// 0.9.
void TowerUI::CreateAction(int goodsValue, int maxValue) {
    _eventValue -= goodsValue;
    if (!_batchProgressImg) return;
    if (_completeSprite.size() > 1) _batchProgressImg->SetSprite(_completeSprite[1]);
    _batchProgressImg->SetFillAmount(maxValue == 0 ? 0.f : float(_eventValue) / float(maxValue));
    SetText(_batchCreateProgressTxt, fmt::format("{}/{}", _eventValue, maxValue));
}

void TowerUI::OnTicketsLanded(SlotTarget target) {
    TowerViewLink::DestroyPreview();
    TowerViewLink::CreateTowerInteriorItem(target.order, target.type, [] {
        // Asked before the panel is looked up, so the tutorial is checked even when the panel has
        // gone.
        if (const auto tutorial = TutorialManager::Instance()) tutorial->CheckTutorial(CheckType::Lobby);
        const auto panel = TowerUI::Instance();
        if (!panel) return;
        panel->_isRoadRunning = false;
        panel->Init(true);
    });
}

// The swap roads.

void TowerUI::OnSwapItem() {
    // The style the slot already has is refused, so no rubies go on a swap that changes nothing.
    // The balance check below spares a trade that would fail; the trade in StartSwap has the last
    // word.
    if (_selectType == TowerInteriorType::None || _selectType == _oriType || _isRoadRunning) return;
    const int price = TowerManager::Instance().SwapRuby();
    if (DataManager::PlayerInfo.Ruby() < price) return OnRubiesShort();
    StartSwap({_curSelectTowerIndex, _curSelectFloor, _curSelectOrder, _selectType}, true);
}

// Shared by the ruby finish and the swaps. It undoes what the tap set up, showing _hideBG again
// because OnImmdiateItem has hidden it, and the sheet stays open behind the message.
void TowerUI::OnRubiesShort() {
    ClearGuard();
    ReleaseInput();
    Show(_hideBG, true);
    MessageBoxUtility::MessageBoxConfirmCancel(LanguageUtility::GetDescription("宝石不足，前往获取"), &OpenRubyShop);
}

// Works out from the tower's modes which video is wanted. A swap needs a changed style, and the
// immediate mode wins if both are set; with neither, nothing happens.
void TowerUI::OnClickAdVideoPlay() {
    if (_isRoadRunning || _playBtnOneTimePushCheck) return;
    const auto& tower = TowerManager::Instance();
    RewardAdType type = RewardAdType::None;
    if (tower.IsSwapMode && _selectType != _oriType) type = RewardAdType::SwapItem;
    if (tower.IsImmediateMode) type = RewardAdType::ImmdiateItem;
    if (type == RewardAdType::None) return;
    if (!ADManager::Instance().IsValidAd(AdFormat::REWARDED_VIDEO)) {
        return ADManager::Instance().ShowErrorMsg(AdFormat::REWARDED_VIDEO);
    }
    // Raised after the check for a video, so the error message leaves the button usable.
    _playBtnOneTimePushCheck = true;
    PlayRewardAdVideo(type);
}

// The video stands in for the price, so the swap is free. If the sheet has closed or another road
// runs by then, only the guard is cleared.
void TowerUI::SwapByAd() {
    ClearGuard();
    if (_curUiType != TowerUIType::Swap || _isRoadRunning) return;
    StartSwap({_curSelectTowerIndex, _curSelectFloor, _curSelectOrder, _selectType}, false);
}

void TowerUI::OnSwapItemTutorial() {
    if (_selectType == TowerInteriorType::None || _selectType == _oriType || _isRoadRunning) return;
    const SlotTarget target{_curSelectTowerIndex, _curSelectFloor, _curSelectOrder, _selectType};
    // The flag covers the two slides. It is lowered right before StartSwap, which raises it again
    // once its trade has succeeded, so a refused trade leaves the panel open to taps.
    _isRoadRunning = true;
    SlideTo(_selectBatchUI, false, {});
    SlideTo(_progressUI, true, Bind(this, [target](TowerUI& self) {
                self._isRoadRunning = false;
                self.StartSwap(target, false);
            }));
}

// The new style is recorded with its price at the tap, the balance read then; the rubies' flight and the view's swap
// show it.
void TowerUI::StartSwap(SlotTarget target, bool isPaid) {
    // A price of 0 still goes through Pay and Make, so free and paid swaps share one path for the
    // record and the mission count.
    const int price = isPaid ? TowerManager::Instance().SwapRuby() : 0;
    // A free swap has no price to announce.
    std::optional<Trade> swapTrade;
    if (isPaid) {
        swapTrade.emplace(LOBBY::SWAP_USE_RUBY);
    } else {
        swapTrade.emplace();
    }
    Trade& trade = *swapTrade;
    trade
        .Write([target] {
            DataManager::PlayerInfo.TowerInteriorInfo.SetSelectType(target.tower, target.floor, target.order,
                                                                    target.type);
            DataManager::MissionInfo.AddChangeObjectCount();
        })
        .Pay(Currency::Ruby, price);
    // The flag is raised below this line, so a refusal does not lock the panel.
    if (trade.Make() != PlayDataResult::Success) return OnRubiesShort();
    _isRoadRunning = true;
    const auto swap = [target] {
        TowerViewLink::DestroyPreview();
        // The panel is looked up after the save, because the view may call back when the panel has
        // gone; target is held by copy for the same reason.
        TowerViewLink::SwapTowerInteriorItem(target.order, target.tower, target.floor, target.type, [target] {
            SaveGame();
            const auto panel = TowerUI::Instance();
            if (!panel) return;
            panel->_isRoadRunning = false;
            if (panel->_hideBG) panel->_hideBG->SetActive(false);
            // Also lowers IsSwapMode, which would otherwise keep OnClickInstallBtn refusing.
            TowerViewLink::SwapEndTowerInteriorItem(target.tower, target.floor);
            panel->Init(true);
        });
    };
    const auto goods = GoodsGetManager::Instance();
    const auto bar = CommonTopUIPopup::Instance();
    if (!isPaid || !goods || !bar) return swap();
    goods->SetGoodsUseAnimation(GoodsType::Ruby, GoodsUseType::CREATE_ITEM, Vec2(bar->RubyPos()),
                                TowerViewLink::PreviewTarget(), price, false, false, false);
    goods->StartGoodsUseAnimation(0, swap);
}

// The counterpart of SwapStartTowerInteriorItem: the swap is ended in the view and IsSwapMode
// lowered before the panel is reset. The record was not touched, so nothing is saved.
void TowerUI::OnCloseSwap() {
    if (_isRoadRunning || _curUiType != TowerUIType::Swap) return;
    TowerViewLink::SwapEndTowerInteriorItem(_curSelectTowerIndex, _curSelectFloor);
    Init(false);
}

// Called by OnClickCloseSheet and by the countdown at zero. The check on the sheet's kind keeps a
// late call from closing a sheet of another kind.
void TowerUI::OnClose() {
    if (_isRoadRunning || _curUiType != TowerUIType::Immediate) return;
    TowerViewLink::DestroyPreview();
    Init(false);
}

} // namespace KVRT
