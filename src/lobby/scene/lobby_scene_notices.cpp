/*
 * Decides what the lobby shows around its main buttons: the badges, bonus box, secret song,
 * roulette, free gift, crown tooltip, play service menu and song preview. The setters read the
 * player's data afresh, so they are called again after a change. Those of the roulette and the
 * free gift also start a countdown that calls its setter again when the time is up, and raise a
 * flag that an intro routine later consumes. _oneTimeCheck keeps one popup or tooltip from opening
 * while another holds it.
 */
#include <algorithm>

#include "core/tasks/common_utility.h"
#include "core/tasks/wait_second.h"
#include "core/util/date_time_extension.h"
#include "data/queries/bonus_box_utility.h"
#include "data/queries/key_value_info_utility.h"
#include "data/queries/language_utility.h"
#include "data/queries/music_queries.h"
#include "data/queries/notification_queries.h"
#include "data/queries/shop_queries.h"
#include "data/queries/tower_queries.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/base/random.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "gamemode/sound/sound_manager.h"
#include "lobby/options/screen_shot_share_popup.h"
#include "lobby/popups/floating_feature_intro_popup.h"
#include "lobby/scene/lobby_scene.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "rewards/boxes/roulette_popup.h"
#include "services/analytics/analytics_manager.h"
#include "services/config/config_records.h"
#include "services/config/config_utility.h"
#include "services/device/game_service_manager.h"
#include "tower/model/tower_manager.h"
#include "tower/panel/tower_ui.h"
#include "tower/view/tower_item_controller.h"
#include "ui/effects/appear_disappear_move_object.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/util/floating_button_visiblitiy_utility.h"
#include "ui/util/speech_box.h"
#include "ui/util/spine_utility.h"

