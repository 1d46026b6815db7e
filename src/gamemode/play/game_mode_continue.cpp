// A song that has stopped, and the ways in which it can go on.

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "gamemode/display/in_game_play_ui_manager.h"
#include "gamemode/display/note_line_manager.h"
#include "gamemode/display/note_score_ui.h"
#include "gamemode/notes/guitar_miss_note.h"
#include "gamemode/play/game_mode_manager.h"
#include "gamemode/popups/ftue_try_again_popup.h"
#include "gamemode/popups/in_game_continue_popup.h"
#include "lobby/tutorial/tutorial_manager.h"

namespace KVRT::GameMode {
namespace {

using NoteStateType = GuitarNoteBase::NoteStateType;

constexpr float kShowDroppedNoteSeconds = 1;
constexpr float kLingerSeconds = 1.5f; // on the stopped field, before a popup covers it
constexpr float kContinueDelay = 0.2f, kRestAfterRewind = 0.1f;
// Frame times are sums of floats, as a timed wait allows for.
constexpr double kTimeSlack = 1e-5;

bool IsScreenTouched() {
    return std::ranges::count(Input::Touches(), TouchPhase::Began, &Touch::phase) > 0;
}

} // namespace

// Freezes judgement on the notes in use, then picks one way on: the result, the first-song retry,
// an angel wing, or the continue popup. The branches are tried in that order, so a challenge never
// reaches the popup from here.
Routine GameModeManager::GuitarGameEnd(bool judgementOut, float gamePlayTime) {
    _noteScoreUI->SetGamePlay(false);
    _backButton->SetActive(false);
    for (const auto& note : _useNoteList) note->SetJudgeMentValid(false);
    co_await Wait::Frame();

    const bool cleared = _gameEndType == GameEndType::GameClear;
    if (judgementOut) {
        // Steps back by half of `JudgeMentTime()`: at 10 s with a judgement time of 0.4 s, the
        // notes slide to where they stood at 9.8 s. The clock takes that value at once, while the
        // tween only shows the way there.
        const float dueTime = gamePlayTime - JudgeMentTime() / 2;
        _gameEndTween =
            Tween::Value(gamePlayTime, dueTime, kShowDroppedNoteSeconds, Bind(this, &GameModeManager::MoveNotes));
        SetCurrentTime(dueTime);
    } else if (cleared) {
        _noteLineManager->DisableNoteLine(true);
    }

    if (IsChallenge()) {
        // For a challenge, any other end type gets no follow-up from this routine.
        if (cleared || _gameEndType == GameEndType::EnergyEmpty) GameResult();
    } else if (!cleared && !TutorialManager::IsPhaseComplete(kFirstSongPhase) && _playUI->GetStar() < kMaxStars) {
        if (judgementOut) co_await Wait::Seconds(kLingerSeconds);
        FTUEGameContinue();
    } else if (!cleared && _playUI->IsVaildAngelWing() && _playUI->AngelWingCount() < _maxAngelWingCount) {
        _playUI->SetAngleWing(Bind(this, &GameModeManager::GuitarGameAngelWingContinue));
    } else {
        co_await Wait::Seconds(kLingerSeconds);
        OfferContinueOrResult();
    }
}

void GameModeManager::OfferContinueOrResult() {
    // Each of these conditions must hold for a continue to be offered. When one fails, or there is
    // no popup to ask with, the song goes straight to its result.
    const bool canContinue = _gameEndType != GameEndType::GameClear && _playUI->ContinueCount() < _maxContinueCount &&
                             _playUI->GetStar() > 0 && !IsHighlight();
    if (!canContinue || !_continuePopup) return GameResult();
    _continuePopup->Open(_playUI->GetStar(), true, IsHighlight(), _playUI->ContinueCount(),
                         GetNextStepRemaindScoreCount(), Bind(this, &GameModeManager::GuitarGameContinue),
                         Bind(this, &GameModeManager::GameResult));
}

void GameModeManager::StartContinue(bool isAngelWing) {
    // Stopping the earlier routine first keeps two rewinds from moving the clock and the notes at
    // the same time.
    _continueCor.Stop();
    _continueCor = StartTask(_GuitarGameContinue(isAngelWing));
}

// Runs in a fixed order: count the continue, rewind, wait for a tap on the first song, play the
// ready count, then let the song run again. `_gameEndType` has to survive until the rewind and the
// retry popup have read it.
Routine GameModeManager::_GuitarGameContinue(bool isAngelWing) {
    co_await Wait::Seconds(kContinueDelay);
    const bool isFirstPlay = !TutorialManager::IsPhaseComplete(kFirstSongPhase);
    if (isAngelWing) {
        // Wings and ordinary continues have separate counts, each checked against its own limit.
        // An ordinary retry during the first song adds to neither.
        _playUI->AddAngelWingCount();
    } else if (!isFirstPlay) {
        _playUI->AddContinueCount();
    }

    // The end tween also drives `MoveNotes`, so left alive it could pull the notes against the
    // rewind.
    _gameEndTween.Kill();
    // This may itself set the clock back, so `CurrentTime()` must be read only after it.
    const auto [fromTick, rewind] = PrepareRewind();
    RestoreNotesFrom(fromTick);
    const float resumeTime = CurrentTime() - rewind;
    // The notes glide back over `ReverseTweenTime()`, while the clock jumps to `resumeTime` just
    // below. The tween has to be given its starting time before that jump.
    Tween::Value(CurrentTime(), resumeTime, _settings->ReverseTweenTime(), Bind(this, &GameModeManager::MoveNotes))
        .Ease(_settings->ReverseTweenType());
    if (isFirstPlay && _ftueTryAgainPopup) _ftueTryAgainPopup->Open(_gameEndType == GameEndType::JudgeMentOut);
    SetCurrentTime(resumeTime);
    // A tap on the card as it comes is the player's answer to it: kept, and taken once the notes stand again.
    bool tappedDuringRewind = false;
    const double rewound = Time::Now() + _settings->ReverseTweenTime() + kRestAfterRewind;
    co_await Wait::Until([&] {
        tappedDuringRewind = tappedDuringRewind || (isFirstPlay && IsScreenTouched());
        return Time::Now() + kTimeSlack >= rewound;
    });

    if (isFirstPlay) {
        _isWaitingForRetry = true;
        if (_ftueTryAgainPopup && !tappedDuringRewind) _ftueTryAgainPopup->AwaitTap();
        // Ends at once if a tap was kept from the rewind; otherwise a new touch or the closing of
        // the popup ends it.
        co_await Wait::Until([&] {
            return tappedDuringRewind || IsScreenTouched() || (_ftueTryAgainPopup && !_ftueTryAgainPopup->IsOpen());
        });
        _isWaitingForRetry = false;
        if (_ftueTryAgainPopup && _ftueTryAgainPopup->IsOpen()) _ftueTryAgainPopup->Close();
    }

    // Cleared before the count, because `GuitarGamePause()` refuses to act while an end type is
    // set.
    _gameEndType = GameEndType::None;
    PlayStartReadyAnimation(false, false);
    co_await Wait::Seconds(_settings->ReadyCountTime());

    // `RestoreNotesFrom()` restarts only notes in `JudgeMentOut`, so a miss tile that was hit
    // keeps that state and has to be hidden here.
    for (const auto& note : _useNoteList) {
        const auto tile = note.As<GuitarMissNote>();
        if (tile && tile->NoteState() == NoteStateType::Hit) tile->TurnOffVisuals();
    }
    _noteScoreUI->SetGamePlay(true);
    GameUnPause();
    ChangeBpm(_settings->ContinueStartBpm(), int(_playUI->TargetBpm()), _settings->ContinueChangeBpmTime());
}

// 0 for a note that has left the field.
int GameModeManager::PlayTickOf(int noteIndex) const {
    const auto note = noteIndex > 0 ? GetUseNoteInfo(noteIndex) : nullptr;
    return note ? note->NoteStartTick() : 0;
}

// Returns the play tick from which notes are restored, and the seconds to go back from the current
// time. A dropped note is its own starting point; other ends start from the last note hit, except
// that after a hit miss tile the next playable note is sought.
std::pair<int, float> GameModeManager::PrepareRewind() {
    const float runUp = GetTickToTime(_settings->StartReverseTick());
    if (_gameEndType == GameEndType::JudgeMentOut) return {PlayTickOf(_playUI->JudgeMentOutNoteIndex()), runUp};
    const int lastHitTick = PlayTickOf(_playUI->LastHitNoteIndex());
    if (_gameEndType != GameEndType::MissNoteHit) return {lastHitTick, runUp};

    const auto next = std::ranges::find_if(_useNoteList, [&](const auto& note) {
        return note->NoteType() != GuitarNoteType::Miss && note->IsPending() && note->NoteStartTick() >= lastHitTick;
    });
    // Nothing is left to play, so there is no note to give a run-up to and the clock stays where
    // it is.
    if (next == _useNoteList.end()) return {lastHitTick, 0};

    const int nextTick = (*next)->NoteStartTick();
    const NoteTiming timing = TimingOf(nextTick);
    // The aim is to resume exactly one run-up before the note is due. With a run-up of 2 s and a
    // note due in 0.5 s, the rewind is 1.5 s.
    const float untilDue = timing.startTime + timing.FallTime() - CurrentTime();
    if (untilDue >= 0) return {nextTick, runUp - untilDue};
    // The note is already overdue, say by 0.3 s. The field first snaps back those 0.3 s to the due
    // moment, and the visible rewind is then the plain run-up.
    SetCurrentTime(CurrentTime() + untilDue);
    UpdateNote(false);
    return {nextTick, runUp};
}

void GameModeManager::RestoreNotesFrom(int playTick) {
    for (const auto& note : _useNoteList) {
        // Notes before the restart point keep their state, so what was already played is not asked
        // for again.
        if (note->NoteStartTick() < playTick) continue;
        note->SetMute(false);
        // Restarting comes before the pending check below, so a dropped note that this makes
        // pending can be judged again.
        if (note->NoteState() == NoteStateType::JudgeMentOut) note->SetRestart();
        if (note->NoteStartTick() == playTick && note->IsPending()) note->SetJudgeMentValid(true);
    }
}

} // namespace KVRT::GameMode
