/*
 * Grants the goods of a box and then plays its opening, with icons flying to their counters. Open
 * loads the contents, has them granted and saved at once, and shows the popup if that succeeded;
 * all that follows is display. OpenSequence queues the icons, waits for the box to be released,
 * and starts the flight, whose landing closes the popup. Because the goods are granted before they
 * are seen, _isGoodsWaiting records that a flight is still owed, and Close or OnDestroy settles
 * it.
 */
#include "rewards/boxes/bonus_box_open_popup_ui.h"

#include "core/util/sound_manager_entry_extension.h"
#include "data/play_data/play_data_manager.h"
#include "data/play_data/trade.h"
#include "data/queries/bonus_box_utility.h"
#include "data/queries/language_utility.h"
#include "data/queries/shop_queries.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/routine/routine.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "tower/model/tower_manager.h"
#include "ui/goods/goods_get_manager.h"
#include "ui/popup/message_box_utility.h"
#include "ui/popup/tween_animation_utility.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/top_bar/material_bar_ui.h"
#include "ui/util/spine_utility.h"

namespace KVRT {
namespace {

// Row 9 of the product table comes with every lucky box.
constexpr int kLuckyBoxCompanion = 9;

// Relies on Material_1 to Material_4 standing next to each other in the enum; a value placed
// between them would count as a material.
bool IsMaterial(GoodsType type) {
    return type >= GoodsType::Material_1 && type <= GoodsType::Material_4;
}

// These make the top bar slide in when a lucky or reward box holds them; keys and items do not.
bool IsCurrency(GoodsType type) {
    return type == GoodsType::Gold || type == GoodsType::Ruby || type == GoodsType::Ticket;
}

// The totals in the order in which their icons fly.
template <class Tally, class Kind>
std::vector<std::pair<GoodsType, int>> Collect(const Tally& tally,
                                               std::initializer_list<std::pair<GoodsType, Kind>> map) {
    std::vector<std::pair<GoodsType, int>> totals;
    // Totals of zero are kept here and skipped later, in SetGoodsGet.
    for (const auto& [goods, kind] : map) totals.emplace_back(goods, tally.GetTotalReward(kind));
    return totals;
}

// Gift and reward boxes count in reward codes, whose values are the goods' own.
template <class Box>
std::vector<std::pair<GoodsType, int>> RewardTotals(const Box& box, std::initializer_list<GoodsType> goods) {
    std::vector<std::pair<GoodsType, int>> totals;
    for (const GoodsType type : goods) totals.emplace_back(type, box.GetTotalReward(static_cast<RewardType>(type)));
    return totals;
}

std::vector<std::pair<GoodsType, int>> TotalsOf(const BonusBoxInfo& box) {
    using enum GoodsType;
    // A goods type missing from this list gets no icon in the flight.
    return RewardTotals(box, {Ticket, Gold, Ruby, Material_1, Material_2, Material_3, Material_4});
}

std::vector<std::pair<GoodsType, int>> TotalsOf(const RewardBoxInfo& box) {
    using enum GoodsType;
    return RewardTotals(box, {Ticket, Gold, Ruby, Material_1, Material_2, Material_3, Material_4, GoldKey, TicketBoost,
                              BombRemovalItem, SlowdownItem, EnduranceItem, SuperRecoveryPotion});
}

std::vector<std::pair<GoodsType, int>> TotalsOf(const LuckyBoxInfo& box) {
    using enum ShopProductInfoType;
    // The first entry is spelled std::pair so that the compiler can deduce Kind; the bare braces
    // after it cannot provide it.
    return Collect(box, {std::pair{GoodsType::Gold, Gold},
                         {GoodsType::Ruby, Ruby},
                         {GoodsType::Ticket, ShopProductInfoType::Ticket},
                         {GoodsType::Material_1, Material_1},
                         {GoodsType::Material_2, Material_2},
                         {GoodsType::Material_3, Material_3},
                         {GoodsType::GoldKey, BoxOpenKey},
                         {GoodsType::TicketBoost, TicketBust},
                         {GoodsType::BombRemovalItem, BombRemovalItem},
                         {GoodsType::SlowdownItem, SlowdownItem},
                         {GoodsType::EnduranceItem, EnduranceItem},
                         {GoodsType::SuperRecoveryPotion, SuperRecoveryPotion}});
}

} // namespace

void BonusBoxOpenPopupUI::Open(BoxType boxType, Action<> onCloseCallback, int luckyBoxIndex, bool isNotificationReward,
                               bool isDouble, int keys) {
    AddPopUpIInterface();
    _onCloseCallback = std::move(onCloseCallback);
    // Must come before the fields below are set, since it resets _boxType and the flags. It leaves
    // _onCloseCallback alone, which is why that can be stored earlier.
    Init();
    _boxType = boxType;
    _isNotificationReward = isNotificationReward;
    _isDouble = isDouble;
    // Has to come before Grant, which passes the box filled here to the lobby.
    DateSetting(luckyBoxIndex);
    // Nothing is shown of a box that could not be paid for.
    if (Grant(keys) != PlayDataResult::Success) {
        RemovePopUpIInterface();
        // The popup was never shown, so the callback runs at once with no closing transition, and
        // _isOpen stays as it was.
        std::exchange(_onCloseCallback, {})();
        if (keys > 0) {
            MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription(ShortageTextKey(Currency::GoldKey)));
        }
        return;
    }