namespace KVRT {
namespace {

using RewardAdType = ADManager::RewardAdType;

// In seconds. The fade in and the wait start together, so of the 2 seconds the tooltip stands at
// full strength for about 1.9.
constexpr float kTooltipFadeIn = 0.1f, kTooltipFadeOut = 0.2f, kTooltipSeconds = 2;
constexpr int kBonusBoxPhase = 16, kFreeGiftPhase = 11, kShopShortcutPhase = 10;
constexpr int kPreviewSong = 18;
constexpr float kMusicFade = 0.5f;

// Shows the graphic with that animation looping on track 0, or hides it and stops it.
void ShowLooping(const Ref<SkeletonGraphic>& graphic, bool shown, std::string_view animation = "Idle") {
    if (!graphic) return;
    graphic->GetNode().SetActive(shown);
    if (shown) {
        SpineUtility::SetAnimation(graphic, 0, animation, true);
    } else {
        SpineUtility::StopAnimation(graphic);
    }
}

Ref<Node> NodeOf(const auto& piece) {
    return NodeArg(piece).node;
}

// A player whom no tutorial has met has had every button since the first song, so none is new to them.
bool IsUntutored(int phase) {
    // True when TutorialManager counts the phase as done although the player's own record does
    // not.
    return TutorialManager::IsPhaseComplete(phase) &&
           !DataManager::PlayerInfo.TutorialInfo.IsTutorialPhaseComplete(phase);
}

void SetText(const Ref<Text>& text, std::string value) {
    if (text) text->SetText(value);
}

} // namespace

// -- The bonus box -------------------------------------------------------------------------------------------------

void LobbyScene::CheckHaveGoldKey() {
    const auto& player = DataManager::PlayerInfo;
    // A VIP counts as holding a key even with GoldKey at 0.
    _haveGoldKey = player.GoldKey > 0 || player.IsVip();
}

// Sets every piece to a plain unlocked box first, then returns as soon as a case is settled, so
// nothing from the last call shows through. With 5 boxes required, 0 gives "0/5" and the Off loop,
// 3 gives "3/5" and On, and 5 or more gives the full text and the Full loops.
void LobbyScene::CheckBonusBox() {
    CheckHaveGoldKey();
    _bonusBoxCount = DataManager::BonusBoxInfo.BoxesCollected;
    const auto* gift = BonusBoxUtility::GetCurrentGiftConfig();
    // Without a gift the method returns before this 0 is compared; otherwise a count of 0 or more
    // would pass for a full box.
    const int required = gift ? gift->requiredBoxes : 0;
    const bool unlocked = TutorialManager::IsPhaseComplete(kBonusBoxPhase);

    CommonUtility::SetActive(_bonusBoxLock, false);
    CommonUtility::SetActive(_bonusBoxFullSpine, false);
    CommonUtility::SetActive(_bonusBoxSpine, true);
    CommonUtility::SetActive(_goldKeySpine, _haveGoldKey && unlocked && _bonusBoxCount > 0);
    SetText(_bonusBoxText, "");
    if (!gift) return;
    if (!unlocked) {
        CommonUtility::SetActive(_bonusBoxLock, true);
        CommonUtility::SetActive(_bonusBoxSpine, false);
        return;
    }
    if (_goldKeySpine && _goldKeySpine->GetNode().IsActiveSelf()) {
        SpineUtility::SetAnimation(_goldKeySpine, 0, "Idle", true);
    }
    const std::string progress = fmt::format("{0}/{1}", _bonusBoxCount, required);
    if (_bonusBoxCount <= 0) {
        if (_bonusBoxOutline) _bonusBoxOutline->SetColor(_zeroColor);
        SetText(_bonusBoxText, progress);
        SpineUtility::SetAnimation(_bonusBoxSpine, 0, "Off", true);
        return;
    }
    if (_bonusBoxOutline) _bonusBoxOutline->SetColor(_normalColor);
    if (_bonusBoxCount < required) {
        SetText(_bonusBoxText, progress);
        SpineUtility::SetAnimation(_bonusBoxSpine, 1, "On", true, {.isTrack = true});
        return;
    }
    SetText(_bonusBoxText, LanguageUtility::GetDescription("BONUSBOX_FULL"));
    CommonUtility::SetActive(_bonusBoxFullSpine, true);
    SpineUtility::SetAnimation(_bonusBoxSpine, 1, "Full", true, {.isTrack = true});
    SpineUtility::SetAnimation(_bonusBoxFullSpine, 1, "Full", true, {.isTrack = true});
}

void LobbyScene::OnOpenBonusBoxPop(RewardAdType rewardType) {
    // Any other type is dropped before the lock is touched. The missing top bar is tested before
    // the lock too, as there would be no popup to give it back.
    if (rewardType != RewardAdType::NormalGiftBox && rewardType != RewardAdType::MaterialBox) return;
    const auto topBar = CommonTopUIPopup::Instance();
    if (!topBar || std::exchange(_oneTimeCheck, true)) return;
    const auto release = Bind(this, [](LobbyScene& self) { self._oneTimeCheck = false; });
    const auto complete = Bind(this, [](LobbyScene& self, bool opened) {
        self._oneTimeCheck = false;
        // A popup closed without opening the box changed no count, so the box is redrawn only
        // after an opening.
        if (opened) self.CheckBonusBox();
    });
    topBar->OnOpenBonusBoxPop(rewardType, complete, release);
}

// -- Badges --------------------------------------------------------------------------------------------------------

void LobbyScene::CheckLuckBox() {
    ShowLooping(_luckyBoxNotice, DataManager::PlayerInfo.IsValidFreeItem());
}

void LobbyScene::SetShopInduceSpine() {
    CommonUtility::SetActive(_shopInduceSpine, false);
    // Asks the player's own record, not TutorialManager::IsPhaseComplete; the two can differ, as
    // IsUntutored shows.
    if (!DataManager::PlayerInfo.TutorialInfo.GetOrAddTutorialInfo(kShopShortcutPhase).IsComplete) {
        CommonUtility::SetActive(_shopShortcut, false);
        return;
    }
    CommonUtility::SetActive(_shopShortcut, true);
    // While a tutorial plays, _shopData keeps what it held before.
    if (!TutorialManager::AnyTutorialPlaying()) _shopData = ShopInfoUtility::GetShopInduceData();
}

void LobbyScene::SetCollectionNotice() {
    const auto& player = DataManager::PlayerInfo;
    ShowLooping(_collectionNotice, player.RecipeInfo.IsNotice() || player.SpecialTowerInteriorInfo.IsNotice());
}

void LobbyScene::CheckDahshBoardNotice() {
    const auto& player = DataManager::PlayerInfo;
    const auto& tower = TowerManager::Instance();
    // A reward to take, or an object built and waiting for its tap, which may stand on a floor out of the view: the
    // checklist opens on that floor, and its row places the object. The build lesson finishes its object itself.
    // One pass over the slots, as it runs every second: a tower of many floors has many of them.
    const bool isBuildLesson = TowerUI::IsBuildTutorial();
    // Stops at the first slot that qualifies. During the build lesson a slot waiting for its tap
    // does not count, but a reward to take still does.
    const bool waiting = std::ranges::any_of(player.TowerInteriorInfo.TowerInteriorInfoList(), [&](const auto& slot) {
        return GameData::TowerInteriorInfoData::HasRewardToTake(slot) ||
               (!isBuildLesson && tower.IsWaitingForTap(slot));
    });
    // Asked again every second: a badge already shown keeps its beat.
    if (_dashBoardNotice && _dashBoardNotice->GetNode().IsActiveSelf() == waiting) return;
    // Reached on a change of state, or with no badge at all, which ShowLooping ignores.
    ShowLooping(_dashBoardNotice, waiting);
}

// A build ends on its own time, also on a floor out of the view, whose slot counts nothing.
Routine LobbyScene::WatchBuilds() {
    for (;;) {
        // Waits before it looks, so the first check comes a second after the start. The loop has
        // no end of its own and runs until its task is stopped.
        co_await Wait::RealSeconds(1);
        CheckDahshBoardNotice();
    }
}

void LobbyScene::CheckShareNotice() {
    const int limit = KeyValueInfoUtility::GetValue<int>("SNS_SHARE_REWARD_LIMIT");
    // With a limit of 3 the badge shows at 0, 1 and 2 rewards and goes out at 3.
    ShowLooping(_shareNotice, DataManager::PlayerInfo.ShareRewardCount < limit);
}

// Also the callback at the end of GrantDoubleGold's coin animation, so the group follows the flag
// as it stands after the claim.
void LobbyScene::CheckGoldBonus() {
    const auto& player = DataManager::PlayerInfo;
    CommonUtility::SetActive(_goldBonusGroup, player.IsGetDoubleGold);
    SetText(_goldBonusText, fmt::format("+{}", player.DoubleGold));
}

// -- The secret song -----------------------------------------------------------------------------------------------

void LobbyScene::SetSecretMusicNotice() {
    // The test also fills _musicInfos, the list the tap and the ad reward take their song from, so
    // the notice and the song on offer come from the same pass.
    const bool shown = IsValidScecretMusicNotice();
    CommonUtility::SetActive(_secretMusicGroup, shown);
    if (shown) SpineUtility::SetAnimation(_secretMusicSpine, 0, "Idle", true);
}

// Offered only once every normal song of the towers has been played and the tower's next step is out of reach.
bool LobbyScene::IsValidScecretMusicNotice() {
    _musicInfos.clear();
    auto& player = DataManager::PlayerInfo;
    const auto& towers = TowerManager::Instance();
    if (const auto* slot = towers.GetInteriorData()) {
        const auto* floor = player.TowerInfo.GetTowerInfo(towers.CurTowerIndex, towers.CurFloorIndex);
        // A cloned floor has its own price. Holding exactly the price is enough to build: 3
        // tickets at a cost of 3 hide the notice, 2 let the search go on.
        const int price = floor && floor->IsClone ? slot->CloneCost : slot->Cost;
        if (player.Ticket() >= price) return false;
    } else if (const auto view = TowerItemController::Instance()) {
        // With no slot left to build, the next step is the next floor, paid in gold. It holds the
        // notice back only if this floor is done, another one exists and the gold covers it.
        const bool floorDone =
            view->IsLastCreateInteriorItem() || view->IsBatchCompleteTower(towers.CurTowerIndex, towers.CurFloorIndex);
        if (floorDone && !TowerInfoUtility::IsEndTower() && player.Gold() >= towers.GetNextFloorCost()) return false;
    }
    for (const auto& floor : player.TowerInfo.TowerInfoList()) {
        for (const MusicGroupCSVData* group : MusicGroupInfoUtility::MusicGroupInfoTableData()) {
            if (group->Index != floor.Index || !group->Use) continue;
            for (const int index : group->MusicIndex) {
                const auto* song = MusicInfoUtility::GetMusicInfoData(index);
                if (!song || !song->Use) continue;
                const auto* record = player.MusicInfo.GetMusicInfo(index);
                // One normal song without a play settles it for all floors, so the search ends
                // here.
                if (song->OptionType == 1 && (!record || !record->IsPlay)) return false;
                // A secret song without a record has not been used yet and counts as available. If
                // song 12 has no record and song 13 has RemainAdCount 0, only 12 is added. The
                // first song added is the one offered, so the order of floors, groups and indexes
                // decides.
                if (song->OptionType == 2 && (!record || record->RemainAdCount > 0)) _musicInfos.push_back(song);
            }
        }
    }
    return !_musicInfos.empty();
}

// -- The roulette --------------------------------------------------------------------------------------------------

void LobbyScene::SetRouletteState() {
    const auto* config = ConfigUtility::Get<RouletteConfig>();
    if (!config) {
        CommonUtility::SetActive(_rouletteGroup, false);
        return;
    }
    const auto& player = DataManager::PlayerInfo;
    const bool shown = config->IsFeatureEnabled() && !player.PXO;
    const bool seen = FloatingButtonVisiblitiyUtility::IsRouletteVisibleLastTime();
    // Lowered on every pass and raised again only for a wheel that can be used now, so no intro
    // stays pending for one that is switched off or still waiting.
    _showRouletteIntroPop = false;
    CommonUtility::SetActive(_rouletteGroup, shown);
    if (shown) {
        SetText(_rouletteTime, "");
        if (!player.IsValidRouletUse()) {
            CommonUtility::SetActive(_rouletteGroup, false);
            // The old countdown is stopped before a new one starts, so two never write the same
            // text. The new one calls this method again once the wheel is ready, which is what
            // brings the button back. On an inactive node no task starts, and the state then stays
            // as it is until the next call.
            _rouletteCountdown.Stop();
            if (GetNode().IsActive()) _rouletteCountdown = StartTask(CheckRouletteUseRemainTime());
            SpineUtility::SetAnimation(_rouletteTimerSpine, 0, "Timer", true);
            return;
        }
        _showRouletteIntroPop = !seen;
        CommonUtility::SetActive(_rouletteGroup, true);
        ShowLooping(_rouletteAttendanceSpine, true);
        SpineUtility::SetAnimation(_rouletteTimerSpine, 0, "Idle", true);
    }
    _rouletteCountdown.Stop();
}

Routine LobbyScene::CheckRouletteUseRemainTime() {
    while (!DataManager::PlayerInfo.IsValidRouletUse()) {
        const TimeSpan left = DataManager::PlayerInfo.NextRouletUseRemaindTime();
        // Both parts are padded to two digits: 4 minutes and 7 seconds read "04:07".
        SetText(_rouletteTime, fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds()));
        co_await WaitSecond::Get(1);
    }
    // The state is read again a frame later, so that it never finds this countdown still running.
    co_await Wait::Frame();
    SetRouletteState();
}

