/*
 * Fills the result popup and reveals it step by step until the player gets a choice. Open stores
 * the play's numbers, Init resets the widgets, and once the opening tween ends the Present
 * coroutine shows rank, score, reward rows and boost tickets in turn. The gold and ticket totals
 * are summed as the rows appear, so the steps that use them must come after the rows. The last
 * step either slides in the buttons or opens the double-gold offer.
 */
#include "gamemode/popups/in_game_result_popup.h"

#include <fmt/format.h>

#include "core/tasks/wait_second.h"
#include "core/view/gradient.h"
#include "data/queries/bonus_box_utility.h"
#include "data/queries/language_utility.h"
#include "data/queries/music_queries.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/canvas/image.h"
#include "engine/input/input.h"
#include "gamemode/popups/late_close_button.h"
#include "gamemode/popups/ticket_boost_display.h"
#include "gamemode/sound/sound_manager.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "rewards/missions/mission_manager.h"
#include "ui/effects/appear_disappear_move_object.h"
#include "ui/goods/goods_get_manager.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/util/spine_utility.h"
#include "ui/widgets/text_count_animation.h"

namespace KVRT {
namespace {

constexpr float kTwinkleFadeTime = 0.4f;
constexpr float kRowInterval = 0.3f;
constexpr float kRowScaleBesideGift = 0.8f;
constexpr float kChoiceDelay = 0.5f;
constexpr float kTutorialTapBlock = 3;

// Only a touch that begins in this frame counts, so a finger still resting on the screen from the
// song does not pass as a tap.
bool IsScreenTapped() {
    return std::ranges::count(Input::Touches(), TouchPhase::Began, &Touch::phase) > 0;
}

void SetTutorialTouch(bool enabled, float delay) {
    if (const auto tutorial = TutorialManager::Instance()) tutorial->SetTouchEnabled(enabled, delay);
}

} // namespace

// The search result is dereferenced as it is, so `_rewardRows` must hold a row of the requested
// type.
const InGameResultPopup::RewardUIHolder& InGameResultPopup::RowOf(RewardType type) const {
    return *std::ranges::find(_rewardRows, type, &RewardUIHolder::type);
}

bool InGameResultPopup::HasOffer() const {
    const auto tutorial = TutorialManager::Instance();
    return _stars >= kMaxStars && !(tutorial && tutorial->IsTutorialPlay());
}

void InGameResultPopup::OnStart() {
    AddPopUpIInterface();
    AddPlayDataBaseCallback();
}

void InGameResultPopup::OnFrame() {
    // Takes at most one queued ad result per frame; a second one waits for the next frame.
    if (const auto result = _adResults.Take()) PlayAdResultProc(*result);
}

void InGameResultPopup::OnDestroy() {
    RemovePopUpIInterface();
}

void InGameResultPopup::Open(const InGameResultData& result, Action<> done, Action<int, bool> next) {
    _musicIndex = result.musicIndex;
    _score = result.score;
    // The star count becomes part of an animation name and is compared with kMaxStars, so it is
    // held to 0..3: 5 becomes 3 and -1 becomes 0.
    _stars = std::clamp(result.getStar, 0, kMaxStars);
    _bonusTickets = result.getBonusTicket;
    _isNewRecord = result.isNewRecord;
    // The order must match RewardType, because ShowReward uses the type as the index. The four
    // extra sources of gold share one row: 10 + 20 + 0 + 5 shows as 35.
    _rewards = {result.getGold,
                result.getBonusGold + result.getStarGold + result.getTotalStarGold + result.getTotalInteriorGold,
                result.getTicket, result.collectedBonusBox};
    _next = std::move(next);

    SetActive(true);
    Init();
    SoundManager::Instance().Play(FXSound::ResultBGM, 1, true);
    TweenAnimationUtility::OpenPopUpTween(_mainGroup, _bg, _bgAlpha, Bind(this, &InGameResultPopup::OnOpened, done));
}

void InGameResultPopup::Init() {
    auto& player = DataManager::PlayerInfo;
    // The popup can be opened again, so a presentation or fade left from the last time must end
    // before the widgets are reset, or it would go on changing them.
    _presenting.Stop();
    _closeFade.Kill();
    _gameMode = player.CurrGameMode;
    _isSkip = _isBusy = _isOfferOpen = _canCloseOffer = _haveGoodsFlown = false;
    _useGoldTarget = _mainButton;

    // The colour tables have two entries, so the mode's numeric value must be 0 or 1.
    const auto& colors = _gradientColors[size_t(_gameMode)];
    auto& keys = _gradient->EffectGradient.colorKeys;
    // The shorter list sets the limit: a gradient with two keys takes the first two of the four
    // colours, and keys past the fourth keep their own.
    for (size_t i = 0; i < std::min(keys.size(), colors.size()); ++i) keys[i].color = colors[i];
    _gradient->RefreshGradient();
    _loadingBar->SetColor(_loadingBarColors[size_t(_gameMode)]);

    for (const auto& group : {_bottomGroup, _buttonGroup}) {
        group->DisAppearAction(0);
        group->SetActive(false);
    }
    for (const auto& spine : {_twinkleSpine, _rankSpine, _newRecordSpine, _fireworksSpine, _missionClearSpine})
        spine->SetActive(false);
    for (const auto& node : {_giftOpenButton, _goldKeyMark, _missionBadge, _tapToContinue}) node->SetActive(false);
    _ticketBoost->Hide();
    _vipDoubleButton->SetActive(!player.NeedsVideo());
    _adDoubleButton->SetActive(player.NeedsVideo());
    _closeButton->SetAlpha(0);

    const auto* record = player.MusicInfo.GetMusicInfo(_musicIndex);
    // A song without a saved record counts as not liked.
    _isLike = record && record->IsLike;
    ShowLike();
    SetNextButton();
    const auto* song = MusicInfoUtility::GetMusicInfoData(_musicIndex);
    _titleText->SetText(song ? song->Title() : "");

    for (const auto& holder : _rewardRows) {
        holder.row->SetActive(false);
        holder.effect->SetActive(false);
        holder.counter->Initialize();
    }
    _scoreCounter->SetActive(false);
    _scoreCounter->Initialize();
}

void InGameResultPopup::OnOpened(Action<> done) {
    // The caller's callback runs before the first result appears. The task is kept so that Init
    // can stop it.
    done();
    _presenting = StartTask(Present());
}

Routine InGameResultPopup::Present() {
    ShowRank();
    ShowScore();
    // Asked after ShowScore, which records a challenge result first, so the badge takes this play
    // into account.
    _missionBadge->SetActive(MissionManager::HasMissionNotice());
    co_await ShowRewards();
    // The tickets are paid out from an animation event and read `_ticketTotal`, so this has to
    // follow ShowRewards.
    _ticketBoost->Refresh(Bind(this, &InGameResultPopup::ShowBonusTickets));
    co_await WaitForPlayer();
    ShowChoices();
}

void InGameResultPopup::ShowRank() {
    if (_stars > 0) {
        _twinkleSpine->SetActive(true);
        SpineUtility::SetAnimation(_twinkleSpine, 0, "Idle", true);
        Tween::Alpha(_twinkleSpine, 0, 1, kTwinkleFadeTime);
    }
    if (_stars == kMaxStars) {
        const auto bang = [](const SkeletonEvent& event) {
            if (event.name == "Sound") SoundManager::Instance().Play(FXSound::FireWork);
        };
        _fireworksSpine->SetActive(true);
        SpineUtility::SetAnimation(_fireworksSpine, 0, "Idle", false, {.spineEvent = bang});
    }
    const auto chime = [](const SkeletonEvent& event) {
        if (event.name != "RankSound") return;
        // An event value of 1 plays the first star sound; every other value plays the other one.
        SoundManager::Instance().Play(event.value == 1 ? FXSound::ResultGetStar1 : FXSound::ResultGetStar3);
    };
    _rankSpine->SetActive(true);
    SpineUtility::SetAnimationSkin(_rankSpine, _gameMode == GameModeType::ChallengeMode ? "Challenge" : "Basic");
    // Two stars play "Intro_2" once and then loop "Idle_2". With no stars, "Intro_0" plays and no
    // idle is queued after it.
    SpineUtility::SetAnimation(_rankSpine, 0, fmt::format("Intro_{}", _stars), false, {.spineEvent = chime});
    if (_stars > 0) SpineUtility::AddAnimation(_rankSpine, 0, fmt::format("Idle_{}", _stars), true);
}

void InGameResultPopup::ShowScore() {
    // A failed try is no record to celebrate, even when it is the song's first score.
    const bool record = _isNewRecord && _stars > 0;
    _newRecordSpine->SetActive(record);
    if (record) SpineUtility::SetAnimation(_newRecordSpine, 0, "Idle", true);
    if (_gameMode == GameModeType::ChallengeMode) {
        // The call inside the argument also stores the score, so it must run even if the animation
        // is not wanted. The save comes after it to include that change.
        _missionClearSpine->SetActive(RecordMission());
        OffLineDataManager::Instance().SaveGameData();
    }
    _scoreCounter->SetActive(true);
    _scoreCounter->SetCount(_score);
}

// Answers whether this play has won its mission.
bool InGameResultPopup::RecordMission() {
    auto& missions = DataManager::MissionInfo;
    // A song that is not the marble mission's goes to the ordinary challenge mission, which
    // decides for itself whether it is won.
    if (!DataManager::InGameInfo.IsMarbleSongPlay(_musicIndex, missions, true)) {
        missions.ChallengeMissionInfo.SetChallengeMissionScore(_musicIndex, _score);
        return MissionManager::Instance().CheckChallengeMission(_musicIndex);
    }
    missions.SetMarbleMusicMissionScore(_score);
    // Reaching the goal exactly wins: with a goal of 1000, a score of 1000 passes and 999 does
    // not. The score is stored in both cases, the dice only on a win.
    if (_score < missions.MarbleMissionGoalScore) return false;
    missions.SetDice(true);
    return true;
}

Routine InGameResultPopup::ShowRewards() {
    // ShowReward adds to these totals, so a reopened popup must start them at zero.
    _goldTotal = _ticketTotal = 0;
    // The gifts are out of sight in a build that cannot open them.
    const bool hasGifts = CommonTopUIPopup::HasBoxes() && TutorialManager::IsPhaseComplete(kGiftIntroPhase);
    _giftArea->SetActive(hasGifts);
    for (const auto& holder : _rewardRows) {
        if (holder.type != RewardType::BonusBox) holder.row->SetScale(hasGifts ? kRowScaleBesideGift : 1);
    }
    for (const auto& holder : _rewardRows) {
        ShowReward(holder);
        // The flag is read after each row, so a skip drops the remaining pauses but not one
        // already running. Without a skip, four rows take 1.2 seconds, including the pause after
        // the last.
        if (!_isSkip) co_await WaitSecond::Get(kRowInterval);
    }
}

void InGameResultPopup::ShowReward(const RewardUIHolder& holder) {
    const int value = _rewards[size_t(holder.type)];
    holder.effect->SetActive(value > 0);
    holder.row->SetActive(true);
    SoundManager::Instance().Play(FXSound::ResultSubReward);

    if (holder.type == RewardType::Ticket) {
        _ticketTotal += value;
        holder.counter->SetCount(value + _bonusTickets);
    } else if (holder.type != RewardType::BonusBox) {
        // Both gold rows add up here: 100 and 35 make 135, the sum that ShowChoices stores for
        // doubling.
        _goldTotal += value;
        holder.counter->SetCount(value);
    } else if (BonusBoxUtility::SafeToUse() && BonusBoxUtility::IsBoxFull()) {
        // A full box writes its message straight into the counter's text instead of counting. The
        // message names the amount if this play won something, and otherwise just says that the
        // box is full.
        Text& text = *holder.counter->_animationText;
        text.SetColor(_boxFullColor);
        text.SetText(value > 0 ? LanguageUtility::GetDescriptionFormat("INGAME_SUB_REWARD_GIFTBOX_MAX_TXT", value)
                               : LanguageUtility::GetDescription("BONUSBOX_FULL"));
        _goldKeyMark->SetActive(DataManager::PlayerInfo.GoldKey > 0);
        _giftOpenButton->SetActive(true);
    } else {
        holder.counter->SetCount(value);
    }
}

void InGameResultPopup::ShowBonusTickets() {
    const auto goods = GoodsGetManager::Instance();
    // Without a goods manager nothing flies and the ticket row keeps the text it has.
    if (!goods) return;
    const auto landed = [](InGameResultPopup& self) {
        const Color32 color = Color32::From(self._bonusTicketColor);
        // Each colour channel is padded to two hex digits, so 255, 160, 0 gives "FFA000". With 2
        // tickets won and 3 from the boost, the row reads "+5".
        self.RowOf(RewardType::Ticket)
            .counter->_animationText->SetText(fmt::format("<color=#{:02X}{:02X}{:02X}>+{}</color>", color.r, color.g,
                                                          color.b, self._ticketTotal + self._bonusTickets));
    };
    goods->_ticketBoostGoalTr->SetPosition(_ticketBoost->_goal->Position());
    goods->SetGoodsGetAnimation(GoodsType::TicketBoost, _ticketBoost->_spine->GetNode().Position(), _bonusTickets,
                                false, true, true);
    goods->StartGoodsGetAnimation(0, Bind(this, landed));
}

Routine InGameResultPopup::WaitForPlayer() {
    // Until the first-song phase is complete, the result stays until a tap. Later players only
    // wait out the short delay below.
    if (!TutorialManager::IsPhaseComplete(kFirstSongPhase)) {
        _tapToContinue->SetActive(true);
        co_await Wait::Until(IsScreenTapped);
        _tapToContinue->SetActive(false);
    }
    // HasOffer asks about the tutorial's state, so this check comes before ShowChoices.
    if (const auto tutorial = TutorialManager::Instance()) tutorial->CheckTutorial(CheckType::InGameResult);
    co_await WaitSecond::Get(kChoiceDelay);
}

void InGameResultPopup::ShowChoices() {
    constexpr float kSlideTime = AppearDisappearMoveObject::kDefaultTime;
    // The song's goods are saved already, so the bar shows them as it comes: their icons land on counts that hold them.
    if (const auto topBar = CommonTopUIPopup::Instance()) topBar->AppearTopUI(true);
    // Without an offer the buttons come at once. Tutorial touches are off while they slide and on
    // again when the slide completes.
    if (!HasOffer()) {
        SetTutorialTouch(false, kTutorialTapBlock);
        return _buttonGroup->AppearAction(kSlideTime, 0, [] { SetTutorialTouch(true, 0); });
    }
    // The lobby repeats an offer that was not taken here.
    DataManager::PlayerInfo.SetDoubleGoldFlag(true);
    // The flag and the sum are saved before the offer slides in, so they do not depend on how the
    // offer ends.
    DataManager::PlayerInfo.SetDoubleGold(_goldTotal);
    OffLineDataManager::Instance().SaveGameData();
    _isOfferOpen = true;
    // The offer can be closed only after two steps: the slide completes, then the close button
    // finishes its delayed fade. The fade is kept so that Init can kill it.
    _bottomGroup->AppearAction(kSlideTime, 0, Bind(this, [](InGameResultPopup& self) {
                                   const auto allow = [](InGameResultPopup& popup) { popup._canCloseOffer = true; };
                                   self._closeFade = FadeInCloseButton(self._closeButton, Bind(self, allow));
                               }));
}

void InGameResultPopup::ClosePopUp(bool isUnconditional) {
    // An offer that may be closed ends through its own close button's handler, even on an
    // unconditional call. Before that, a conditional call does nothing and an unconditional one
    // closes the whole popup.
    if (_isOfferOpen && _canCloseOffer) return OnClickClose();
    if (isUnconditional) Close();
}

void InGameResultPopup::Close() {
    _bottomGroup->SetActive(false);
    SetActive(false);
    Leave();
}

void InGameResultPopup::Leave() {
    // Close only deactivates the popup, so unregistering cannot wait for OnDestroy.
    RemovePopUpIInterface();
    if (const auto topBar = CommonTopUIPopup::Instance()) topBar->DisappearTopUI();
    auto& sound = SoundManager::Instance();
    sound.ClearAudioSource(sound.BGMSound());
    sound.ClearAudioSource(sound.EffectSoundLoop());
}

} // namespace KVRT
