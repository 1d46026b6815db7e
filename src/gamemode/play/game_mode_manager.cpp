/*
 * Prepares a song and keeps the note lookups and the tempo change that the rest of the play relies
 * on. LoadGameData drives the set-up as a coroutine: Initialize resets the state and fixes the
 * game mode, CheckPlayable may stop there, the chart and the item queues are built, then the pools
 * are made and the first notes are placed with judging still closed. Its steps depend on this
 * order, and _isLoaded is set last. The chart is shared data that is edited in place, while the
 * spawned notes live in _useNoteList.
 */
#include "gamemode/play/game_mode_manager.h"

#include "core/scene/popups.h"
#include "data/queries/key_value_info_utility.h"
#include "data/queries/music_queries.h"
#include "data/queries/tower_queries.h"
#include "data/state/data_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/canvas/toggle.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "gamemode/display/in_game_play_ui_manager.h"
#include "gamemode/display/in_game_thema_bg_manager.h"
#include "gamemode/display/note_line_manager.h"
#include "gamemode/popups/ftue_try_again_popup.h"
#include "gamemode/popups/in_game_continue_popup.h"
#include "gamemode/popups/in_game_quit_popup.h"
#include "gamemode/popups/in_game_result_popup.h"
#include "lobby/tutorial/tutorial_manager.h"