    // Granted now and shown later: a close before the goods fly still flies them.
    _isGoodsWaiting = true;
    _isGoodsSet = false;
    _isOpen = true;
    SetActive(true);
    _transition.Open(_mainUIGroup, _bgImage, _bgAlphaMaxValue, Bind(this, [](BonusBoxOpenPopupUI& self) {
                         self._sequence = self.StartTask(self.OpenSequence());
                     }));
}

void BonusBoxOpenPopupUI::Init() {
    // The previous opening may have left a sequence or a fade running. _fadeDone is dropped too,
    // or OnFrame would run the old fade's close on the new opening.
    _sequence.Stop();
    _fade.Kill();
    _fade = {};
    _fadeDone = {};
    _closeBtnObject->SetActive(false);
    _isValidClose = false;
    _boxIconGroup._groupObject->SetActive(false);
    _materialBoxIcon._groupObject->SetActive(false);
    _centerBonusBoxCountText->SetText("");
    _centerBonusBoxCountPlate->SetActive(false);
    _currentBoxInfo.reset();
    _currentLuckyBoxInfo.reset();
    _currentrewardBoxInfo.reset();
    HideMaterialBar();
    _boxSpine->SetActive(false);
    _centerFade->SetAlpha(1);
    _boxType = BoxType::None;
    _isNotificationReward = _isDouble = _oneTimeSkipCheck = _boxTouchWait = false;
}

void BonusBoxOpenPopupUI::DateSetting(int luckyBoxIndex) {
    if (_boxType == BoxType::BonusBox) {
        // The progress moves on when the goods are granted, in the same save, so that no box is lost half open.
        _currentBoxInfo.emplace(BonusBoxUtility::GetCurrentGiftConfig());
    } else if (_boxType == BoxType::RewardBox) {
        // With an empty RewardBoxDic the optional stays empty; Grant then reports success and
        // OpenSequence takes its road for an empty box.
        for (const auto& [kind, count] : TowerManager::Instance().RewardBoxDic) {
            if (!_currentrewardBoxInfo) _currentrewardBoxInfo.emplace();
            _currentrewardBoxInfo->AddBox(kind, _isDouble ? SaturatingSum(count, count) : count);
        }
        if (_currentrewardBoxInfo) _currentrewardBoxInfo->isActive = true;
    } else if (_boxType == BoxType::LuckyBox) {
        // For a luckyBoxIndex of 12, rows 12 and 9 are looked up. A missing row is skipped, so one
        // of them is enough to make a box, and with neither the optional stays empty.
        for (const int index : {luckyBoxIndex, kLuckyBoxCompanion}) {
            const auto* row = ShopProductInfoUtility::GetShopProductInfoData(index);
            if (!row) continue;
            if (!_currentLuckyBoxInfo) _currentLuckyBoxInfo.emplace();
            _currentLuckyBoxInfo->isActive = true;
            _currentLuckyBoxInfo->AddLuckyBox(row->Index);
        }
    }
}

Routine BonusBoxOpenPopupUI::OpenSequence() {
    co_await Wait::Frame();
    _centerFade->SetAlpha(1);
    SpineUtility::SetAnimationSkin(_boxSpine, BoxSkin(_boxType));
    _boxSpine->SetToSetupPose();
    _boxSpine->SetActive(true);

    if (_boxType == BoxType::BonusBox) {
        _boxIconGroup._valueText->SetText(LanguageUtility::GetDescriptionFormat("BOX_COUNT_FORMAT", 1));
        // The dereference relies on DateSetting, which fills _currentBoxInfo for every BonusBox.
        // Both flags are true, so both bars appear whatever the totals are.
        co_await OpenOneBox(TotalsOf(*_currentBoxInfo), true, true);
    } else if (_boxType == BoxType::LuckyBox && _currentLuckyBoxInfo) {
        const int count = int(_currentLuckyBoxInfo->boxList.size());
        if (count > 0) _centerBonusBoxCountText->SetText(std::to_string(count));
        _centerBonusBoxCountPlate->SetActive(count > 0);
        co_await OpenOneBox(TotalsOf(*_currentLuckyBoxInfo), false, false);
    } else if (_boxType == BoxType::RewardBox && _currentrewardBoxInfo) {
        co_await OpenOneBox(TotalsOf(*_currentrewardBoxInfo), false, false);
    } else {
        // An empty box has nothing to show: the popup goes as it came.
        co_await Wait::Seconds(0.5f);
        Close();
        co_return;
    }
    // Reached once the flight has started; from here ClosePopUp obeys a conditional request too.
    _isValidClose = true;
}