Routine LobbyScene::CheckRouletteIntroPop() {
    if (!_showRouletteIntroPop) co_return;
    OnOpenRoulettePop();
    // The flag is still up here: if the popup did not open, the intro stays due and is not marked
    // as shown.
    if (!_roulettePopup) co_return;
    _showRouletteIntroPop = false;
    FloatingButtonVisiblitiyUtility::SetRouletteIntroShown();
    _roulettePopup->OnClose.Add(Bind(this, &LobbyScene::OnRouletteIntroClosed));
    // Holds back whoever awaits this routine until the roulette is closed or gone, so that the
    // next intro does not open over it.
    co_await Wait::Until([&] { return !_roulettePopup || !_roulettePopup->IsShowing(); });
}

// Once only: it takes itself off the roulette's close.
void LobbyScene::OnRouletteIntroClosed() {
    // Must bind the same object and method as the Add in CheckRouletteIntroPop, or Remove is asked
    // for another handler and the intro would come back at each later close.
    if (_roulettePopup) _roulettePopup->OnClose.Remove(Bind(this, &LobbyScene::OnRouletteIntroClosed));
    if (const auto intro = Popups::Get<FloatingFeatureIntroPopup>(_popupParent)) {
        intro->Open(FloatingFeatureIntroPopup::Type::Roulette, NodeOf(_rouletteTimerSpine));
    }
}

