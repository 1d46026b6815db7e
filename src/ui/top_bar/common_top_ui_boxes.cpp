// The top bar's reward-box flows: which popup follows which, and the videos between them.
#include "data/queries/bonus_box_utility.h"
#include "data/state/data_manager.h"
#include "rewards/boxes/bonus_box_message_popup_ui.h"
#include "rewards/boxes/bonus_box_open_popup_ui.h"
#include "rewards/boxes/gift_box_popup_ui.h"
#include "ui/top_bar/common_top_ui_popup.h"

namespace KVRT {
namespace {

using Bar = CommonTopUIPopup;
using AdType = ADManager::RewardAdType;

constexpr auto kVideo = ADManager::AdFormat::REWARDED_VIDEO;

} // namespace

// A copy of the stored count, which goes stale when a box is opened; the flows that spend a
// collected box call this again afterwards.
void CommonTopUIPopup::CheckBonusBox() {
    _bonusBoxCount = DataManager::BonusBoxInfo.BoxesCollected;
}

void CommonTopUIPopup::OnOpenBonusBoxPop(AdType rewardType, Action<bool> complete, Action<> cancel, int freeBoxidx,
                                         bool isNotificationReward, const std::string&, Action<> onConfirm) {
    // One flow at a time: while `_oneTimeCheck` is set a new request is cancelled and the running
    // one goes on. The opening popup is tested here once, so the flows below use it without a
    // test.
    if (!_bonusBoxPopInstance || _oneTimeCheck) return cancel();
    CheckBonusBox();
    if (rewardType == AdType::None) return OpenLuckyBox(freeBoxidx, isNotificationReward, complete);
    // A flow that returns false has run no callback and set no flag, so the `cancel` at the end is
    // the only answer. One that returns true has taken the callbacks over and answers later.
    if (rewardType == AdType::NormalGiftBox && OpenGiftBox(complete, cancel)) return;
    if (rewardType == AdType::TowerRewardBox && OfferRewardBox(complete, cancel, onConfirm)) return;
    cancel();
}

bool CommonTopUIPopup::OpenGiftBox(Action<bool> complete, Action<> cancel) {
    if (!_giftBoxInstance || !BonusBoxUtility::SafeToUse()) return false;
    // The second flag also closes the way to the shop, through `CanReachShop`, for as long as the
    // flow lasts.
    _oneTimeCheck = _openBonusBoxMessagePop = true;

    // The count and the flags are settled before `complete` runs, so a callback that asks for
    // another box is not turned away.
    const Action<> opened = Bind(this, [complete](Bar& bar) {
        bar.CheckBonusBox();
        bar.EndBoxFlow();
        complete(true);
    });
    const auto collect = [complete, opened](Bar& bar, GiftBoxPopupUI::CollectMode mode) {
        if (mode == GiftBoxPopupUI::CollectMode::GoldKey) {
            // The price is read when the player chooses; should the popup be gone by then, one key
            // is charged.
            const int keys = bar._giftBoxInstance ? bar._giftBoxInstance->KeyPrice() : 1;
            bar._bonusBoxPopInstance->Open(BoxType::BonusBox, opened, 0, false, false, keys);
        } else {
            bar.PlayRewardAdVideo(AdType::NormalGiftBox, complete);
        }
    };
    const auto close = [cancel](Bar& bar) {
        bar.EndBoxFlow();
        cancel();
    };
    _giftBoxInstance->Open(Bind(this, collect), Bind(this, close));
    return true;
}

void CommonTopUIPopup::OpenLuckyBox(int freeBoxidx, bool isNotificationReward, Action<bool> complete) {
    const auto opened = [complete](Bar& bar) {
        bar._oneTimeCheck = false;
        complete(true);
    };
    _bonusBoxPopInstance->Open(BoxType::LuckyBox, Bind(this, opened), freeBoxidx, isNotificationReward);
}

// Offers the box with three ways out: open it as it is, close the offer, or open it doubled.
// `onConfirm` takes the box and runs just before the opening, in both the plain and the doubled
// case.
bool CommonTopUIPopup::OfferRewardBox(Action<bool> complete, Action<> cancel, Action<> onConfirm) {
    if (!_bonusBoxMsgPopInstance) return false;
    const auto confirm = [complete, onConfirm](Bar& bar) {
        onConfirm();
        bar.OpenRewardBox(false, complete);
    };
    const auto close = [cancel](Bar& bar) {
        bar._oneTimeCheck = false;
        cancel();
    };
    // The box is taken only once it opens, so a video that fails leaves it where it was.
    const auto doubled = [complete, onConfirm](Bar& bar) {
        // A player who needs no video gets the doubled box at once. For others `onConfirm` is
        // parked in the bar until the video's result arrives.
        if (!DataManager::PlayerInfo.NeedsVideo()) {
            onConfirm();
            bar.OpenRewardBox(true, complete);
        } else {
            bar._onConfirm = onConfirm;
            bar.PlayRewardAdVideo(AdType::TowerRewardBox, complete);
        }
    };
    _bonusBoxMsgPopInstance->Open(0, BoxType::RewardBox, Bind(this, confirm), Bind(this, close), Bind(this, doubled));
    return true;
}

void CommonTopUIPopup::OpenRewardBox(bool isDouble, Action<bool> complete) {
    // The offer stays up behind the box until it has been opened, and is closed only then.
    const auto opened = [complete](Bar& bar) {
        bar._bonusBoxMsgPopInstance->Close();
        bar.EndBoxFlow();
        complete(true);
    };
    _bonusBoxPopInstance->Open(BoxType::RewardBox, Bind(this, opened), 0, false, isDouble);
}

// Parks `complete` in the bar, because the outcome arrives later: a reward through the result
// queue that `OnFrame` reads, a failure through `fail`. There is one slot, so a new video replaces
// the callback of the one before.
void CommonTopUIPopup::PlayRewardAdVideo(AdType type, Action<bool> complete) {
    _complete = std::move(complete);
    const auto fail = [](Bar& bar) {
        ADManager::Instance().ShowErrorMsg(kVideo);
        // Dropping the parked confirm keeps the reward box untaken.
        bar._onConfirm = nullptr;
        bar.EndBoxFlow();
        // The slot is emptied before the call, so a callback that starts another video can fill it
        // again.
        std::exchange(bar._complete, nullptr)(false);
    };
    // With no video ready the same failure path runs at once, before this returns, so the caller
    // may get `false` during its own call.
    if (!ADManager::Instance().IsValidAd(kVideo)) return fail(*this);
    ADManager::Instance().ShowAd(kVideo, type, {}, _adResultQueue.Receiver(Bind(this, &Bar::EndBoxFlow)),
                                 Bind(this, fail), true);
}

void CommonTopUIPopup::OnFrame() {
    if (const auto result = PopAdResult()) PlayAdResultProc(*result);
}

void CommonTopUIPopup::PlayAdResultProc(ADManager::AdResutInfo result) {
    EndBoxFlow();
    // A video that earned nothing must not take the box, so the parked confirm is dropped.
    if (!result._rewardResult) {
        _onConfirm = nullptr;
        return;
    }
    // Moved out first, since the box opened below may lead to another video that needs the slot.
    const Action<bool> complete = std::exchange(_complete, nullptr);
    if (result._adType == AdType::TowerRewardBox) {
        // The box is taken now that the reward is certain, and then opened doubled.
        std::exchange(_onConfirm, nullptr)();
        OpenRewardBox(true, complete);
    } else if (result._adType == AdType::NormalGiftBox) {
        // The gift popup has stayed open through the video; it closes, and the count is read anew,
        // once the box has been opened.
        const auto opened = [complete](Bar& bar) {
            bar._giftBoxInstance->Close();
            bar.CheckBonusBox();
            complete(true);
        };
        _bonusBoxPopInstance->Open(BoxType::BonusBox, Bind(this, opened));
    }
}

// Both flags fall together, which lets the next box flow begin and the shop be reached again.
void CommonTopUIPopup::EndBoxFlow() {
    _oneTimeCheck = _openBonusBoxMessagePop = false;
}

} // namespace KVRT