namespace KVRT::GameMode {
namespace {

constexpr size_t kActiveNoteCapacity = 100;
// A note crosses it in one measure: eight tiles and a hair, so that neighbours never touch.
constexpr float kLaneLength = 25.84f;
constexpr float kLaneShift = -0.005f;

} // namespace

// A view into shared data: it owns nothing, writes through it change the stored chart, and it is
// empty when no chart is loaded.
std::span<GuitarNoteInfo> GameModeManager::Chart() {
    const auto& chart = DataManager::InGameInfo.InGameSkillData;
    return chart ? chart->GuitarNoteList : std::span<GuitarNoteInfo>();
}

bool GameModeManager::IsHighlight() {
    return DataManager::InGameInfo.IsHighLightPlay;
}

Routine GameModeManager::LoadGameData(int musicIndex) {
    co_await Wait::Frame();
    // Must come before CheckPlayable, which asks IsChallenge, as the mode is chosen in Initialize.
    co_await Initialize();
    if (!CheckPlayable(musicIndex)) co_return;
    _playMusicInfo = MusicInfoUtility::GetMusicInfoData(musicIndex);

    _bonusBoxCreateCount = _potionWeight = _collectedBonusBox = 0;
    _challengeGaugefactor = 0;
    _prevCheckIndex = 0;
    _gaugeState = ChallengeGaugeState::NormalDecrese;
    _gameState = GameStateType::Normal;

    BuildSkillList();
    if (IsChallenge()) BuildPotionList(false);
    _bonusBoxCreateMaxCount = KeyValueInfoUtility::GetValue<int>(
        IsChallenge() ? "BONUSBOX_CHALLENGEGAME_APPEAR_MAX_COUNT" : "BONUSBOX_INGAME_APPEAR_MAX_COUNT");
    BuildBonusTileSkillList();
    BuildEventBoxList(0);
    SetBPM(_playMusicInfo->StartBpm(), false, false);
    RandomChangeLine();

    co_await _noteObjPoolManager->CreateAllNotePools();
    CheckSkillList();
    UpdateNote(false);
    _isLoaded = true;
}

bool GameModeManager::CheckPlayable(int musicIndex) const {
    // The first lack found is the one logged. The null test must stay ahead of the tempo test,
    // which reads the row. The last test lets later code search for a playable note without
    // handling its absence.
    const MusicInfoCSVData* song = MusicInfoUtility::GetMusicInfoData(musicIndex);
    const char* lack = nullptr;
    if (!song) {
        lack = "row";
    } else if (song->StartBpm() <= 0 || (IsChallenge() && song->StartChallengeModeBpm() <= 0)) {
        lack = "tempo";
    } else if (!TowerCostInfoUtility::GetTowerCostInfo(DataManager::PlayerInfo.FloorLevel)) {
        lack = "cost row";
    } else if (std::ranges::none_of(Chart(), &GuitarNoteInfo::IsPlayable)) {
        lack = "playable note";
    }
    if (lack) Log::Error("Song {} cannot be played: it has no {}", musicIndex, lack);
    return !lack;
}

Routine GameModeManager::Initialize() {
    AddPlayDataBaseCallback();
    ClearPlayData();
    _useNoteList.reserve(kActiveNoteCapacity);

    // The song is read from InGameInfo here, so SelectMusicIndex must agree with the index given
    // to LoadGameData.
    const int musicIndex = DataManager::InGameInfo.SelectMusicIndex;
    _noteObjPoolManager->Init(musicIndex, this);
    co_await _themaBGManager->Init(musicIndex);
    _noteLineManager->Init(musicIndex);
    _gameMode = IsHighlight() ? GameModeType::ClearMode : DataManager::PlayerInfo.CurrGameMode;
    _playUI->Init(musicIndex, _gameMode);

    _backButton->SetActive(TutorialManager::IsPhaseComplete(kFirstSongPhase));
    _startReadySpine->SetActive(false);
    _touchToPlay->SetActive(false);
    _autoPlayToggle->SetActive(false);
    PlaceLanes();
    CreatePopups();

    _playUI->SetChallengeGauge(1, false);
    // With a step of 0 neither the drain nor a loss or a potion moves the gauge until a step is
    // set.
    _challengeDecreaseValue = 0;
}

void GameModeManager::PlaceLanes() {
    // Only the lower edge follows the screen; the length is fixed. With a half height of 9.6 the
    // notes end at -9.6 and start at 16.24.
    const float bottom = -Viewpoint::Current().halfHeight;
    _noteStartPosGroup->SetPosition(Vec3(kLaneShift, bottom + kLaneLength, 0));
    _noteEndPosGroup->SetPosition(Vec3(kLaneShift, bottom, 0));
}

// Built at the start, so that a song's end or a miss never pays for a popup in mid-frame.
void GameModeManager::CreatePopups() {
    _resultPopupPrefab = Popups::TemplateOf<InGameResultPopup>();
    _continuePopupPrefab = Popups::TemplateOf<InGameContinuePopup>();
    _ftueTryAgainPopupPrefab = Popups::TemplateOf<FtueTryAgainPopup>();
    _quitPopupPrefab = Popups::TemplateOf<InGameQuitPopup>();
    _resultPopup = Popups::Get<InGameResultPopup>(_popupParent);
    _continuePopup = Popups::Get<InGameContinuePopup>(_popupParent);
    _ftueTryAgainPopup = Popups::Get<FtueTryAgainPopup>(_popupParent);
    _quitPopup = Popups::Get<InGameQuitPopup>(_popupParent);
}

void GameModeManager::BuildSkillList() {
    const auto chart = Chart();
    _noteEventList.clear();
    _nextStepNoteEvent = _spriteIdx = 0;

    const auto first = std::ranges::find_if(chart, &GuitarNoteInfo::IsPlayable);
    if (first == chart.end()) return;
    // Puts the first note StartReverseTick after the start of the clock: with 1920 and 960 the
    // offset is 960, so GetStartTick(1920) gives 960.
    _startOffsetTick = first->StartTick - _settings->StartReverseTick();

    for (int index = 0; index < std::ssize(chart); ++index) {
        GuitarNoteInfo& note = chart[index];
        if (note.IsPlayable()) _lastNoteIndex = index;
        if (note.NoteType == NoteType::Event) _noteEventList.push_back(note.StartTick);
        if (note.NoteType == NoteType::Start) {
            note.NoteLine = NoteLine::Line_1;
            note.EndTick = note.StartTick + kTile;
        }
    }
    // The last note closes the list as a final event: events at 1920 and 3840 and a last note at
    // 5520 give 1920, 3840, 5520.
    _noteEventList.push_back(chart[_lastNoteIndex].StartTick);
    _gameLastTick = chart[_lastNoteIndex].EndTick;
}

void GameModeManager::RandomChangeLine() {
    const int lanes = int(_noteLines.size());
    // Adding the lane count keeps the offset above zero: with four lanes the lowest draw is -3,
    // which gives 1. SpawnDue applies the same offset and mirror to chart notes and items, so they
    // keep their places relative to each other.
    _noteLineShiftOffset = lanes + Random::Range(1 - lanes, lanes - 1);
    _bnoteLineReverse = Random::Range(0, 100) >= 50;
}

void GameModeManager::ClearPlayData() {
    _noteEventList.clear();
    _useNoteList.clear();
    _gameEndType = GameEndType::None;
    _hitNoteCount = _lastNoteIndex = _spriteIdx = _noteLoopCount = 0;
    _oneTimeGameStartBtnClick = false;
}

NoteTiming GameModeManager::TimingOf(int playTick) const {
    // Takes a play tick, not a chart tick. The values are worked out afresh on each call, so a new
    // tempo reaches the notes with their next move.
    return {GetStartTime(GetTickToTime(playTick)), DivideTickTime(), JudgeMentDelayTime(), JudgeMentTime()};
}

void GameModeManager::SetBPM(float bpm, bool isNoteUpdate, bool isChange) {
    // The base must take the tempo first, since TimingOf reads the clock for the values that the
    // notes are then given.
    SetBPM(bpm, isChange);
    if (!isNoteUpdate) return;
    for (const auto& note : _useNoteList) note->SetBpm(bpm, isChange, TimingOf(note->NoteStartTick()));
}

Ref<GuitarNoteBase> GameModeManager::GetUseNoteInfo(int noteIndex) const {
    const auto found = std::ranges::find_if(_useNoteList, [&](const auto& note) {
        return note->NoteType() != GuitarNoteType::Miss && note->Index() == noteIndex;
    });
    return found == _useNoteList.end() ? nullptr : *found;
}

Ref<GuitarNoteBase> GameModeManager::FirstPendingNote() const {
    const auto found =
        std::ranges::find_if(_useNoteList, [](const auto& note) { return note->IsChartNote() && note->IsPending(); });
    return found == _useNoteList.end() ? nullptr : *found;
}

PlayDataCallbacks GameModeManager::DeclaredCallbacks() const {
    return {{INGAME::GAME_RESULT, &GameModeManager::RecvIngameResultData},
            INGAME::USE_SUPERRECOVERY_POTION,
            INGAME::USE_BOMBREMOVAL,
            INGAME::USE_SLOWDOWN,
            INGAME::USE_ENDURANCE};
}

void GameModeManager::PlayDataResultCallback(PlayDataCode code, PlayDataResult result) {
    // Any result but Success clears the flag of its item, so it also undoes an earlier choice.
    // Other codes leave the flags alone.
    const bool chosen = result == PlayDataResult::Success;
    if (code == INGAME::USE_SUPERRECOVERY_POTION) _useSuperRecoveryPotion = chosen;
    if (code == INGAME::USE_BOMBREMOVAL) _useBombRemovalItem = chosen;
    if (code == INGAME::USE_SLOWDOWN) _useSlowdownItem = chosen;
    if (code == INGAME::USE_ENDURANCE) _useEnduranceItem = chosen;
}

} // namespace KVRT::GameMode
