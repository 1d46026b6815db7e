/*
 * Runs the attendance calendar: opening it works out the current day and fills the cells, and one
 * claim pays that day's gift, single or doubled. Both take buttons end in Claim, which saves the
 * trade first, then stamps the day's cell, prepares the flying icons and closes the window once
 * the stamp has played. The flags set by Init and Claim let a gift be taken only once and hold off
 * outside close requests while a claim is being shown. Player data is the lasting state; the
 * popup's own fields are a copy taken at each opening.
 */
#include "rewards/boxes/daily_reward_popup.h"

#include "core/app/game_manager.h"
#include "core/scene/scene_controll_manager.h"
#include "core/util/sound_manager_entry_extension.h"
#include "data/play_data/play_data_manager.h"
#include "data/play_data/trade.h"
#include "data/queries/language_utility.h"
#include "data/queries/reward_queries.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "lobby/scene/lobby_scene.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "ui/goods/goods_get_manager.h"
#include "ui/popup/tween_animation_utility.h"
#include "ui/util/spine_utility.h"
#include "ui/widgets/common_button.h"

namespace KVRT {
namespace {

constexpr float kIconsCloseDelay = 0.25f;

bool IsKnownKind(int kind) {
    return kind >= int(RewardType::Gold) && kind <= int(RewardType::TicketBoost);
}

// Gold and tickets on the first background, rubies on the second, the rest on the third.
int BackgroundOf(int kind) {
    // The -1 for an unknown kind is outside every list, so At turns it into a null sprite.
    if (!IsKnownKind(kind)) return -1;
    if (kind == int(RewardType::Ruby)) return 1;
    return kind <= int(RewardType::Ticket) ? 0 : 2;
}

// Answers null for an index outside the list, so callers may pass a computed index unchecked: a
// kind of 0 gives kind - 1 = -1 and simply no sprite.
template <class T>
std::shared_ptr<T> At(const std::vector<std::shared_ptr<T>>& list, int index) {
    return index >= 0 && index < int(list.size()) ? list[index] : nullptr;
}

} // namespace

void DailyRewardItem::SetItem(int order, RewardState state, std::shared_ptr<Sprite> rewardSprite,
                              std::shared_ptr<Sprite> rewardBgSprite, int count) {
    // Both orders must be stored before SetStateUI, which compares them to find today's cell.
    _rewardOrder = order;
    _curDailyOrder = DataManager::PlayerInfo.DailyRewardOrder;
    SetStateUI(state);
    if (_orderTxt) _orderTxt->SetText(LanguageUtility::GetDescriptionFormat("DAILY_REWARD_DAY", order));
    if (_rewardImg) _rewardImg->SetSprite(std::move(rewardSprite));
    if (_rewardBgImg) _rewardBgImg->SetSprite(std::move(rewardBgSprite));
    if (_rewardCount) _rewardCount->SetText(LanguageUtility::GetDescriptionFormat("BOX_REWARD_COUNT", count));
}

// Only Get and Wait change what is shown; other states are just recorded. Today's cell is a Wait
// cell whose order matches the player's. With order 3 and the reward not yet taken, days 1 and 2
// are Get, day 3 is Wait with the highlight, and day 4 is Wait without it.
void DailyRewardItem::SetStateUI(RewardState state) {
    _curState = state;
    if (state == RewardState::Get) {
        _getStateObject->SetActive(true);
        _checkObj->SetActive(false);
        _todayRewardObj->SetActive(false);
    } else if (state == RewardState::Wait) {
        _getStateObject->SetActive(false);
        _checkObj->SetActive(false);
        const bool isToday = _rewardOrder == _curDailyOrder && !DataManager::PlayerInfo.IsGetDailyReward;
        _todayRewardObj->SetActive(isToday);
    }
}

// Plays the stamp over the cell without changing its recorded state; the cell becomes Get when the
// popup is next filled. Without a skeleton nothing changes.
void DailyRewardItem::SetGetAnimation() {
    if (!_checkSpine) return;
    _todayRewardObj->SetActive(false);
    _checkObj->SetActive(true);
    _checkSpine->Reset();
    SpineUtility::SetAnimation(_checkSpine, 0, "Intro", false,
                               {.spineEvent = Bind(this, &DailyRewardItem::OnCheckEvent)});
}

void DailyRewardItem::OnCheckEvent(const SkeletonEvent& event) {
    // The sound is tied to an event inside the animation, so it keeps time with the stamp.
    if (event.name == "Sound" && event.value == 1) SoundManagerEntryExtension::Play(FXSound::AttandenceCheck);
}

// Claim waits this long before it closes the window; without a skeleton the wait is 0.
float DailyRewardItem::GetAnimationTime() const {
    return _checkSpine ? SpineUtility::GetAnimationTime(_checkSpine, "Intro") : 0;
}

void DoubleDailyRewardButton::Init() {
    const PlayerInfoData& player = DataManager::PlayerInfo;
    button->SetInteractable(true);
    adIcon->SetActive(player.NeedsVideo());
    vipIcon->SetActive(!player.NeedsVideo());
}

void DoubleDailyRewardButton::Clicked() {
    if (!button->Interactable()) return;
    // Disabled before the handlers run, so a second tap cannot raise OnClick again. Init enables
    // it at the next opening.
    button->SetInteractable(false);
    OnClick();
}

void DailyRewardPopup::Open(Action<> onClosed) {
    _onClosed = std::move(onClosed);
    _isOpen = true;
    SetActive(true);
    AddPopUpIInterface();
    Init();
    TweenAnimationUtility::OpenPopUpTween(objMainUIGroup, _bgImage, _bgAlphaMaxValue);
}

// Refills the whole popup from player data at every opening, so nothing from an earlier claim
// lingers.
void DailyRewardPopup::Init() {
    PlayerInfoData& player = DataManager::PlayerInfo;
    // Kept for the whole opening, so Claim pays from the same VIP or normal columns that the cells
    // show.
    _isVip = player.IsVip();
    // A new reward is due: the taken mark is cleared and an order past the last day starts again
    // at 1. If the last day is 7, claiming it stores 8, which shows all seven cells as taken until
    // the next reward is due; only then does the calendar restart.
    if (player.IsVaildDailyRewardUse()) {
        player.SetGetDailyReward(false);
        if (player.DailyRewardOrder > DailyRewardUtility::GetDailyLastDay()) player.SetDailyRewardOrder(1);
        OffLineDataManager::Instance().SaveGameData();
    }

    _dailyBgImg->SetSprite(_isVip ? _vipBgSprite : _normalBgSprite);
    _titleTxtOutLine->SetColor(_isVip ? _titleTxtVipColor : _titleTxtNormalColor);

    _curDailyOrder = player.DailyRewardOrder;
    _dailyReward = DailyRewardUtility::GetDailyReward(_curDailyOrder);
    _isGetReward = player.IsGetDailyReward;
    _isValidClose = true;
    _oneTimeClick = _doubleReward = false;

    _btnImg->SetSprite(At(_btnSprite, _isGetReward ? 1 : 0));
    _btnTxtOutLine->SetColor(_isGetReward ? _btnTxtGrayColor : _btnTxtGreenColor);
    _closeBtn->SetActive(_isGetReward);
    // The glow stands behind the take button, which a VIP does not have: the double is theirs without a video.
    _spotLightBtnObj->SetActive(!_isGetReward && player.NeedsVideo());
    _takenTxt->GetNode().SetActive(_isGetReward);
    _normalRewardButton->SetInteractable(!_isGetReward);
    _normalRewardButton->GetNode().SetActive(player.NeedsVideo());

    _doubleRewardButton->Init();
    _doubleRewardButton->OnClick.Clear();
    // The popup is reused, so the old handler is cleared first; otherwise each opening would add
    // one more.
    _doubleRewardButton->OnClick.Add(Bind(this, &DailyRewardPopup::ClickedDoubleReward));
    // Must follow the button's own Init, which always enables it.
    if (_isGetReward) _doubleRewardButton->button->SetInteractable(false);

    const auto& rows = DailyRewardUtility::DailyRewardData();
    for (int i = 0; i < int(_rewardItems.size()); ++i) {
        const auto& cell = _rewardItems[i];
        // Cells count from 0 and table rows from 1. A cell without a row is hidden, so the prefab
        // may hold more cells than the table has days.
        const DailyRewardCSVData* found = rows.ByNumber(i + 1);
        cell->GetNode().SetActive(found != nullptr);
        if (!found) continue;
        const DailyRewardCSVData& row = *found;
        const int kind = _isVip ? row.VipRewardType : row.RewardType;
        const int count = _isVip ? row.VipCount : row.Count;
        const auto state =
            row.Index < _curDailyOrder ? DailyRewardItem::RewardState::Get : DailyRewardItem::RewardState::Wait;
        cell->SetItem(row.Index, state, At(_rewardSprites, kind - 1), At(_rewardBgSprite, BackgroundOf(kind)), count);
    }
}

void DailyRewardPopup::OnGetReward() {
    if (!_isOpen || _oneTimeClick || _isGetReward) return;
    Claim();
}

void DailyRewardPopup::ClickedDoubleReward() {
    if (!_isOpen || _oneTimeClick || _isGetReward) return;
    // A VIP's double is paid at once, with no video: it is their only way to take the gift.
    ADManager::Instance().ShowAdThen(ADManager::RewardAdType::DoubleDailyReward, Bind(this, [](DailyRewardPopup& self) {
                                         // The answer can come after a video, so the claim flags
                                         // are checked again: the day may have been taken
                                         // meanwhile.
                                         if (self._oneTimeClick || self._isGetReward) return;
                                         self._doubleReward = true;
                                         self.Claim();
                                     }));
}

// Takes the day's gift. Both callers have checked that it is still open; the flags set here turn
// down any later tap.
void DailyRewardPopup::Claim() {
    if (!_dailyReward) return;
    _oneTimeClick = true;
    // Holds off ClosePopUp while the gift is shown. Close does not look at this flag, so the
    // delayed call below still gets through.
    _isValidClose = false;
    _normalRewardButton->SetInteractable(false);
    _doubleRewardButton->button->SetInteractable(false);

    const int kind = _isVip ? _dailyReward->VipRewardType : _dailyReward->RewardType;
    const LOBBY code = IsKnownKind(kind) ? LobbyPlayDataProc::DailyRewardCode(RewardType(kind)) : LOBBY(0);
    const int base = _isVip ? _dailyReward->VipCount : _dailyReward->Count;
    // A doubled gift of 50 pays 100.
    const int amount = _doubleReward ? SaturatingSum(base, base) : base;

    const int day = _curDailyOrder;
    // The day and its goods are taken together at the tap, and saved: what follows only shows them. A kind that the
    // table does not know still takes the day.
    Trade trade(code != LOBBY(0) ? PlayDataCode(code) : PlayDataCode(LOBBY::CHANGE_OFFLINE_DATA));
    trade.Write([day] {
        PlayerInfoData& player = DataManager::PlayerInfo;
        // May pass the last day on purpose; Init brings it back to 1 when the next reward is due.
        player.SetDailyRewardOrder(day + 1);
        player.SetDailyRewardUseTime(GameClock::Now());
        player.SetGetDailyReward(true);
        player.ShareRewardCount = 0;
    });
    if (code != LOBBY(0)) trade.Give(RewardType(kind), amount);
    trade.Make();
    _isGetReward = true;
    if (const auto lobby = LobbyScene::Current()) lobby->CheckShareNotice();

    float delay = 0;
    for (const auto& cell : _rewardItems) {
        // Only the claimed day's cell is stamped, and its animation sets the delay. If no cell
        // matches, the window closes with a delay of 0.
        if (cell->RewardOrder() != _curDailyOrder) continue;
        cell->SetGetAnimation();
        delay = cell->GetAnimationTime();
    }
    // Icons fly to counters that have already changed: they count up as the icons land. The gift is paid, so the
    // window goes with the check mark and the icons fly over a lobby that already takes touches.
    const auto goods = GoodsGetManager::Instance();
    if (IsKnownKind(kind) && amount > 0) {
        goods->SetGoodsGetAnimation(GoodsType(kind), objMainUIGroup->Position(), amount, false, true, true);
        // Tells OnDestroy that icons are prepared but have not started to fly.
        _isGoodsWaiting = true;
    }
    Invoke(Bind(this,
                [day](DailyRewardPopup& self) {
                    // Cleared before the start, so a later OnDestroy does not drop icons that are
                    // already flying.
                    self._isGoodsWaiting = false;
                    GoodsGetManager::Instance()->StartGoodsGetAnimation(kIconsCloseDelay, {});
                    // The day was captured by value, so the log names the claimed day and not the
                    // player's advanced order.
                    AnalyticsManager::Instance().LogEvent(fmt::format("Attendance_Count_{}", day));
                    self.Close();
                }),
           delay);
}

// If the popup is destroyed during the stamp's delay, the prepared icons are dropped. The goods
// themselves were saved in Claim, so only their flight is lost.
void DailyRewardPopup::OnDestroy() {
    if (!std::exchange(_isGoodsWaiting, false)) return;
    if (const auto goods = GoodsGetManager::Instance()) goods->DropGoodsGetAnimation();
}

// A request during a claim is ignored, even an unconditional one; the claim closes the window
// itself.
void DailyRewardPopup::ClosePopUp(bool isUnconditional) {
    if (_isValidClose) Close();
}

void DailyRewardPopup::Close(bool isDelay) {
    // Clearing the flag as it is read makes a second call do nothing, so the popup is unregistered
    // and the closing tween started once per opening.
    if (!std::exchange(_isOpen, false)) return;
    RemovePopUpIInterface();
    TweenAnimationUtility::ClosePopUpTween(objMainUIGroup, _bgImage, _bgAlphaMaxValue,
                                           Bind(this, &DailyRewardPopup::OnClosed));
}

void DailyRewardPopup::OnClosed() {
    // Opened again while the closing tween ran: the window must stay visible and keep its new
    // callback.
    if (_isOpen) return;
    SetActive(false);
    // The callback is moved out before it runs, so one that opens this popup again can set a new
    // callback without it being wiped.
    std::exchange(_onClosed, {})();
}

} // namespace KVRT