// -- The free gift -------------------------------------------------------------------------------------------------

void LobbyScene::SetNotificationRewardIcon() {
    CommonUtility::SetActive(_freeGiftGroup, false);
    // A player without tutorials counts as having seen the gift, so no intro is raised for a
    // button that was there all along.
    const bool seen = FloatingButtonVisiblitiyUtility::IsFreeGiftLastTime() || IsUntutored(kFreeGiftPhase);
    if (!TutorialManager::IsPhaseComplete(kFreeGiftPhase)) return;
    const bool available = DataManager::PlayerInfo.IsVaildNotificationRewardGetTime();
    SetText(_freeGiftTime, "");
    // Stopped before the test below, so a gift that is no longer available leaves no countdown
    // running behind its hidden button.
    _freeGiftCountdown.Stop();
    if (!available) return;
    CommonUtility::SetActive(_freeGiftGroup, true);
    ShowLooping(_freeGiftSpine, true);
    // Only raised here, never lowered: CheckNotificationGiftIntroPop takes it down, so a later
    // refresh cannot lose an intro still due.
    if (!seen) _showNotificationGiftIntroPop = true;
    if (GetNode().IsActive()) _freeGiftCountdown = StartTask(CheckNotificationRemainTime());
}

Routine LobbyScene::CheckNotificationRemainTime() {
    // Reset first, so that with no valid period the index is 0 and not the one of an earlier gift.
    _notificationIndex = 0;
    DateTime start, end;
    if (!NotificationInfoUtility::GetVaildNotificationTime(start, end)) co_return;
    _notificationIndex = NotificationInfoUtility::GetCurrentNotificationIndex(start, end);
    // The clock is read once and the seconds are then counted down: 90 left shows 90 down to 1, a
    // second each. A period already over skips the loop and goes straight to the refresh.
    for (int left = int((end - GameClock::Now()).TotalSeconds()); left > 0; --left) {
        SetText(_freeGiftTime, DateTimeExtension::ClockText(left));
        co_await Wait::RealSeconds(1);
    }
    co_await Wait::Frame();
    SetNotificationRewardIcon();
}

