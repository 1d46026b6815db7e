// What a touched or a passed note does to the score, the stars and the challenge gauge.

#include "core/util/sound_manager_entry_extension.h"
#include "data/queries/bonus_box_utility.h"
#include "data/state/data_manager.h"
#include "engine/base/time.h"
#include "engine/canvas/image.h"
#include "gamemode/clock/auto_play_utility.h"
#include "gamemode/display/in_game_play_ui_manager.h"
#include "gamemode/display/note_line_manager.h"
#include "gamemode/display/note_score_ui.h"
#include "gamemode/play/game_mode_manager.h"
#include "ui/effects/sprite_animation_object.h"

namespace KVRT::GameMode {
namespace {

using PotionAniState = InGamePlayUIManager::PotionAniState;

constexpr Vec3 kToTileCenter{0, 1.615f, 0};

} // namespace

// JudgeByKind runs first because it also applies the costs and records the end reason. Auto play
// then changes only the returned verdict; what has been done stays done.
JudgeMent GameModeManager::CheckJudgeMent(const NoteReport& note, float value, bool judgementOut, float potionWeight) {
    JudgeMent result = JudgeByKind(note, judgementOut, potionWeight);
    if (AutoPlayUtility::IsAutoPlay) result = JudgeMent::Perfect;

    if (result == JudgeMent::Perfect) {
        DisarmMissNotesUpTo(note.noteIndex);
    } else if (IsChallenge()) {
        // On top of what the kind of failure has cost.
        LoseGauge(_missTileDecreaseValue);
    } else if (CurrState() == GameState::State_Play) {
        GamePause();
        StartTask(GuitarGameEnd(judgementOut, CurrentTime()));
    }
    return result;
}

// Letting a note pass is a failure only for the types that reach `default`. An untouched bomb,
// miss tile, box or potion returns Perfect, and a potion touched outside challenge mode is Perfect
// without any effect.
JudgeMent GameModeManager::JudgeByKind(const NoteReport& note, bool judgementOut, float potionWeight) {
    const bool touched = !judgementOut;
    switch (note.type) {
        case GuitarNoteType::Start: break;
        case GuitarNoteType::Bonus:
            if (touched) FlyBonusPoint(note.pos->Position() + kToTileCenter);
            break;
        case GuitarNoteType::BonusBox:
            if (touched) CatchBonusBox(note.pos->Position() + kToTileCenter);
            break;
        case GuitarNoteType::Miss:
            if (touched) return Fail(GameEndType::MissNoteHit, _missTileDecreaseValue);
            break;
        case GuitarNoteType::Bomb:
            if (touched) return Fail(GameEndType::BombNoteHit, _bombTileDecreaseValue);
            break;
        case GuitarNoteType::Potion:
            if (touched && IsChallenge()) DrinkPotion(potionWeight);
            break;
        default:
            if (judgementOut) return DropChartNote(note);
            HitChartNote(note);
    }
    return JudgeMent::Perfect;
}

void GameModeManager::HitChartNote(const NoteReport& note) {
    if (note.type == GuitarNoteType::Tap) {
        _playUI->SetScore(_playUI->Score() + 1, true);
        _noteHitCallback(note.noteIndex, note.baseStartTick, note.baseEndTick);
    }
    ++_hitNoteCount;

    // The last note is tested first because BuildSkillList also puts its tick at the end of
    // _noteEventList; the other branch would otherwise treat it as an ordinary step.
    if (note.noteIndex == _lastNoteIndex) {
        AddStar();
        if (IsChallenge() && _gameState == GameStateType::EndlessTile) AdvanceStep(true);
    } else if (note.baseStartTick >= _noteEventList.at(_nextStepNoteEvent)) {
        // A step falls to a note hit at or after its event tick: with an event at 1920, a note at
        // 1930 takes it. In challenge mode it earns a star only while there is none.
        if (!IsChallenge() || _playUI->GetStar() == 0) AddStar();
        AdvanceStep(false);
        NextStepEventSpeedUp();
    }
    _playUI->SetLastHitNoteIndex(note.noteIndex);
}

JudgeMent GameModeManager::DropChartNote(const NoteReport& note) {
    if (!IsChallenge()) {
        const bool isPiano = DataManager::InGameInfo.SelectInstrumentType == InstrumentType::PIANO;
        SoundManagerEntryExtension::Play(isPiano ? FXSound::MissNote_Out_Piano : FXSound::MissNote_Out);
        _playUI->SetJudgeMentOutNoteIndex(note.noteIndex);
    }
    return Fail(GameEndType::JudgeMentOut, _missTileDecreaseValue);
}

void GameModeManager::AddStar() {
    if (_playUI->GetStar() < kMaxStars) _playUI->SetPoint(_playUI->GetStar() + 1, true);
}

// In challenge mode a failure costs these steps here and then, unless auto play overrules the
// verdict, _missTileDecreaseValue again in CheckJudgeMent. With the defaults a miss tile or a
// dropped note takes 10 + 10 = 20 drain steps and a bomb 20 + 10 = 30.
JudgeMent GameModeManager::Fail(GameEndType reason, float gaugeSteps) {
    if (IsChallenge()) {
        LoseGauge(gaugeSteps);
    } else {
        _gameEndType = reason;
    }
    return JudgeMent::Miss;
}

// Relies on the miss tiles being listed by rising start tick. With a note judged at 480, tiles at
// 240 and 480 are disarmed and one at 720 ends the loop. If the judged note has left the list, the
// tick falls back to 0.
void GameModeManager::DisarmMissNotesUpTo(int noteIndex) {
    const auto judged = GetUseNoteInfo(noteIndex);
    const int playTick = judged ? judged->NoteStartTick() : 0;
    for (const auto& note : _useNoteList) {
        if (note->NoteType() != GuitarNoteType::Miss) continue;
        if (note->NoteStartTick() > playTick) break;
        note->SetJudgeMentValid(false);
    }
}

void GameModeManager::DefaultJudgeMent(const NoteReport& note, JudgeMent judgement, bool addScore, int addScoreValue) {
    if (judgement == JudgeMent::Miss) return;
    if (addScore) {
        _playUI->SetScore(_playUI->Score() + addScoreValue, true);
        if (note.type == GuitarNoteType::LongEnd) _noteScoreUI->SetNoteScore(addScoreValue, note.pos);
    }
    _noteLineManager->NoteLineUpdate(int(note.noteLine) - 1);
}

void GameModeManager::FlyBonusPoint(Vec3 from) {
    const auto handle = _noteObjPoolManager->BonusPointPool.Take();
    const Ref<SpriteAnimationObject> point = handle.Value();
    if (!point) return;
    point->SetStartPos(from);
    point->SetEndPos(_playUI->BonusIconObject()->Position());
    point->SetEndSize(_playUI->GetBonusGoldEndSize());
    point->Play([handle] { handle.Release(); });
}

void GameModeManager::CatchBonusBox(Vec3 from) {
    // Counted before the icon is taken, so the box counts even without one. The number on screen
    // rises only when the icon lands.
    if (!BonusBoxUtility::IsBoxFull()) ++_collectedBonusBox;

    const auto handle = _noteObjPoolManager->BonusBoxIconPool.Take();
    if (!handle.Value()) return;
    Node& icon = handle.Value()->GetNode();
    icon.SetSizeDelta(_playUI->GetBonusBoxEndSize());
    icon.SetPosition(from);
    Tween::Jump(icon, _playUI->BonusIconObject()->Position(), 1, 1, _iconMoveTime)
        .Ease(_goodsAniTweenType)
        .OnComplete(Bind(this, [handle](GameModeManager& self) {
            self.AddBonusBoxPoint();
            handle.Release();
        }));
}

void GameModeManager::AddBonusPoint() {
    _playUI->SetBonusNoteGold(_playUI->GetBonusNoteGold() + 1, true);
}

void GameModeManager::AddBonusBoxPoint() {
    _playUI->SetBonusBox(_playUI->GetBonusBox() + 1, true);
}

// The gauge drains one step for each tile of the song, and rests while a loss or a gain is being shown.
void GameModeManager::CheckChallengeGauge() {
    if (_gaugeState != ChallengeGaugeState::NormalDecrese) return;
    // Tested before the timer, so a step that brings the gauge to 0 ends the song on a later call.
    if (_curChallengeGaugeValue <= 0) {
        GamePause();
        _gameEndType = GameEndType::EnergyEmpty;
        _playUI->SetGameover(
            Bind(this, [](GameModeManager& self) { self.StartTask(self.GuitarGameEnd(false, self.CurrentTime())); }));
    } else if (_challengeGaugefactor <= ChallengeGaugeDecTime()) {
        // The timer must go past the interval, and the excess is dropped. With an interval of 0.5
        // s and frames of 0.2 s it reads 0.2, 0.4 and 0.6, and the fourth frame drains.
        _challengeGaugefactor += Time::Delta();
    } else {
        _challengeGaugefactor = 0;
        _curChallengeGaugeValue -= _challengeDecreaseValue;
        _playUI->SetChallengeGauge(GaugeFraction(), true);
    }
}

// The value may fall below zero, and only GaugeFraction clamps it: 300 less 10 steps of 50 gives
// -200, drawn as 0. CheckChallengeGauge ends the song once ResumeGaugeDrain has run.
void GameModeManager::LoseGauge(float steps) {
    const float before = _playUI->GetChallengeGaugeValue();
    _curChallengeGaugeValue -= _challengeDecreaseValue * steps;
    _gaugeState = ChallengeGaugeState::MissDecrese;
    _playUI->SetPotionAniState(PotionAniState::Miss);
    _playUI->SetChallengeActionGauge(before, GaugeFraction(), ChallengeGaugeDecTime(),
                                     Bind(this, &GameModeManager::ResumeGaugeDrain));
    _playUI->SetChallengeGauge(GaugeFraction(), true);
}

void GameModeManager::DrinkPotion(float potionWeight) {
    // The gain is measured in drain steps. With the defaults, a weight of 0 and a step of 50 it is
    // 0.76 * 50 * 64 = 2432, and the sum is cut off at the full value.
    const float gain = _posionIncreaseValue * _challengeDecreaseValue * (float(_potionDelayLength) + potionWeight);
    _curChallengeGaugeValue = std::min(_curChallengeGaugeValue + gain, _defaultChallengeFullValue);
    _gaugeState = ChallengeGaugeState::PotionIncrease;
    _playUI->SetChallengeGauge(GaugeFraction(), false);
    _playUI->SetPotionTwinkle(true);
    _playUI->SetPotionAniState(PotionAniState::Get);
    _playUI->SetChallengeActionGauge(0, 0, ChallengeGaugeDecTime(), Bind(this, &GameModeManager::ResumeGaugeDrain));
}

// Called back by the UI after a loss as well as after a potion. The drain timer is not reset, so
// the interval goes on from where it stopped.
void GameModeManager::ResumeGaugeDrain() {
    _gaugeState = ChallengeGaugeState::NormalDecrese;
    _playUI->SetPotionTwinkle(false);
}

// Gives 0 when all stars are earned and -1 without a chart or events. With the last hit at 960, an
// event at 1920 and notes of one point at 960, 1200 and 1440, the result is 2. In challenge mode
// the sum runs to the end of the chart.
int GameModeManager::GetNextStepRemaindScoreCount() const {
    if (_playUI->GetStar() >= kMaxStars) return 0;
    const auto chart = Chart();
    if (chart.empty() || _noteEventList.empty()) return -1;

    const int lastHit = _playUI->LastHitNoteIndex();
    const int fromTick = lastHit < _lastNoteIndex ? chart[lastHit].StartTick
                                                  : std::ranges::find_if(chart, &GuitarNoteInfo::IsPlayable)->StartTick;
    int sum = 0;
    for (int index = 0; index < std::ssize(chart); ++index) {
        const GuitarNoteInfo& entry = chart[index];
        if (entry.StartTick < fromTick) continue;
        if (entry.NoteType == NoteType::Event && !IsChallenge() &&
            entry.StartTick >= _noteEventList[_nextStepNoteEvent]) {
            break;
        }
        // Several notes can share the starting tick, so there each one's own state tells whether
        // it is still to be played.
        const auto active = entry.StartTick == fromTick ? GetUseNoteInfo(index) : nullptr;
        if (!active || active->NoteState() != GuitarNoteBase::NoteStateType::Hit) sum += GetNoteScorePoint(entry);
    }
    return sum;
}

} // namespace KVRT::GameMode
