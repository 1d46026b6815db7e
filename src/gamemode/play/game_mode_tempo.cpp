// The tempo steps, and what follows the chart's end: bonus time, or another pass.

#include "core/util/sound_manager_entry_extension.h"
#include "gamemode/display/in_game_play_ui_manager.h"
#include "gamemode/display/in_game_thema_bg_manager.h"
#include "gamemode/play/game_mode_manager.h"

namespace KVRT::GameMode {
namespace {

// The gap in ticks between the chart's end and what follows it, used for the second pass, the
// encore and bonus time.
constexpr int kMeasure = TickUnits::MIDI_BEAT_TIME;
constexpr float kBonusTimeBpm = 120;

} // namespace

void GameModeManager::NextStepEventSpeedUp() {
    _playUI->NextStepEventSpeedUp(!IsChallenge(), _useSlowdownItem);
    // Both tempos are cut to whole numbers, so a change from 120.2 to 120.9 starts no ramp, while
    // 120.9 to 121 does.
    const int current = int(BPM()), target = int(_playUI->TargetBpm());
    if (current != target) ChangeBpm(current, target, GetTickToTime(kTile * _settings->EventChangeBpmTiles()));
}

// The running ramp is stopped first, so that two ramps never set the tempo in turn. A duration of
// zero or less sets the target at once.
void GameModeManager::ChangeBpm(int curBpm, int targetBpm, float duration) {
    _bpmChangeCor.Stop();
    if (duration <= 0) return SetBPM(float(targetBpm), true, true);
    _bpmChangeCor = StartTask(SmoothBpmChange(curBpm, targetBpm, duration));
}

// Climbs one BPM at a time: 120 to 124 over one second makes four steps with 0.25 seconds after
// each. The frame waits come on top of that, and a stopped game holds the ramp where it is.
Routine GameModeManager::SmoothBpmChange(int curBpm, int targetBpm, float duration) {
    co_await Wait::Frame();
    for (int bpm = curBpm + 1; bpm <= targetBpm; ++bpm) {
        co_await Wait::EndOfFrame();
        SetBPM(float(bpm), true, true);
        co_await Wait::Seconds(duration / float(targetBpm - curBpm));
        while (CurrState() == GameState::State_Stop) co_await Wait::Frame();
    }
}

void GameModeManager::AdvanceStep(bool clearLayers) {
    // Wraps round to the first event: with three events the index runs 0, 1, 2, 0.
    if (++_nextStepNoteEvent >= std::ssize(_noteEventList)) _nextStepNoteEvent = 0;
    if (clearLayers) _themaBGManager->ClearSpecialThemaAnimation();
    _themaBGManager->SetStep(_nextStepNoteEvent);
}

// The chart ends with its last playable note: markers after that count as passed.
void GameModeManager::CheckChartEnd() {
    // Waits until the last playable note has been checked, and does nothing unless the game is in
    // play, so the pause that an encore or bonus time sets also keeps this from firing again.
    if (int(_prevCheckIndex) <= _lastNoteIndex || CurrState() != GameState::State_Play) return;
    const int endTick = _gameLastTick + EndOffset();

    if (IsHighlight()) {
        if (HasPassed(endTick)) ClearSong();
    } else if (IsChallenge() && _noteLoopCount > 1) {
        // From the third pass on the next one is laid down as soon as the last note has been
        // checked, without waiting for the end tick, so the notes follow on without a pause.
        _gameState = GameStateType::EndlessTile;
        ++_noteLoopCount;
        BeginPass(RestartChart(_gameLastTick + kTile * _settings->MusicRestartOffsetTiles()));
    } else if (!HasPassed(GetStartTick(endTick))) {
        return;
    } else if (IsChallenge()) {
        RestartChart(endTick + kMeasure);
        // The count before the increment decides: 0 goes straight into the second pass, 1 leads to
        // the encore and leaves 2, and from then on the endless branch above takes over.
        if (_noteLoopCount++ == 0) return BeginPassWithStep();
        BeginEncore();
    } else {
        BeginBonusTime(endTick);
    }
}

// Puts the first entry after the `Start` note at that tick of the pass just played, and answers the entry's own tick.
int GameModeManager::RestartChart(int nextPassTick) {
    RandomChangeLine();
    // Entry 0 is the `Start` note, so a new pass begins at entry 1; the minimum keeps the index
    // within a chart that has nothing after it.
    _prevCheckIndex = std::min(1, _lastNoteIndex);
    const int firstTick = Chart()[_prevCheckIndex].StartTick;
    // Shifts the whole chart: if the entry stands at tick 480 and should come at 9600, the offset
    // grows by 9120. It adds up over the passes.
    _infinityLoopOffsetTick += nextPassTick - firstTick;
    return firstTick;
}

void GameModeManager::BeginPass(int firstBoxTick) {
    NextStepEventSpeedUp();
    BuildPotionList(true);
    BuildEventBoxList(firstBoxTick);
}

void GameModeManager::BeginPassWithStep() {
    AdvanceStep(true);
    BeginPass(EndOffset());
}

// Both times count from the start of the rest. With the default settings the new step and its
// faster tempo begin after 0.5 seconds, and play resumes after 2. RestartChart must have moved the
// chart before this.
void GameModeManager::BeginEncore() {
    const auto resume = [](GameModeManager& self) {
        self._gameActionTimeType = GameActionTimeType::None;
        self.GameUnPause();
        self._playUI->SetScore(self._playUI->Score(), false);
    };
    _gameState = GameStateType::EndlessTile;
    _gameActionTimeType = GameActionTimeType::Encore;
    GamePause();
    _tweenSequence.Kill();
    _tweenSequence =
        Tween::Sequence(this)
            .Append(Tween::After(_settings->EncoreSpeedUpDelay(), Bind(this, &GameModeManager::BeginPassWithStep)))
            .Insert(0, Tween::After(_settings->EncorePlayTime(), Bind(this, resume)));
}

void GameModeManager::BeginBonusTime(int chartEndTick) {
    if (_bonusTimeSkillData.notes.empty()) return ClearSong();

    _bonusTimeSkillData.next = 0;
    _gameState = GameStateType::BonusTime;
    // Unlike RestartChart this subtracts no first tick, so tick 0 of the bonus part falls one
    // kMeasure after the chart's end.
    _infinityLoopOffsetTick += chartEndTick + kMeasure;
    RandomChangeLine();
    _gameActionTimeType = GameActionTimeType::Encore;
    _playUI->StartBonusAction();
    GamePause();
    _tweenSequence.Kill();
    _tweenSequence = Tween::After(_settings->EncorePlayTime(), Bind(this, &GameModeManager::ResumeInBonusTime));
}

void GameModeManager::ResumeInBonusTime() {
    _gameActionTimeType = GameActionTimeType::None;
    GameUnPause();
    // A ramp that the closing notes began would otherwise carry on from here.
    _bpmChangeCor.Stop();
    SetBPM(kBonusTimeBpm, true, true);
    SoundManagerEntryExtension::Play(FXSound::BonusTime_Start, 1, true);
}

void GameModeManager::ClearSong() {
    // The exchange lets only the first call through, so the end routine cannot be started twice.
    if (std::exchange(_gameEndType, GameEndType::GameClear) == GameEndType::GameClear) return;
    GamePause();
    StartTask(GuitarGameEnd(false, CurrentTime()));
}

} // namespace KVRT::GameMode