void LobbyScene::OnClickNotificationGetReward() {
    const ShopCSVData* item = ShopInfoUtility::GetFreeItem();
    const auto topBar = CommonTopUIPopup::Instance();
    if (!item || !topBar || std::exchange(_oneTimeCheck, true)) return;

    std::vector<const ShopProductInfoCSVData*> products;
    for (const int index : item->ProductInfos) {
        // An index with no row in the product table is passed over, so the pointers kept here are
        // never null.
        if (const auto* product = ShopProductInfoUtility::GetShopProductInfoData(index)) products.push_back(product);
    }
    int boxIndex = 0;
    if (products.empty()) {
        _oneTimeCheck = false;
    } else {
        const auto& player = DataManager::PlayerInfo;
        // A player whose ticket boost runs or has time left is not given another: the first ticket
        // boost product leaves the draw. If it was the only one, the list is empty and boxIndex
        // stays 0.
        if (player.IsVaildTicketBoost() || player.IsVaildTicketBoostTime()) {
            const auto boost = std::ranges::find_if(products, [](const ShopProductInfoCSVData* product) {
                return product->ProductInfoType == int(ShopProductInfoType::TicketBust);
            });
            if (boost != products.end()) products.erase(boost);
        }
        // Relies on Range leaving out its upper bound: with 3 products the positions are 0, 1 and
        // 2.
        if (!products.empty()) boxIndex = products[Random::Range(0, int(products.size()))]->Index;
    }
    // Both are set before the popup opens. A callback that came at once would otherwise have its
    // false overwritten, leaving the intro routine waiting, and the opening time has to lie before
    // any stamp the box sets.
    _showingNotificationGiftPop = true;
    _notificationGiftOpened = GameClock::Now();
    topBar->OnOpenBonusBoxPop(RewardAdType::None, Bind(this, &LobbyScene::OnNotificationGiftOpened), {}, boxIndex,
                              true);
}