Routine BonusBoxOpenPopupUI::OpenOneBox(Totals totals, bool showMaterials, bool slideTopBar) {
    // The icons are queued before the wait, so a close during it finds _isGoodsSet true and does
    // not queue them twice.
    SetGoodsGet(totals);
    SpineUtility::SetAnimation(_boxSpine, 0, "idle", true);
    SpineUtility::SetAnimation(_boxSpine, 0, "open", false, {.complete = Bind(this, &BonusBoxOpenPopupUI::OnOpened)});
    _boxTouchWait = true;
    SoundManagerEntryExtension::Play(FXSound::BonusBox_Open);
    // OnClickBonusBox clears the flag and so lets the sequence go on to the flight.
    co_await Wait::Until([this] { return !_boxTouchWait; });
    _boxTouchWait = true;

    if (_boxType == BoxType::BonusBox) {
        _boxIconGroup._groupObject->SetActive(true);
    } else {
        for (const auto& [type, amount] : totals) {
            // The flags can be raised here but not lowered. Gold 500 with Material_2 at 3 raises
            // both; a GoldKey total of 1 alone raises neither.
            showMaterials |= IsMaterial(type) && amount > 0;
            slideTopBar |= IsCurrency(type) && amount > 0;
        }
    }
    const auto topBar = CommonTopUIPopup::Instance();
    if (showMaterials && topBar) {
        topBar->MaterialBarUI->Init();
        topBar->MaterialBarUI->SetActive(true);
    }
    if (slideTopBar && topBar) topBar->AppearTopUI(false);
    // Cleared before the flight starts, so a later Close or OnDestroy does not settle the same
    // goods again.
    _isGoodsWaiting = false;
    GoodsGetManager::Instance()->StartGoodsGetAnimation(0, Bind(this, &BonusBoxOpenPopupUI::OnGoodsLanded));
}

void BonusBoxOpenPopupUI::SetGoodsGet(const Totals& totals) {
    _isGoodsSet = true;
    const auto goods = GoodsGetManager::Instance();
    const Vec3 from = _boxSpine->GetNode().Position();
    for (const auto& [type, amount] : totals) {
        // The totals list every type asked for, also those the box does not hold.
        if (amount <= 0) continue;
        // A boost is a length of time, shown as one icon.
        goods->SetGoodsGetAnimation(type, from, type == GoodsType::TicketBoost ? 1 : amount, true, true, false);
    }
}

// Init empties all three and DateSetting fills at most the one for _boxType, so the order of the
// tests does not matter.
BonusBoxOpenPopupUI::Totals BonusBoxOpenPopupUI::WaitingTotals() const {
    if (_currentBoxInfo) return TotalsOf(*_currentBoxInfo);
    if (_currentLuckyBoxInfo) return TotalsOf(*_currentLuckyBoxInfo);
    if (_currentrewardBoxInfo) return TotalsOf(*_currentrewardBoxInfo);
    return {};
}

// Closed before the box was tapped: its goods, granted as it opened, still fly from it to their counters, or they
// would come from nowhere.
bool BonusBoxOpenPopupUI::FlyWaitingGoods() {
    const auto goods = GoodsGetManager::Instance();
    // The manager is tested first, so the flag is not used up when there is nothing to fly the
    // goods with. False tells Close to hide the material bar itself.
    if (!goods || !std::exchange(_isGoodsWaiting, false)) return false;
    const Totals totals = WaitingTotals();
    if (!_isGoodsSet) SetGoodsGet(totals);
    if (const auto topBar = CommonTopUIPopup::Instance()) {
        topBar->AppearTopUI(false);
        const bool materials =
            std::ranges::any_of(totals, [](const auto& total) { return IsMaterial(total.first) && total.second > 0; });
        if (materials) {
            topBar->MaterialBarUI->Init();
            topBar->MaterialBarUI->SetActive(true);
        }
    }
    // OnGoodsLanded would return early on the closed popup and leave the material bar showing, so
    // the landing calls HideMaterialBar directly.
    goods->StartGoodsGetAnimation(0, Bind(this, &BonusBoxOpenPopupUI::HideMaterialBar));
    return true;
}

