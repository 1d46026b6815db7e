/*
 * Runs the prize wheel from the tap to the prize's flight to the top bar. StartSpin draws a
 * winner, TakePrize grants it and pays for the spin, and what follows is display: the Spin routine
 * starts the tweens, OnFrame turns the wheel by _rotatePersec, and SnapInto ends the turn in the
 * winner's sector, whether the tween ran out or the player skipped. SetRouletteResult and FlyPrize
 * then show the card and send its icons, and OnRewardLanded puts the wheel at rest. _isValidStart
 * and _isValidClose decide which taps count at each stage.
 */
#include "rewards/boxes/roulette_popup.h"

#include <cmath>
#include <utility>

#include "core/app/game_manager.h"
#include "core/assets/addressable_loader.h"
#include "core/scene/fade_in_out.h"
#include "core/scene/scene_controll_manager.h"
#include "core/scene/scene_loader.h"
#include "core/util/sound_manager_entry_extension.h"
#include "data/play_data/play_data_manager.h"
#include "data/play_data/trade.h"
#include "data/queries/reward_queries.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/base/time.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/routine/routine.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "gamemode/sound/sound_manager.h"
#include "lobby/scene/lobby_scene.h"
#include "rewards/boxes/box_support.h"
#include "services/analytics/analytics_manager.h"
#include "services/config/config_records.h"
#include "services/config/config_utility.h"
#include "tower/panel/tower_ui.h"
#include "ui/goods/goods_get_manager.h"
#include "ui/popup/tween_animation_utility.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/util/reward_icons.h"
#include "ui/util/spine_utility.h"
#include "ui/widgets/text_count_animation.h"

