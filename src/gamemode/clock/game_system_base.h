#pragma once

#include "core/app/common_behaviour.h"
#include "core/view/event_delegate_list.h"
#include "gamemode/clock/game_state.h"

namespace KVRT::GameMode {

using BPMChangeCallback = Event<float, bool>; // bpm, isChange
using GameStateChangeCallback = Event<GameState>;
using NoteHitCallback = Event<int, int, int>; // a tap's index, start tick and end tick

// The music clock. It follows frame time, not the sound device: the player's taps are the music.
// Its "beat" is a whole measure, a "madi" is a measure's index, and a "divide beat" is a quarter note.
class GameSystemBase : public CommonBehaviour {
public:
    float BPM() const { return _bpm; }
    float OnceBeatTime() const { return _onceBeatTime; }
    float DivideOnceBeatTime() const { return _divideOnceBeatTime; }
    float DivideTickTime() const { return _divideTickTime; }
    int DivideBeatCount() const { return _divideBeatCount; }
    float CurrentBeat() const { return _beat; }
    float CurrentQuarterBeat() const { return _divideBeat; }
    int CurrentMadi() const { return _madi; }
    // The judgement window's length, and how long after a note's appearance it opens.
    float JudgeMentTime() const { return _judgeMentTime; }
    float JudgeMentDelayTime() const { return _judgeMentDelayTime; }
    GameState CurrState() const { return _gamePlayState; }

    // The chart position, in seconds at the current tempo.
    float CurrentTime() const { return _currentTime - _changeBpmPlayTimeOffset; }
    void SetCurrentTime(float time) { _currentTime = _changeBpmPlayTimeOffset + time; }
    float ChangeBpmPlayTimeOffset() const { return _changeBpmPlayTimeOffset; }
    void SetChangeBpmPlayTimeOffset(float offset) { _changeBpmPlayTimeOffset = offset; }

    float GetTickToTime(int tick) const { return _divideTickTime * float(tick); }
    // When a note that is due at `time` comes into view.
    float GetStartTime(float time) const;

    // With `isChange` the chart position in ticks stays where it is.
    virtual void SetBPM(float bpm, bool isChange);
    void SetMusicState(GameState state);
    // Both advance the clock by one frame.
    void CalculateCurrentTimeInfo();
    float GetCurrentTime(float offset);

    virtual void GameStart();
    virtual void GamePause();
    virtual void GameUnPause();
    virtual void GameEnd();
    virtual void ChangeMadi(int currentMadi);

    int _previousMadi = 1;      // measures that a note is on its way
    float _judgeMentRate = 1;   // the window, in quarter notes
    float _judgeMentOffset = 1; // of the notes' position, in measures
    float _madiOffset = 0;      // measures added at every step
    EventDelegateList _musicStart, _musicEnd, _changeMadi;

    BPMChangeCallback _bpmChangeCallback;
    GameStateChangeCallback _gameStateChangeCallback;
    NoteHitCallback _noteHitCallback;

protected:
    float ChallengeGaugeDecTime() const { return _challengeGaugeDecTime; }

private:
    int _divideBeatCount = 4;
    GameState _gamePlayState = GameState::State_None;
    float _bpm = 0;
    float _startTime = 0, _changeBpmPlayTimeOffset = 0, _currentTime = 0;
    float _onceBeatTime = 0, _divideOnceBeatTime = 0, _divideTickTime = 0;
    float _beat = 0, _divideBeat = 0;
    int _madi = 0, _prevMadi = 0;
    float _judgeMentTime = 0, _judgeMentDelayTime = 0;
    float _challengeGaugeDecTime = 0;
};

} // namespace KVRT::GameMode