void LobbyScene::OnNotificationGiftOpened(bool) {
    _showingNotificationGiftPop = _oneTimeCheck = false;
    // The box's trade stamps the gift taken with its goods; stamped again here, a kill between the two would leave
    // the goods with another time. Only a box that granted nothing is stamped now.
    PlayerInfoData& player = DataManager::PlayerInfo;
    // Opened at 12:00:00 and stamped by the trade at 12:00:03, the gift keeps that stamp; a stamp
    // from the day before is older than the opening and is replaced by the present time.
    if (player.NotificationRewardGetTime < _notificationGiftOpened)
        player.SetNotificationRewardGetTime(GameClock::Now());
    OffLineDataManager::Instance().SaveGameData();
    // Logged before the refresh below, which may start a new countdown that resets
    // _notificationIndex.
    AnalyticsManager::Instance().LogEvent(fmt::format("NOTI_LUCKYBOX_OPEN_{}", _notificationIndex));
    SetNotificationRewardIcon();
}

Routine LobbyScene::CheckNotificationGiftIntroPop() {
    // Takes the flag down as it reads it, so one raised flag gives one intro.
    if (!std::exchange(_showNotificationGiftIntroPop, false)) co_return;
    // The click below may return without opening anything, when there is no item, no top bar or
    // the lock is held. With the flag lowered first, the wait at the end then finishes at once.
    _showingNotificationGiftPop = false;
    FloatingButtonVisiblitiyUtility::SetFreeGiftIntroShown();
    OnClickNotificationGetReward();
    if (const auto intro = Popups::Get<FloatingFeatureIntroPopup>(_popupParent)) {
        intro->Open(FloatingFeatureIntroPopup::Type::FreeGift, NodeOf(_freeGiftSpine));
    }
    co_await Wait::Until([&] { return !_showingNotificationGiftPop; });
}

// -- Small displays ------------------------------------------------------------------------------------------------

void LobbyScene::SyncSpineAnimation() {
    const auto sync = [](const std::vector<Ref<SkeletonGraphic>>& graphics, std::string_view animation) {
        for (const auto& graphic : graphics) {
            // Tests the whole chain of parents, not only the node's own switch, so a graphic
            // inside a hidden group is left alone.
            if (!graphic || !graphic->GetNode().IsActive()) continue;
            SpineUtility::SetAnimation(graphic, 0, animation, true);
            SpineUtility::AnimationSync(graphic);
        }
    };
    sync(_syncSpineObjects, "Idle");
    sync(_syncSpineFullObjects, "Full");
    sync(_syncSpineGoldKeyObjects, "Idle");
}