// Gone with the game: the counters are brought to the goods without their flight.
void BonusBoxOpenPopupUI::DropWaitingGoods() {
    if (!std::exchange(_isGoodsWaiting, false)) return;
    std::vector<GoodsType> granted;
    // Types are passed on even when their amount is zero.
    for (const auto& [type, amount] : WaitingTotals()) granted.push_back(type);
    if (const auto goods = GoodsGetManager::Instance()) goods->DropGoodsGetAnimation(granted);
}

PlayDataResult BonusBoxOpenPopupUI::Grant(int keys) {
    LobbyPlayDataProc& lobby = PlayDataManager::LobbyProc();
    if (_boxType == BoxType::BonusBox && _currentBoxInfo) {
        _currentBoxInfo->isActive = false;
        return lobby.LobbyBonusBoxOpen(&*_currentBoxInfo, keys);
    }
    if (_boxType == BoxType::LuckyBox && _currentLuckyBoxInfo) {
        return lobby.LobbyLuckyBoxOpen(&*_currentLuckyBoxInfo, _isNotificationReward);
    }
    if (_boxType == BoxType::RewardBox && _currentrewardBoxInfo)
        return lobby.LobbyRewardBoxOpen(&*_currentrewardBoxInfo);
    // A lucky or reward box without contents costs and grants nothing, and counts as success so
    // that the popup still opens and closes by itself.
    return PlayDataResult::Success;
}

void BonusBoxOpenPopupUI::OnGoodsLanded() {
    if (!_isOpen) return;
    // After a tap the centre has already been given its fade, so the popup closes directly;
    // otherwise the fade comes first and the close follows in its callback.
    if (_oneTimeSkipCheck) {
        HideMaterialBar();
        return Close();
    }
    FadeCentre(1, 0, Bind(this, [](BonusBoxOpenPopupUI& self) {
                   self._centerFade->SetAlpha(0);
                   self.HideMaterialBar();
                   self.Close();
               }));
}

void BonusBoxOpenPopupUI::OnClickBonusBox() {
    // One tap counts for each opening; Init makes the next one possible.
    if (!_isOpen || std::exchange(_oneTimeSkipCheck, true)) return;
    _boxTouchWait = false;
    FadeCentre(1, 0);
}

void BonusBoxOpenPopupUI::FadeCentre(float from, float to, Action<> done) {
    Tween::KillAllOf(_centerFade);
    // Kept so that EndFade can set the exact end alpha even when the tween did not reach it.
    _fadeTo = to;
    // A tap's fade must not drop the close that the landing's fade owes.
    if (done) _fadeDone = std::move(done);
    _fade = Tween::Alpha(_centerFade, from, to, _boxFadeTime).OnComplete(Bind(this, &BonusBoxOpenPopupUI::EndFade));
}

void BonusBoxOpenPopupUI::EndFade() {
    _fade = {};
    _centerFade->SetAlpha(_fadeTo);
    // Taken out before it runs, so OnFrame does not find it and run it a second time.
    if (auto done = std::exchange(_fadeDone, {})) done();
}

void BonusBoxOpenPopupUI::OnFrame() {
    _transition.Settle();
    // Catches a fade that is gone without its completion having run: the action it owed, such as
    // closing the popup, is carried out here.
    if (_fadeDone && !_fade) EndFade();
}

void BonusBoxOpenPopupUI::HideMaterialBar() {
    if (const auto topBar = CommonTopUIPopup::Instance()) topBar->MaterialBarUI->SetActive(false);
}

// Until the flight has started, a request that is not unconditional is refused.
void BonusBoxOpenPopupUI::ClosePopUp(bool isUnconditional) {
    if (isUnconditional || _isValidClose) Close();
}

void BonusBoxOpenPopupUI::Close() {
    if (!std::exchange(_isOpen, false)) return;
    // Stopped before the waiting goods are flown, or the sequence could go on and start a second
    // flight.
    _sequence.Stop();
    if (!FlyWaitingGoods()) HideMaterialBar();
    RemovePopUpIInterface();
    // Runs before the closing transition, while the popup is still visible.
    std::exchange(_onCloseCallback, {})();
    _transition.Close(_mainUIGroup, _bgImage, _bgAlphaMaxValue, Bind(this, [](BonusBoxOpenPopupUI& self) {
                          // A popup opened again in the meantime must stay active.
                          if (!self._isOpen) self.SetActive(false);
                      }));
}

void BonusBoxOpenPopupUI::OnDestroy() {
    // Does nothing if the flight was already started, by the sequence or by Close.
    DropWaitingGoods();
}

} // namespace KVRT
