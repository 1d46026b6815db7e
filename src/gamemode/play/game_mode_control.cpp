// Starting, pausing and quitting.

#include "core/app/game_manager.h"
#include "core/scene/popups.h"
#include "core/util/sound_manager_entry_extension.h"
#include "data/queries/key_value_info_utility.h"
#include "data/queries/mission_queries.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "data/tables/music_records.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "gamemode/clock/auto_play_utility.h"
#include "gamemode/display/in_game_play_ui_manager.h"
#include "gamemode/display/note_score_ui.h"
#include "gamemode/play/game_mode_manager.h"
#include "gamemode/popups/in_game_quit_popup.h"
#include "gamemode/scenes/play_exit.h"
#include "services/analytics/event_senders.h"
#include "ui/util/spine_utility.h"

namespace KVRT::GameMode {
namespace {

constexpr int kChallengeBpmStep = 3;

float ItemValue(RewardType item, float fallback) {
    const ChallengeItemCSVData* row = ChallengeItemDataUtility::GetChallengeItemData(item);
    return row ? row->Value : fallback;
}

} // namespace

void GameModeManager::OnClickGameStart() {
    // The exchange stands last so that a click made before loading is done, or while quitting,
    // does not use up the single start.
    if (!_isLoaded || _isQuitting || std::exchange(_oneTimeGameStartBtnClick, true)) return;
    // From here on the song has been had.
    DataManager::InGameInfo.PaidGold = 0;
    _touchToPlay->SetActive(false);
    _playUI->SetActiveChallengeGroup(false);
    _backButton->SetActive(false);
    StartTask(GuitarGameStart());
}

// Sets the tempo and places the notes before the ready count, so that the player sees the field at
// rest. `GameStart()` comes only after the count.
Routine GameModeManager::GuitarGameStart() {
    SetBPM(IsChallenge() ? _playMusicInfo->StartChallengeModeBpm() : _playMusicInfo->StartBpm(), true, true);
    if (IsChallenge()) PrepareChallenge();
    _noteScoreUI->SetGamePlay(true);
    UpdateNote(false);
    co_await Wait::Frame();

    PlayStartReadyAnimation(false, false);
    co_await Wait::Seconds(_settings->ReadyCountTime());

    // Items are spent only after the count, so a start that `StopAllTasks()` cuts short before
    // this point costs none.
    if (IsChallenge()) UseChallengeItem();
    _playUI->PointAppearAction();
    GameStart();
    FTUEAnalyticsEvents::LogLevelStart();
    OffLineDataManager::Instance().SaveGameData(true);
}

void GameModeManager::PrepareChallenge() {
    _curChallengeGaugeValue = _defaultChallengeFullValue;
    // Spreads the full gauge over the tiles of the song: a full value of 100 and a last tick 50
    // tiles in give 2 per tile. The lower bound of one tile prevents a division by zero and caps
    // the result at the full value.
    _challengeDecreaseValue = _defaultChallengeFullValue * kTile / float(std::max(_gameLastTick, kTile));
    _posionIncreaseValue = KeyValueInfoUtility::GetValue<float>("RECOVERY_POTION_VALUE");
    if (_useSuperRecoveryPotion)
        _posionIncreaseValue = ItemValue(RewardType::SuperRecoveryPotion, _posionIncreaseValue);
    // This item scales the drain where the potion item replaces its value: a row value of 0.5
    // turns 2 into 1. With no row, the factor 1 changes nothing.
    if (_useEnduranceItem) _challengeDecreaseValue *= ItemValue(RewardType::EnduranceItem, 1);
    _playUI->SetBpmChange(kChallengeBpmStep);
}

void GameModeManager::UseChallengeItem() {
    PlayerInfoData& player = DataManager::PlayerInfo;
    // The second member is a reference, so lowering it changes the player's own count. The order
    // matters too, as the position plus one becomes the number in the event name: the bomb removal
    // item logs as 2.
    const std::pair<bool, int&> items[] = {{_useSuperRecoveryPotion, player.SuperRecoveryPotion},
                                           {_useBombRemovalItem, player.BombRemovalItem},
                                           {_useSlowdownItem, player.SlowdownItem},
                                           {_useEnduranceItem, player.EnduranceItem}};
    for (size_t i = 0; i < std::size(items); ++i) {
        const auto& [chosen, owned] = items[i];
        if (!chosen) continue;
        --owned;
        AnalyticsManager::Instance().LogEvent(fmt::format("Challenge_Use_ItemIdx_{}", i + 1));
    }
}

void GameModeManager::SetChallengeItemTooltip(Ref<Node> tr, const std::string& tooltip, bool isShow) {
    _playUI->SetChallengeItemTooltip(tr, tooltip, isShow);
}

void GameModeManager::RefreshChallengeItem() {
    _playUI->SetChallengeItem();
}

// Shows the count and arranges for `EndReadyCount()` to lift the pause. `ignoreTimeScale` goes to
// both the animation and the timer, so that the two keep the same time.
void GameModeManager::PlayStartReadyAnimation(bool ignoreTimeScale, bool isUnPause) {
    _pauseScreen->SetActive(false);
    // No note is about to fall, so there is nothing to get ready for.
    if (isUnPause && (_gameEndType != GameEndType::None || _gameActionTimeType == GameActionTimeType::Encore)) {
        return GameManager::Instance().UnPause();
    }

    _backButton->SetActive(false);
    _startReadySpine->SetActive(true);
    _startReadySpine->SetUnscaledTime(ignoreTimeScale);
    SoundManagerEntryExtension::Play(FXSound::InGameStart);
    SpineUtility::SetAnimation(_startReadySpine, 0, "Intro", false);
    // An earlier count still running would end this one too soon.
    _readySequence.Kill();
    _readySequence = Tween::After(_settings->ReadyCountTime(), Bind(this, &GameModeManager::EndReadyCount))
                         .Unscaled(ignoreTimeScale);
}

void GameModeManager::EndReadyCount() {
    _startReadySpine->SetActive(false);
    GameManager::Instance().UnPause();
}

void GameModeManager::GuitarGamePause(bool showPauseUI) {
    // Pausing is refused before the song runs, after it has ended and during a quit, since each of
    // those has its own control of the clock.
    const bool isRunning = CurrState() == GameState::State_Play || CurrState() == GameState::State_Stop;
    if (!isRunning || _gameEndType != GameEndType::None || _isQuitting) return;

    GameManager::Instance().Pause(false);
    // A count that ran on would resume the song behind the pause screen.
    _readySequence.Kill();
    _startReadySpine->SetActive(false);
    if (showPauseUI) _pauseScreen->SetActive(true);
    if (CurrState() == GameState::State_Play) GiveRunUp();
}

// Moves the clock back so that the next pending note has a full run-up after the pause. If it is
// due at 20 s and the run-up is 3 s, a pause at 18.5 s goes back to 17 s, while one at 15 s stays.
// Pausing again at 17 s therefore gains nothing more.
void GameModeManager::GiveRunUp() {
    const auto next = FirstPendingNote();
    // Without a pending note on the play's timeline there is nothing to measure from.
    if (!next || next->NoteStartTick() < 0) return;
    const NoteTiming timing = TimingOf(next->NoteStartTick());
    const float runUpStart = timing.startTime + timing.FallTime() - GetTickToTime(_settings->StartReverseTick());
    SetCurrentTime(std::min(CurrentTime(), runUpStart));
    UpdateNote(false);
}

void GameModeManager::OnClickBackButton() {
    if (!IsStarted()) return OnClickQuit();
    // Checked before pausing, because without the popup the player would have no button to resume
    // with.
    if (!Popups::TemplateOf<InGameQuitPopup>()) return;
    GuitarGamePause(false);
    _quitPopup = Popups::Open<InGameQuitPopup>(Bind(this, &GameModeManager::OnClickQuit),
                                               Bind(this, &GameModeManager::GuitarGameUnPause));
}

void GameModeManager::OnClickQuit() {
    // Lets only the first call through. The flag also blocks `OnClickGameStart()` and
    // `GuitarGamePause()` from here on.
    if (std::exchange(_isQuitting, true)) return;
    // Time goes on while the scene fades out, but the song must not.
    StopAllTasks();
    _tweenSequence.Kill();
    _readySequence.Kill();
    GamePause();
    GameManager::Instance().UnPause();

    // Has to start after `StopAllTasks()`, which would otherwise stop the clearing as well. The
    // play data is cleared and the lobby opened only in its callback.
    StartTask(ClearAll(Bind(this, [](GameModeManager& self) {
        self.ClearPlayData();
        PlayExit::ToLobby();
    })));
}

void GameModeManager::OnClickAutoPlay(bool isOn) {
    AutoPlayUtility::IsAutoPlay = isOn;
}

} // namespace KVRT::GameMode
