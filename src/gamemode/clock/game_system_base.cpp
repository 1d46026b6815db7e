/*
 * Keeps the music clock and announces changes of tempo, state and measure. SetBPM derives the
 * durations on which the other timing methods depend, so a tempo must be set before the clock
 * runs. CalculateCurrentTimeInfo then advances the time and works out measure and beat from it.
 */
#include "gamemode/clock/game_system_base.h"

#include "engine/base/time.h"
#include "gamemode/clock/game_mode_utility.h"

namespace KVRT::GameMode {

float GameSystemBase::GetStartTime(float time) const {
    // With the default one measure of travel and an offset of 1, a note due at 10 s with 3 s
    // measures appears at 7 s.
    return time - _onceBeatTime * float(_previousMadi) + _onceBeatTime * (1 - _judgeMentOffset);
}

void GameSystemBase::SetBPM(float bpm, bool isChange) {
    if (bpm == _bpm) return;
    // Needs the old tempo, so it precedes the assignment. Going from 120 to 60 BPM at 4 s moves
    // the chart position to 8 s, which is tick 3840 at either tempo.
    _changeBpmPlayTimeOffset = isChange ? _currentTime - _bpm / bpm * CurrentTime() : 0;

    _bpm = bpm;
    _onceBeatTime = GameModeUtility::BPM2BeatTime(bpm);
    _divideOnceBeatTime = _onceBeatTime / float(_divideBeatCount);
    _judgeMentTime = _divideOnceBeatTime * _judgeMentRate;
    // Centres the window on the moment the note is due.
    _judgeMentDelayTime = _onceBeatTime * float(_previousMadi) - _judgeMentTime / 2;
    _divideTickTime = _onceBeatTime / GameModeUtility::MIDI_BEAT_TIME;
    _bpmChangeCallback(bpm, isChange);
}

void GameSystemBase::SetMusicState(GameState state) {
    if (state == _gamePlayState) return;
    // The delegates run before the new state is stored, so CurrState still gives the old one to
    // them; the callback below sees the new one.
    if (state == GameState::State_End) _musicEnd.Execute();
    if (state == GameState::State_Play) _musicStart.Execute();
    _gamePlayState = state;
    _gameStateChangeCallback(state);
}

void GameSystemBase::CalculateCurrentTimeInfo() {
    _currentTime = GetCurrentTime(_madiOffset);
    _madi = GameModeUtility::GetMadiProgress(_currentTime, _startTime, _onceBeatTime);
    _beat = GameModeUtility::GetCompactCheckBeat(_currentTime, _startTime, _onceBeatTime);
    _divideBeat = GameModeUtility::GetDivideBeat(_beat, _divideBeatCount);
    _challengeGaugeDecTime = _onceBeatTime / 8;
    // A frame that crosses several measures reports only the latest, and moving the clock back
    // reports nothing.
    if (_prevMadi < _madi) {
        _prevMadi = _madi;
        ChangeMadi(_madi);
    }
}

float GameSystemBase::GetCurrentTime(float offset) {
    _currentTime += Time::SmoothDelta();
    return std::max(0.f, _currentTime - _startTime + _onceBeatTime * offset);
}

void GameSystemBase::GameStart() {
    _currentTime = _startTime = _changeBpmPlayTimeOffset = 0;
    SetMusicState(GameState::State_Play);
}

void GameSystemBase::GamePause() {
    SetMusicState(GameState::State_Stop);
}

void GameSystemBase::GameUnPause() {
    SetMusicState(GameState::State_Play);
}

void GameSystemBase::GameEnd() {
    _currentTime = _startTime = _beat = 0;
    _madi = _prevMadi = 0;
    SetMusicState(GameState::State_End);
}

void GameSystemBase::ChangeMadi(int currentMadi) {
    _changeMadi.Execute();
}

} // namespace KVRT::GameMode