namespace KVRT {
namespace {

using Button = RoulettePopup::RouletteButtonType;
constexpr auto kVideo = ADManager::AdFormat::REWARDED_VIDEO;
constexpr auto kRouletteAd = ADManager::RewardAdType::Roulette;
constexpr float kPressSeconds = 0.2f, kSecondLightDelay = 0.2f;
// How long the prize stands on its card, after its picture has popped in, before its icons leave for the top bar.
constexpr float kPrizeReadSeconds = 1.f, kPrizePopSeconds = 0.3f;

bool MayUse() {
    return DataManager::PlayerInfo.IsValidRouletUse();
}

// Brings an angle into the range from 0 to 360: 725 gives 5, and -30, which fmod leaves negative,
// gives 330.
float Wrap(float degrees) {
    const float wrapped = std::fmod(degrees, 360.f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

// The middle of a sector, which may run across 0.
float Middle(const RouletteInfoCSVData& row) {
    // The width is wrapped before it is halved, so a sector from 330 to 30 has the width 60 and
    // its middle at 330 + 30, which is 0; a plain average would give 180.
    return Wrap(row.RouletMinDegree + Wrap(row.RouletMaxDegree - row.RouletMinDegree) / 2);
}

void StopEffectSound() {
    if (const auto source = SoundManager::Instance().EffectSound()) source->Stop();
}

} // namespace

Ref<RoulettePopup> RoulettePopup::CreatePopup() {
    const auto prefab = Template::Find(AddressableLoader::GetAssetPath(RESOURCES_PATH, AssetFolder::Prefabs));
    if (!prefab) return {};
    const auto lobby = LobbyScene::Current();
    return prefab->Instantiate<RoulettePopup>(lobby ? lobby->_popupParent : Ref<Node>());
}

void RoulettePopup::OpenPop(OpenType openType) {
    _isShowing = true;
    _openType = openType;
    // Neither spinning nor closing is allowed until OnOpened runs.
    _isValidClose = _isValidStart = false;
    _isUseFreeRoulette = DataManager::PlayerInfo.IsUseFreeRoulette;
    _isSkip = false;
    _closeBtnImage->SetAlpha(0);
    ResetWheel();
    _rewardGroupObj->SetActive(false);
    _rewardBG->SetRaycastTarget(false);
    _rewardBG->SetAlpha(0);
    _rewardValCountAniText->Initialize();
    _skipButton->SetActive(false);
    ShowSectors();

    AddPopUpIInterface();
    AddPlayDataBaseCallback();
    // Active before SetStartButton, which starts the countdown only on an active node.
    SetActive(true);
    if (const auto topBar = CommonTopUIPopup::Instance()) topBar->DisappearTopUI();
    SetStartButton();
    TweenAnimationUtility::OpenPopUpTween(objMainUIGroup, _bgImage, _bgAlphaMaxValue,
                                          Bind(this, &RoulettePopup::OnOpened));
    AnalyticsManager::Instance().LogEvent("Roulet_Spin", "Location",
                                          openType == OpenType::IngameResult ? "IngameResult" : "LobbyHome");
}

void RoulettePopup::ResetWheel() {
    // The tween is killed first, as it writes _rotatePersec on its way and would undo the zero
    // below.
    _rotateTween.Kill();
    _isRouletteStart = false;
    _rotationZ = _rotatePersec = 0;
    _rouletteBodyTransform->SetRotation(0);
    SpineUtility::SetAnimation(_wheelSpine, 0, "Idle", true);
}

// The prizes of the table, each in the middle of its sector.
void RoulettePopup::ShowSectors() {
    const auto& rows = RouletteInfoUtility::RouletteInfoTableData();
    // Labels count from 0 and table rows from 1. A label with no row is hidden, so a shorter table
    // leaves no stale prize.
    for (int i = 0; i < int(_sectorLabels.size()); ++i) {
        const SectorLabel& label = _sectorLabels[i];
        const RouletteInfoCSVData* row = rows.ByNumber(i + 1);
        label.spoke->SetActive(row != nullptr);
        if (!row) continue;
        // The wheel turns counter-clockwise, so the sector that the pointer meets at angle a lies a clockwise of it.
        label.spoke->SetRotation(-Middle(*row));
        label.icon->SetSprite(RewardIcon(RewardType(row->rewardType)));
        label.value->SetText(std::to_string(row->rewardValue));
    }
}

void RoulettePopup::OnOpened() {
    if (!_isShowing) return;
    _isValidStart = true;
    SetCloseButton();
    if (!_lightSpines.empty()) SpineUtility::SetAnimation(_lightSpines[0], 0, "Idle", true);
    if (_lightSpines.size() > 1) {
        Invoke(
            Bind(this, [](RoulettePopup& self) { SpineUtility::SetAnimation(self._lightSpines[1], 0, "Idle", true); }),
            kSecondLightDelay);
    }
}

// Picks the button that fits the player's state: free spin, video spin or wait. Called at opening,
// when the wait ends, when the wheel stops and when the prize has landed, since the answer may
// have changed by then.
void RoulettePopup::SetStartButton() {
    _countdown.Stop();
    for (const auto& info : _buttonInfos) info._buttonObj->SetActive(false);
    if (MayUse()) {
        _curBtnState = DataManager::PlayerInfo.IsUseFreeRoulette ? Button::RB_AD : Button::RB_Free;
        SpineUtility::SetAnimation(_startButtonSpine, 0, "Idle", true);
    } else {
        _curBtnState = Button::RB_Wait;
        SpineUtility::SetAnimation(_startButtonSpine, 0, "Timer", false);
        if (GetNode().IsActive()) _countdown = StartTask(Countdown());
    }
    for (const auto& info : _buttonInfos) info._buttonObj->SetActive(info._buttonType == _curBtnState);
}

// The countdown stops as well, or its end would call SetStartButton and bring a button back.
void RoulettePopup::HideStartButtons() {
    _countdown.Stop();
    for (const auto& info : _buttonInfos) info._buttonObj->SetActive(false);
}

Routine RoulettePopup::Countdown() {
    // Without a wait button the loop still runs, writing nothing, as its end is what brings the
    // start button back.
    const auto wait = std::ranges::find(_buttonInfos, Button::RB_Wait, &RouletteButtonInfo::_buttonType);
    while (!MayUse()) {
        const TimeSpan left = DataManager::PlayerInfo.NextRouletUseRemaindTime();
        // Only minutes and seconds, as the wheel's rest is short.
        if (wait != _buttonInfos.end())
            wait->_buttonText->SetText(fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds()));
        co_await Wait::Seconds(1);
    }
    SetStartButton();
}

// While a spin is on offer the close button fades in late and works only once fully shown; with
// nothing to spin for it works at once.
void RoulettePopup::SetCloseButton() {
    Tween::KillAllOf(_closeBtnImage);
    if (MayUse()) {
        Tween::Alpha(_closeBtnImage, 0.f, 1.f, TweenAnimationUtility::CLOSE_BTN_ALPHA_DURATION_TIME)
            .Delay(TweenAnimationUtility::CLOSE_BTN_DELAY_TIME)
            .OnComplete(Bind(this, [](RoulettePopup& self) { self._isValidClose = true; }));
    } else {
        _closeBtnImage->SetAlpha(1);
        _isValidClose = true;
    }
}

void RoulettePopup::OnClickRouletteStart() {
    if (!MayUse() || !_isValidStart) return;
    if (StopIfOffline()) return;
    // Today's free spin starts at once, and so does a later one for a player who needs no video.
    // Others get the spin from OnFrame, once the video's result is in the queue.
    if (!DataManager::PlayerInfo.IsUseFreeRoulette || !DataManager::PlayerInfo.NeedsVideo()) return StartSpin();
    ADManager& ads = ADManager::Instance();
    if (!ads.IsValidAd(kVideo)) return ads.ShowErrorMsg(kVideo);
    ads.ShowAd(
        kVideo, kRouletteAd, {}, _adResultQueue.Receiver(),
        [](const std::string&) { ADManager::Instance().ShowErrorMsg(kVideo); }, true);
}

// Three tests cover the stages in turn: the Spin routine from the tap until its tweens are set,
// the turning wheel, and the prize card.
bool RoulettePopup::IsSpinning() const {
    return _isShowing && (_spin || _isRouletteStart || _rewardGroupObj->IsActiveSelf());
}

void RoulettePopup::OnFrame() {
    if (const auto result = _adResultQueue.Take(); result && result->_rewardResult && result->_adType == kRouletteAd) {
        if (_isShowing && _isValidStart) StartSpin();
    }
    if (!_isRouletteStart) return;
    // The angle is kept within one turn, so SnapInto can compare it with the table's degrees. At
    // the default 4 turns a second the speed starts at 1440 degrees a second, or 24 degrees in a
    // frame of a sixtieth.
    _rotationZ = Wrap(_rotationZ + _rotatePersec * Time::Delta());
    _rouletteBodyTransform->SetRotation(_rotationZ);
}

void RoulettePopup::StartSpin() {
    const RouletteInfoCSVData* winner = RouletteInfoUtility::GetWinningRouletteInfo();
    // With no winner or a failed trade, no flag has changed yet, so the player can still start or
    // close as before.
    if (!winner || !TakePrize(*winner)) return;
    // Both flags go off for the spin; SetRouletteResult turns the start back on, and FlyPrize the
    // close.
    _isValidClose = _isValidStart = false;
    _spin.Stop();
    _spin = StartTask(Spin(winner->Index));
}

// The spin's price (today's free spin, or the rest after a video) and its prize are one trade at the tap: a kill
// while the wheel turns can neither lose the prize nor give the spin again. The wheel only shows it.
bool RoulettePopup::TakePrize(const RouletteInfoCSVData& winner) {
    const auto kind = RewardType(winner.rewardType);
    // Checked before the trade, so a table row with another kind throws with nothing paid or
    // given.
    if (kind != RewardType::Ruby && kind != RewardType::Gold)
        throw std::invalid_argument("Roulette Reward GoodsType Error!");
    // Read before the trade, whose own write sets IsUseFreeRoulette; the lambda takes this copy.
    const bool free = !DataManager::PlayerInfo.IsUseFreeRoulette;
    // Announced when the wheel has shown it, as before: a hearer may act on the screen.
    Trade spin;
    spin.Require(MayUse())
        .Write([] { DataManager::MissionInfo.AddUseRoulletteCount(); })
        .Give(kind, winner.rewardValue)
        .Write([free, kind, value = winner.rewardValue] {
            PlayerInfoData& player = DataManager::PlayerInfo;
            // Kept until SetRewardGroup shows the prize and clears it, so a nonzero value marks a
            // prize the player hasn't seen.
            player.UnseenRoulettePrize = value;
            player.UnseenRoulettePrizeType = int(kind);
            if (free) {
                player.SetFreeRouletteUseTime(GameClock::Now());
                player.SetUseFreeRoulette(true);
            } else {
                const auto* config = ConfigUtility::Get<RouletteConfig>();
                // A spin after the free one sets the time of the next; with no config the wait
                // passed is 0.
                player.SetNextRouletUseTime(config ? config->RefreshTime() : 0.f);
            }
        });
    if (spin.Make() != PlayDataResult::Success) return false;
    _isUseFreeRoulette = true;
    return true;
}

Routine RoulettePopup::Spin(int index) {
    co_await Wait::Seconds(kPressSeconds);
    const RouletteInfoCSVData* winner = RouletteInfoUtility::GetRouletteInfo(index);
    if (!winner) co_return;

    ResetWheel();
    _rotatePersec = _startRotateSpeed * 360;
    _isSkip = false;
    // The midpoint of the row's range, so a row with 3 and 5 slows down over 4 seconds.
    _rouletteRoateDelay = (winner->rouletRotationDelayMin + winner->rouletRotationDelayMax) / 2;
    // A fade of the close button may still be running; left alone it would finish by showing the
    // button and allowing a close while the wheel turns.
    Tween::KillAllOf(_closeBtnImage);
    _closeBtnImage->SetAlpha(0);
    SoundManagerEntryExtension::Play(FXSound::RouletBtn);
    SpineUtility::SetAnimation(_startButtonSpine, 0, "Tap", false);
    co_await Wait::Seconds(SpineUtility::GetAnimationTime(_startButtonSpine, "Tap"));

    _isRouletteStart = true;
    // The spin is paid: until the wheel stops, the button would name the spin just used.
    HideStartButtons();
    _skipButton->SetActive(true);
    SoundManagerEntryExtension::Play(FXSound::RouletStart);
    SpineUtility::SetAnimation(_wheelSpine, 0, "Play", true);
    _winnerIndex = index;
    const auto snap = Bind(this, [index](RoulettePopup& self) {
        if (const auto* row = RouletteInfoUtility::GetRouletteInfo(index)) self.SnapInto(*row);
    });
    const float speed = _rotatePersec;
    _rotateTween = Tween::Sequence(GetNode());
    // The tween changes only the speed, from full to 0, and OnFrame turns that into an angle. So
    // the wheel may slow down anywhere, and snap then moves it into the winner's sector.
    _rotateTween.Append(Tween::Value(speed, 0, _rouletteRoateDelay,
                                     Bind(this, [](RoulettePopup& self, float value) { self._rotatePersec = value; }))
                            .Ease(_rouletteRotateTweenType)
                            .OnComplete(snap));
    _rotateTween.Join(Tween::PunchRotation(headSpinTransform, _headSpinForce, _rouletteRoateDelay, _headSpinVibration));
    // Three yoyo passes go from 0 to 0.75, back, and to 0.75 again, so the flash ends lit and the
    // next step fades it out.
    _rotateTween.Append(Tween::Alpha(_rewardFlash, 0.f, 0.75f, 0.15f).Loops(3, LoopType::Yoyo));
    _rotateTween.Append(Tween::Alpha(_rewardFlash, 0.75f, 0.f, 0.1f));
}

void RoulettePopup::OnClickSkip() {
    // Only while the wheel turns: before, there is nothing to skip, and after, it has paid.
    if (!_isRouletteStart || _isValidStart || _isSkip) return;
    if (StopIfOffline()) return;
    _isSkip = true;
    _rotateTween.Complete(false);
    StopEffectSound();
    _spin.Stop();
    // The prize that was granted at the tap, not a fresh draw: the wheel shows what the player got.
    const RouletteInfoCSVData* winner = RouletteInfoUtility::GetRouletteInfo(_winnerIndex);
    _rotatePersec = 0;
    if (winner) SnapInto(*winner);
}

// Stops the wheel and clamps its angle into the winner's sector, so the pointer agrees with the
// granted prize. With a sector from 30 to 90, 10 becomes 30, 200 becomes 90 and 50 stays.
void RoulettePopup::SnapInto(const RouletteInfoCSVData& winner) {
    _rotatePersec = 0;
    _isRouletteStart = false;
    float z = Wrap(_rotationZ);
    // A minimum above the maximum marks a sector across 0. From 330 to 30, 200 becomes 330, 100
    // becomes 30 and 350 stays.
    const bool wraps = winner.RouletMinDegree > winner.RouletMaxDegree;
    if (wraps) {
        // The sector runs across 0: an angle past the half turn is on its lower side.
        z = z > 180 ? std::max(z, winner.RouletMinDegree) : std::min(z, winner.RouletMaxDegree);
    } else if (z < winner.RouletMinDegree) {
        z = winner.RouletMinDegree;
    } else if (z > winner.RouletMaxDegree) {
        z = winner.RouletMaxDegree;
    }
    _rotationZ = z;
    _rouletteBodyTransform->SetRotation(z);
    SetRouletteResult(winner);
}

void RoulettePopup::SetRouletteResult(const RouletteInfoCSVData& winner) {
    SoundManagerEntryExtension::Play(FXSound::RouletStop);
    SpineUtility::SetAnimation(_wheelSpine, 0, "Result", true);
    _isRouletteStart = false;
    _isValidStart = true;
    Tween::KillAllOf(_closeBtnImage);
    // The button shows here, while the flag that lets it work is set in FlyPrize, 1.3 seconds
    // later.
    _closeBtnImage->SetAlpha(1);
    _skipButton->SetActive(false);
    SetStartButton();
    SetRewardGroup(RewardType(winner.rewardType), winner.rewardValue);
}

void RoulettePopup::SetRewardGroup(RewardType kind, int value) {
    // Until the prize lands nothing else can be pressed, so the wheel shows one prize at a time.
    _rewardBG->SetRaycastTarget(true);
    _rewardGroupObj->SetActive(true);
    _goodsIconImg->SetSprite(RewardIcon(kind));
    // The card says what was won from its first frame; the prize's picture pops in beside the amount.
    _rewardValCountAniText->Initialize();
    _rewardValCountAniText->SetCount(value, false);
    // Seen now: a run that ends from here on has shown it.
    if (std::exchange(DataManager::PlayerInfo.UnseenRoulettePrize, 0)) OffLineDataManager::Instance().SaveGameData();
    Tween::KillAllOf(_goodsIconImg->GetNode());
    Tween::Scale(_goodsIconImg->GetNode(), 0.6f, 1, kPrizePopSeconds).Ease(Ease::OutBack);
    _prize.Stop();
    _prize = StartTask(FlyPrize(kind, value));
}

// The icons burst out over the card, so they wait until it has been read; till then it stays.
Routine RoulettePopup::FlyPrize(RewardType kind, int value) {
    co_await Wait::Seconds(kPrizePopSeconds + kPrizeReadSeconds);
    // Closing is allowed from here, while the icons are still to fly.
    _isValidClose = true;
    const auto goods = GoodsGetManager::Instance();
    goods->SetGoodsGetAnimation(GoodsType(kind), _goodsIconImg->GetNode().Position(), value, false, true, true);
    // OpenPop sent the top bar away, so it comes back here before the icons leave for it.
    if (const auto topBar = CommonTopUIPopup::Instance()) topBar->AppearTopUI(false);
    goods->StartGoodsGetAnimation(0, Bind(this, &RoulettePopup::OnRewardLanded));
}

// The prize is already granted and saved: this only shows the wheel at rest.
void RoulettePopup::OnRewardLanded() {
    _rewardGroupObj->SetActive(false);
    _rewardBG->SetRaycastTarget(false);
    _rewardValCountAniText->Initialize();
    SetStartButton();
    SpineUtility::SetAnimation(_wheelSpine, 0, "Idle", true, {.isBlend = true});

    if (const auto lobby = LobbyScene::Current()) {
        lobby->SetRouletteState();
        if (const auto panel = TowerUI::Instance()) panel->Refresh(false);
    }
    if (_openType == OpenType::IngameResult) {
        if (const auto loader = SceneLoader::Instance()) {
            loader->_loadsceneType = SceneType::Lobby;
            FadeInOut::Instance()->FadeOut();
        }
    }
    PlayDataManager::LobbyProc().RouletteReward();
}

void RoulettePopup::Close() {
    // Works only once _isValidClose is set. ClosePopUp comes through here too, so even an
    // unconditional request is refused before then.
    if (!_isShowing || !_isValidClose) return;
    _isShowing = false;
    _countdown.Stop();
    RemovePopUpIInterface();
    RemovePlayDataBaseCallback();
    if (const auto topBar = CommonTopUIPopup::Instance()) topBar->AppearTopUI(true);
    TweenAnimationUtility::ClosePopUpTween(objMainUIGroup, _bgImage, _bgAlphaMaxValue,
                                           Bind(this, &RoulettePopup::OnClosed));
}

void RoulettePopup::OnClosed() {
    // If the popup was opened again before this callback, it stays and OnClose isn't raised.
    if (_isShowing) return;
    SetActive(false);
    OnClose();
    if (_openType == OpenType::IngameResult) {
        if (const auto loader = SceneLoader::Instance()) {
            loader->_loadsceneType = SceneType::Lobby;
            FadeInOut::Instance()->FadeOut();
        }
    }
}

} // namespace KVRT
