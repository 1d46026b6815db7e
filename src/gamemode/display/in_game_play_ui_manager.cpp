/*
 * Turns the events of a song into counters, banners and animations, and works out the next tempo.
 * Init has to find the song first; without one, a tempo step does nothing. The setters for scores,
 * stars and bonuses store a new total and then display it. Scores and stars share the centre
 * through ChangeCenterState, while gold, boxes and material boxes take turns on the right through
 * ShowBonus. Timers bring the score back and hide the bonuses, so those callers needn't clean up
 * after themselves.
 */
#include "gamemode/display/in_game_play_ui_manager.h"

#include <fmt/format.h>

#include "data/queries/mission_queries.h"
#include "data/queries/music_queries.h"
#include "data/state/data_manager.h"
#include "engine/base/time.h"
#include "engine/particles/particle_emitter.h"
#include "gamemode/play/game_mode_setting_manager.h"
#include "gamemode/sound/sound_manager.h"
#include "ui/util/spine_utility.h"
#include "ui/widgets/text_count_animation.h"

namespace KVRT::GameMode {
namespace {

constexpr float kCenterReturnTime = 2;
constexpr double kScoreReturnTime = 1.4; // from here on a new score takes the centre back early
constexpr float kIconPopTime = 0.12f;
constexpr float kMaxBpm = 1000;

} // namespace

void InGamePlayUIManager::Init(int musicIndex, GameModeType mode) {
    _musicInfo = MusicInfoUtility::GetMusicInfoData(musicIndex);
    if (!_musicInfo) return;
    _gameMode = mode;
    _startBpm = _targetBpm = IsChallenge() ? _musicInfo->ChallengeStartBpm : _musicInfo->StartBpm();
    _centerType = CenterTextType::Score;
    _counts = {};
    _mission = MissionOf(musicIndex);
    _isVaildAngelWing = !IsChallenge() && DataManager::PlayerInfo.IsVaildAngelWing();
    _bonusGoldEndSize = _bonusGold.icon->Size();
    _bonusBoxEndSize = _bonusBox.icon->Size() * 2.f;

    for (const auto& counter : {_clearScore, _challengeScore, _bonusGold.counter}) counter->Initialize();
    HideEverything();
    if (IsChallenge()) return InitChallenge();
    SpineUtility::SetAnimationSkin(_rankSpine, "Basic");
    _clearScoreGroup->SetActive(true);
}

void InGamePlayUIManager::HideEverything() {
    ActiveRightGroup(RightTextType::None);
    // This also cancels confetti still waiting from an earlier song, which would otherwise burst
    // into the new one.
    StopBonusAction();
    _rankSpine->SetActive(false);
    for (const auto& group :
         {_clearScoreGroup, _challengeScoreGroup, _missionScoreGroup, _challengeItemGroup, _gameoverGroup, _clearGroup,
          _challengeInfoGroup, _goalGroup, _angelWingIcon, _angelWingGroup}) {
        group->SetActive(false);
    }
    _missionGoalText->SetText("");
}

void InGamePlayUIManager::NextStepEventSpeedUp(bool clearMode, bool slowdown) {
    if (!_musicInfo) return;
    float target = _targetBpm;
    float add = _musicInfo->AddBpm;
    if (clearMode) {
        // The step is raised before it is read, so after Init the first speed-up takes BpmStep[1].
        // The table holds whole tempos, not increments, hence add becomes 0; past its end the
        // tempo grows by AddBpm again.
        const int step = ++_counts.bpmStep;
        if (step >= 0 && step < std::ssize(_musicInfo->BpmStep)) {
            target = _musicInfo->BpmStep[step];
            add = 0;
        }
    } else if (slowdown) {
        if (const auto* item = ChallengeItemDataUtility::GetChallengeItemData(RewardType::SlowdownItem))
            add *= item->Value;
    }
    // From the threshold on, the increase shrinks with each step: with AddBpm 10 the steps are 10,
    // 5, 4 and 3, and later ones stop shrinking at 1. It replaces whatever was chosen above, so a
    // slowdown no longer counts and a tempo from the table gets it on top.
    if (target + add >= _settings->InflectStepBpm())
        add = std::max(1.f, std::ceil(_musicInfo->AddBpm / float(++_counts.inflectedSteps)));
    _targetBpm = std::min(target + add, kMaxBpm);
}

TextCountAnimation& InGamePlayUIManager::ScoreCounter() const {
    if (IsChasingGoal()) return *_missionScore;
    return IsChallenge() ? *_challengeScore : *_clearScore;
}

void InGamePlayUIManager::ChangeCenterState(CenterTextType type, bool autoReturn) {
    _centerType = type;
    const bool shown = type == CenterTextType::Score;
    if (IsChallenge()) {
        _challengeInfoGroup->SetActive(shown);
        _missionGoalText->SetActive(shown && IsChasingGoal());
        // Without a goal to chase, ScoreCounter names the challenge counter, so the mission one
        // has to be put away here or both would stay up after a cleared mission.
        if (!IsChasingGoal()) {
            _missionScore->SetActive(false);
            _missionScoreGroup->SetActive(false);
            _challengeScoreGroup->SetActive(shown);
        }
    }
    ScoreCounter().SetActive(shown);
    if (shown) return;

    _centerChangeTime = Time::Now();
    // The delayed call passes Score and so ends at the return above, scheduling nothing further.
    // None gets no timer: it stays until a later call or score changes it.
    if (type != CenterTextType::None && autoReturn)
        Invoke(Bind(this, &InGamePlayUIManager::ChangeCenterState, CenterTextType::Score, true), kCenterReturnTime);
}

void InGamePlayUIManager::SetScore(int score, bool animate) {
    _counts.score = score;
    _goalGroup->SetActive(false);
    TextCountAnimation& counter = ScoreCounter();
    // With a star shown at 10.0 s, a score at 11.2 leaves it up until the timer at 12.0, while one
    // at 11.5 takes the centre back at once.
    if (!counter.IsActiveSelf() && Time::Now() - _centerChangeTime > kScoreReturnTime)
        ChangeCenterState(CenterTextType::Score, true);

    const bool shown = _centerType == CenterTextType::Score;
    // A hidden counter takes the new value without counting up, so it already holds it when it
    // reappears.
    counter.SetCount(score, animate && shown);
    if (!IsChasingGoal()) return;
    if (shown) _missionGoalText->SetText(fmt::format("/{}", _mission.goalScore));
    // The exchange runs only once the goal is reached and sets the flag at that moment, so later
    // scores above the goal don't call SetMissionClear again.
    if (score >= _mission.goalScore && !std::exchange(_mission.isAnnounced, true)) SetMissionClear();
}

void InGamePlayUIManager::SetPoint(int stars, bool autoReturn) {
    _counts.stars = stars;
    ChangeCenterState(CenterTextType::StarPoint, autoReturn);
    SpineUtility::SetAnimation(_rankSpine, 0, fmt::format("Star_{}", stars), false);
}

void InGamePlayUIManager::PointAppearAction() {
    _rankSpine->SetActive(true);
    _angelWingIcon->SetActive(_isVaildAngelWing);
    SpineUtility::SetAnimation(_rankSpine, 0, "Star_Appear", false);
}

void InGamePlayUIManager::SetBonusNoteGold(int count, bool animate) {
    _counts.bonusGold = count;
    ShowBonus(RightTextType::BonusPoint, _bonusGold, count, animate);
}

void InGamePlayUIManager::SetBonusBox(int count, bool animate) {
    _counts.bonusBoxes = count;
    ShowBonus(RightTextType::BonusBox, _bonusBox, count, animate);
}

void InGamePlayUIManager::SetMaterialBox(int count, bool animate) {
    _materialBoxes = count;
    ShowBonus(RightTextType::MaterialBox, _materialBox, count, animate);
}

void InGamePlayUIManager::ShowBonus(RightTextType type, const BonusGroup& bonus, int count, bool animate) {
    ActiveRightGroup(type);
    SoundManager::Instance().Play(FXSound::InGameGetBonusBox);
    bonus.counter->SetCount(count, animate);
    Tween::Scale(bonus.icon, _bonusIconPopScale, 1, kIconPopTime);
    // Restarting the timer keeps the counter up for the full time after the latest change; the old
    // timer would hide it, or the counter that replaced it, too early.
    _bonusTimeOut.Stop();
    _bonusTimeOut = StartTask(HideBonusLater());
}

Routine InGamePlayUIManager::HideBonusLater() {
    co_await Wait::Seconds(_bonusActiveTime);
    ActiveRightGroup(RightTextType::None);
}

void InGamePlayUIManager::ActiveRightGroup(RightTextType type) {
    const auto show = [](const BonusGroup& bonus, bool shown) {
        bonus.group->SetActive(shown);
        if (shown && !bonus.particles->IsPlaying()) bonus.particles->Play();
    };
    show(_bonusGold, type == RightTextType::BonusPoint);
    show(_bonusBox, type == RightTextType::BonusBox);
    show(_materialBox, type == RightTextType::MaterialBox);
}

void InGamePlayUIManager::StartBonusAction() {
    ChangeCenterState(CenterTextType::None, false);
    SoundManager::Instance().Play(FXSound::BravoEncore);
    SpineUtility::SetAnimation(_rankSpine, 0, "BonusTime", false);
    _bonusTimeBanner->SetActive(true);
    _angelWingIcon->SetActive(false);
    _confettiDelay = Invoke(Bind(this, &InGamePlayUIManager::StartConfetti), _changeBonusDelay);
}

void InGamePlayUIManager::StartConfetti() {
    _confetti->SetActive(true);
    _confetti->Get<ParticleEmitter>()->Play();
}

void InGamePlayUIManager::StopBonusAction() {
    _confettiDelay.Stop();
    _confetti->SetActive(false);
    _bonusTimeBanner->SetActive(false);
}

void InGamePlayUIManager::SetAngleWing(Action<> complete) {
    _angelWingGroup->SetActive(true);
    _angelWingIcon->SetActive(false);
    SoundManager::Instance().Play(FXSound::AngelWing);
    const auto end = [complete](InGamePlayUIManager& self) {
        // The callback runs first and still sees IsVaildAngelWing as true; the flag drops only
        // afterwards.
        complete();
        self._isVaildAngelWing = false;
        self._angelWingGroup->SetActive(false);
    };
    SpineUtility::SetAnimation(_angelWingSpine, 0, "Intro", false, {.complete = Bind(this, end)});
}

} // namespace KVRT::GameMode