void LobbyScene::OnClickVipInfo() {
    // The lock taken here is held until VipTooptipClose has faded the tooltip out, so a second tap
    // on the crown does not restart it.
    if (!_vipTooltip || std::exchange(_oneTimeCheck, true)) return;
    _vipTooltipClose.Stop();
    _vipTooltip->GetNode().SetActive(true);
    if (_vipTooltipText && _vipTooltipBox) {
        _vipTooltipText->SetText(LanguageUtility::GetDescription("LOBBY_VIP_TOOLTIP"));
        Node& box = _vipTooltipBox->GetNode();
        Node& text = _vipTooltipText->GetNode();
        // Back to the base size first, so that the text is measured at its normal width and not in
        // the box an earlier call left. With a base of 300 by 80 and an inset of 20 by 10, the
        // text is measured at 280 by 70; a height of 120 then gives a box of 300 by 120 and a text
        // of 280 by 110.
        box.SetSizeDelta(_vipTooltipBoxSize);
        text.SetSizeDelta(_vipTooltipBoxSize - _vipTooltipTextInset);
        const float height = SpeechBox::Height(_vipTooltipText->PreferredHeight(), _vipTooltipBoxSize.y);
        box.SetSizeDelta({_vipTooltipBoxSize.x, height});
        text.SetSizeDelta(Vec2{_vipTooltipBoxSize.x, height} - _vipTooltipTextInset);
    }
    _vipTooltipFade = Tween::Alpha(_vipTooltip, 1.f, kTooltipFadeIn);
    _vipTooltipClose = StartTask(VipTooptipClose(kTooltipSeconds));
}

void LobbyScene::OnClickCloseVipInfo() {
    if (!_vipTooltip || !_vipTooltip->GetNode().IsActiveSelf()) return;
    // Cuts the running wait short by starting the close again without a delay. The stopped task
    // will not free the lock, so its successor has to.
    _vipTooltipClose.Stop();
    _vipTooltipClose = StartTask(VipTooptipClose(0));
}

// Gives the lock back only after the fade. Code that stops this task must start another, or the
// lobby's other taps stay blocked.
Routine LobbyScene::VipTooptipClose(float duration) {
    co_await WaitSecond::Get(duration);
    _vipTooltipFade = Tween::Alpha(_vipTooltip, 0.f, kTooltipFadeOut);
    co_await _vipTooltipFade;
    _oneTimeCheck = false;
    _vipTooltip->GetNode().SetActive(false);
}

// Puts the menu away at once, with no slide and no callback, whichever platform is passed. The
// state is therefore set here directly and not by a settle step.
void LobbyScene::SetPlayServiceUI(GameServicePlatForm) {
    _playServiceState = PlayServiceActiveState::Disable;
    if (_playServiceCatcher) _playServiceCatcher->SetActive(false);
    if (!_playServiceMenu) return;
    _playServiceMenu->DisAppearAction(0, 0, {}, AlphaObjectState::FadeOut);
    _playServiceMenu->SetState(MoveObjectState::Disappear);
}

void LobbyScene::OnClickPlayService() {
    if (!_playServiceMenu || _playServiceState == PlayServiceActiveState::None) return;
    // Read before the state is overwritten. None stands for a menu on the move and makes further
    // taps return above; when the slide ends, settle writes Enable or Disable, whichever the slide
    // led to.
    const bool open = _playServiceState == PlayServiceActiveState::Enable;
    _playServiceState = PlayServiceActiveState::None;
    // From the tap that brings it out to the one that puts it away, nothing but the menu takes a touch.
    if (_playServiceCatcher) _playServiceCatcher->SetActive(!open);
    const auto settle = [open](LobbyScene& self) {
        self._playServiceState = open ? PlayServiceActiveState::Disable : PlayServiceActiveState::Enable;
    };
    if (open) {
        _playServiceMenu->DisAppearAction(AppearDisappearMoveObject::kDefaultTime, 0, Bind(this, settle),
                                          AlphaObjectState::FadeOut);
    } else {
        _playServiceMenu->AppearAction(AppearDisappearMoveObject::kDefaultTime, 0, Bind(this, settle),
                                       AlphaObjectState::FadeIn);
    }
}

void LobbyScene::DisablePlayServiceMenu() {
    // Acts only on a menu that is fully out. One that is away would be opened by this call, and
    // one still sliding is left to finish.
    if (_playServiceState == PlayServiceActiveState::Enable) OnClickPlayService();
}

// One key press closes one thing, the first that is found open, and only with none of them open
// does the base scene get the key. A menu still sliding is not Enable, so the key then passes on
// to the next test.
void LobbyScene::EscapeInput() {
    if (_playServiceState == PlayServiceActiveState::Enable) return OnClickPlayService();
    // The crown's word is not a popup, but a back key that left it standing behind the quit question would be lost.
    if (_vipTooltip && _vipTooltip->GetNode().IsActiveSelf()) return OnClickCloseVipInfo();
    // A tower sheet is the top screen though it is no popup: the key closes it, and a sheet that is busy with its
    // road stays, without a quit question over it.
    if (const auto panel = TowerUI::Instance(); panel && panel->IsSheetOpen()) return panel->OnClickCloseSheet();
    SceneBase::EscapeInput();
}

// The menu is a small pop-up of its own: while it is out, the catcher takes every touch but the menu's, and one that
// begins anywhere else puts the menu away and does nothing more, also while it still slides out.
void LobbyScene::CloseMenuOnTouchElsewhere() {
    // OnClickPlayService switches the catcher on only after it has found a menu, so the menu is
    // used below without a test.
    if (!_playServiceCatcher || !_playServiceCatcher->IsActiveSelf()) return;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != TouchPhase::Began) continue;
        const Ref<Node> touched = EventSystem::Raycast(touch.position);
        if (touched && touched->IsWithin(_playServiceMenu->GetNode())) continue;
        // OnClickPlayService ignores a tap in the None state. Finishing the slide first lets
        // settle set Enable, so the call below closes the menu.
        if (_playServiceState == PlayServiceActiveState::None) _playServiceMenu->FinishSlide();
        // Leaves after one touch. A second one begun in the same frame would finish the closing
        // slide and bring the menu out again.
        return OnClickPlayService();
    }
}

void LobbyScene::OnClickAchievements() {
    // A tap during the slide does nothing; the menu has to be fully out.
    if (_playServiceState != PlayServiceActiveState::Enable) return;
    GameServiceManager::Instance().OpenGameServiceUI(GameServiceManager::GameServiceType::Achievements);
}

void LobbyScene::OnClickLeaderBoard() {
    if (_playServiceState != PlayServiceActiveState::Enable) return;
    GameServiceManager::Instance().OpenGameServiceUI(GameServiceManager::GameServiceType::LeaderBoard);
}

void LobbyScene::OnClickPreviewMusic() {
    auto& sound = SoundManager::Instance();
    if (std::exchange(_isPlayPrev, false)) {
        // Without this the timer would still fire at the old song's end and cut off a preview
        // started since.
        _previewEnd.Stop();
        if (_previewPlayingMark) _previewPlayingMark->SetActive(false);
        sound.StopPrevMusic();
        sound.FadeSound(sound.BGMSound(), true, kMusicFade);
        return;
    }
    // The flag, the mark and the timer are set in the callback, which is handed the song's length:
    // 30 seconds there bring EndPreviewMusic 30 seconds later. Until it comes, the preview does
    // not count as playing.
    sound.PlayPrevMusic(kPreviewSong, true, false, Bind(this, [](LobbyScene& self, float length) {
                            auto& sound = SoundManager::Instance();
                            self._isPlayPrev = true;
                            if (self._previewPlayingMark) self._previewPlayingMark->SetActive(true);
                            sound.FadeSound(sound.BGMSound(), false, kMusicFade);
                            self._previewEnd = self.Invoke(Bind(&self, &LobbyScene::EndPreviewMusic), length);
                        }));
}

// The song's natural end, called by the timer itself, which is why _previewEnd is not stopped here
// as it is on a tap.
void LobbyScene::EndPreviewMusic() {
    auto& sound = SoundManager::Instance();
    if (_previewPlayingMark) _previewPlayingMark->SetActive(false);
    sound.FadeSound(sound.BGMSound(), true, kMusicFade);
    _isPlayPrev = false;
    sound.StopPrevMusic();
}

void LobbyScene::OnOpenScreenShotShare() {
    _flash = ScreenShotSharePopup::Flash(_screenShotBg);
}

} // namespace KVRT
