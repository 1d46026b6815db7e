#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/play_data/ingame_result_data.h"
#include "data/play_data/play_data_callback.h"
#include "data/state/game_mode_type.h"
#include "gamemode/clock/game_system_base.h"
#include "gamemode/notes/note_obj_pool_manager.h"
#include "gamemode/play/game_mode_setting_manager.h"

namespace engine {
class SkeletonGraphic;
class Toggle;
} // namespace engine

namespace KVRT {
class FtueTryAgainPopup;
class InGameContinuePopup;
class InGameQuitPopup;
class InGameResultPopup;
class NoteScoreUI;
} // namespace KVRT

namespace KVRT::GameMode {

class InGamePlayUIManager;
class InGameThemaBGManager;
class NoteLineManager;

struct NoteLineObject {
    int _index = 0;
    Ref<Node> _startObject; // where a note sets off
    Ref<Node> _endObject;   // where it is when it is due
};

// Runs one song, from its set-up to its result. Each group of operations below has a source file of its own.
//
// A chart tick counts from the start of the chart. A play tick counts from the start of the clock, and goes on rising
// when the chart is repeated. A tile is 240 ticks.
class GameModeManager : public GameSystemBase, public IPlayDataCallbackBase {
public:
    enum class GameStateType { None, Normal, BonusTime, EndlessTile };
    enum class GameEndType { None, GameClear, MissNoteHit, JudgeMentOut, BombNoteHit, EnergyEmpty };
    enum class GameActionTimeType { None, Encore };
    enum class GameEventBoxType { Empty, Bomb, Bonus, Potion };
    enum class ChallengeGaugeState { NormalDecrese, MissDecrese, PotionIncrease };

    static constexpr int kTile = TickUnits::MIDI_DIVIDE_BEAT_TIME;
    static constexpr int kMaxStars = 3;

    GameModeType Mode() const { return _gameMode; }
    GameStateType Phase() const { return _gameState; }
    GameEndType EndType() const { return _gameEndType; }
    // The notes are on the field, waiting for the first touch or already falling.
    bool IsLoaded() const { return _isLoaded; }
    bool IsStarted() const { return _oneTimeGameStartBtnClick; }
    bool IsWaitingForRetry() const { return _isWaitingForRetry; }
    int HitNoteCount() const { return _hitNoteCount; }
    int NoteLoopCount() const { return _noteLoopCount; }
    float ChallengeGauge() const { return _curChallengeGaugeValue; }
    const std::vector<Ref<GuitarNoteBase>>& UseNoteList() const { return _useNoteList; }
    bool UseSuperRecoveryPotion() const { return _useSuperRecoveryPotion; }
    bool UseBombRemovalItem() const { return _useBombRemovalItem; }
    bool UseSlowdownItem() const { return _useSlowdownItem; }
    bool UseEnduranceItem() const { return _useEnduranceItem; }

    // Set-up: game_mode_manager.cpp. A song that cannot be played is logged, and `IsLoaded` stays false.
    Routine LoadGameData(int musicIndex);
    Routine Initialize();
    void BuildSkillList();
    void RandomChangeLine();
    void ClearPlayData();
    using GameSystemBase::SetBPM;
    void SetBPM(float bpm, bool isNoteUpdate, bool isChange);
    int GetStartTick(int chartTick) const { return chartTick + _infinityLoopOffsetTick - _startOffsetTick; }
    Ref<GuitarNoteBase> GetUseNoteInfo(int noteIndex) const;
    // The earliest tap or hold that is still to be played.
    Ref<GuitarNoteBase> FirstPendingNote() const;
    PlayDataCallbacks DeclaredCallbacks() const override;
    void PlayDataResultCallback(PlayDataCode code, PlayDataResult result) override;

    // What is added to the chart: game_mode_extras.cpp.
    void BuildBonusTileSkillList();
    void BuildEventBoxList(int customStartTick);
    void BuildPotionList(bool customStartTick);
    std::optional<GuitarNoteInfo> CreateEventBox(int startTick) const;
    std::optional<GuitarNoteInfo> CreatePotion(int startTick) const;
    NoteLine GetEventBoxLine(int startTick, bool isPotion) const;

    // Spawning and moving: game_mode_loop.cpp.
    void OnFrame() override;
    void CheckSkillList();
    void CheckBonusSkillList();
    void CheckPotionSkillData();
    void CheckBonusBoxSkillData();
    void CheckBombBoxSkillData();
    bool CheckValidAddMissNote(int notestrattick, int noteendtick, NoteLine noteline) const;
    void RemoveDupMissNote();
    void UpdateNote(bool judgementvalid);

    // Tempo steps and the chart's end: game_mode_tempo.cpp.
    void NextStepEventSpeedUp();
    void ChangeBpm(int curBpm, int targetBpm, float duration);
    // Only ever raises the tempo.
    Routine SmoothBpmChange(int curBpm, int targetBpm, float duration);

    // Score, stars and the challenge gauge: game_mode_judgement.cpp.
    JudgeMent CheckJudgeMent(const NoteReport& note, float value, bool judgementOut, float potionWeight);
    void DefaultJudgeMent(const NoteReport& note, JudgeMent judgement, bool addScore, int addScoreValue);
    void AddBonusPoint();
    void AddBonusBoxPoint();
    void CheckChallengeGauge();
    int GetNextStepRemaindScoreCount() const;
    static int GetNoteScorePoint(const GuitarNoteInfo& noteInfo) { return noteInfo.ScoreValue(); }

    // Start, pause and quit: game_mode_control.cpp.
    void OnClickGameStart();
    // The scene offers the start once it has asked the tutorial, which may point at it.
    void ShowTouchToPlay() { _touchToPlay->SetActive(true); }
    void OnClickBackButton();
    void OnClickQuit();
    void OnClickAutoPlay(bool isOn);
    Routine GuitarGameStart();
    void GuitarGamePause(bool showPauseUI);
    void GuitarGameUnPause() { PlayStartReadyAnimation(true, true); }
    void PlayStartReadyAnimation(bool ignoreTimeScale, bool isUnPause);
    void UseChallengeItem();
    void SetChallengeItemTooltip(Ref<Node> tr, const std::string& tooltip, bool isShow);
    void RefreshChallengeItem();

    // Failing and continuing: game_mode_continue.cpp.
    Routine GuitarGameEnd(bool judgementOut, float gamePlayTime);
    void GuitarGameContinue() { StartContinue(false); }
    void GuitarGameAngelWingContinue() { StartContinue(true); }
    void FTUEGameContinue() { StartContinue(false); }

    // The result and the next song: game_mode_result.cpp.
    void GameResult();
    void RecvIngameResultData(const InGameResultData& result);
    Routine NextMusicStart(int musicindex, bool isSecret);
    // Lets go of the chart and its samples.
    Routine ClearAll(Action<> endCallBack);

    Ref<NoteObjPoolManager> _noteObjPoolManager;
    Ref<GameModeSettingManager> _settings;
    Ref<InGameThemaBGManager> _themaBGManager;
    Ref<NoteLineManager> _noteLineManager;
    Ref<NoteScoreUI> _noteScoreUI;
    Ref<InGamePlayUIManager> _playUI;
    Ref<Node> _noteGroup, _noteStartPosGroup, _noteEndPosGroup;
    std::vector<NoteLineObject> _noteLines;
    Ref<SkeletonGraphic> _startReadySpine;
    Ref<Node> _backButton, _touchToPlay, _pauseScreen;
    Ref<Toggle> _autoPlayToggle;
    Ref<Node> _mainCanvas, _popupParent;
    std::shared_ptr<Template> _resultPopupPrefab, _continuePopupPrefab, _bonusBoxPopupPrefab;
    std::shared_ptr<Template> _ftueTryAgainPopupPrefab, _quitPopupPrefab;

    int _maxContinueCount = 5, _maxAngelWingCount = 1;
    int _emptyBoxDefaultRate = 3, _bombBoxDefaultRate = 4, _bunosBoxDefaultRate = 5;
    int _bonusBoxCreateMaxCount = 10;
    float _iconMoveTime = 0.5f;
    Ease _goodsAniTweenType = Ease::Linear;
    float _potionStartRatio = 128; // where the first potion may lie, as a share of the chart
    int _potionDelayLength = 64;   // tiles between two potions
    float _defaultChallengeFullValue = 10000;
    float _missTileDecreaseValue = 10, _bombTileDecreaseValue = 20; // in drain steps

private:
    // Tutorial phases that switch parts of the play on or off.
    static constexpr int kFirstSongPhase = 3, kFirstResultPhase = 4;
    static constexpr int kGiftIntroPhase = 10, kBoxesPhase = 11, kDailyMissionPhase = 16, kFirstGiftPhase = 17;

    // Generated notes, and how far their spawner has come.
    struct SkillQueue {
        std::vector<GuitarNoteInfo> notes;
        size_t next = 0;
        bool isValid = false;

        bool IsSpent() const { return next >= notes.size(); }
    };

    static std::span<GuitarNoteInfo> Chart();
    static bool IsHighlight();
    bool IsChallenge() const { return _gameMode == GameModeType::ChallengeMode; }
    NoteTiming TimingOf(int playTick) const;

    bool CheckPlayable(int musicIndex) const;
    void PlaceLanes();
    void CreatePopups();

    std::optional<GuitarNoteInfo> CreateItem(int startTick, bool isPotion) const;
    bool TryAddBonusBox(int tick);
    bool TryAddBombBox(int tick);

    template <class Spawn>
    void SpawnDue(std::span<const GuitarNoteInfo> entries, size_t& next, Spawn spawn);
    template <class Note, class Start>
    void SpawnDueItems(SkillQueue& queue, NoteObjPoolManager::NotePool& pool, Start start);
    template <class Note>
    Ref<Note> TakeNote(NoteObjPoolManager::NotePool& pool);
    NoteStartInfo StartInfo(const GuitarNoteInfo& entry, NoteLine line) const;
    void SpawnChartNote(int index, NoteLine line);
    void AddMissNotes(const GuitarNoteInfo& entry);
    void MoveNotes(float playTime);

    bool HasPassed(int playTick) const { return CurrentTime() > GetTickToTime(playTick); }
    int EndOffset() const { return kTile * _settings->MusicEndOffsetTiles(); }
    void CheckChartEnd();
    int RestartChart(int nextPassTick);
    void BeginPass(int firstBoxTick);
    void BeginPassWithStep();
    void BeginEncore();
    void BeginBonusTime(int chartEndTick);
    void ResumeInBonusTime();
    void ClearSong();
    void AdvanceStep(bool clearLayers);

    JudgeMent JudgeByKind(const NoteReport& note, bool judgementOut, float potionWeight);
    void FlyBonusPoint(Vec3 from);
    void CatchBonusBox(Vec3 from);
    void HitChartNote(const NoteReport& note);
    JudgeMent DropChartNote(const NoteReport& note);
    void AddStar();
    JudgeMent Fail(GameEndType reason, float gaugeSteps);
    void LoseGauge(float steps);
    void DrinkPotion(float potionWeight);
    void ResumeGaugeDrain();
    float GaugeFraction() const { return Clamp01(_curChallengeGaugeValue / _defaultChallengeFullValue); }
    void DisarmMissNotesUpTo(int noteIndex);

    void PrepareChallenge();
    void EndReadyCount();
    void GiveRunUp();

    void OfferContinueOrResult();
    void StartContinue(bool isAngelWing);
    Routine _GuitarGameContinue(bool isAngelWing);
    int PlayTickOf(int noteIndex) const;
    // The play tick that the song goes on from, and how far the clock has to go back for it.
    std::pair<int, float> PrepareRewind();
    void RestoreNotesFrom(int playTick);

    void SettleSong();
    void LogSongEnd(bool isFirstPlay) const;
    void TellHighlightEnd() const;
    void ShowSpending(int gold) const;
    void HidePlayField();

    const MusicInfoCSVData* _playMusicInfo = nullptr;
    GameModeType _gameMode = GameModeType::ClearMode;
    GameStateType _gameState = GameStateType::Normal;
    GameEndType _gameEndType = GameEndType::None;
    GameActionTimeType _gameActionTimeType = GameActionTimeType::None;
    bool _isLoaded = false, _oneTimeGameStartBtnClick = false, _isWaitingForRetry = false, _isQuitting = false;
    Tween _gameEndTween, _tweenSequence, _readySequence;
    Task _bpmChangeCor, _continueCor;

    std::vector<Ref<GuitarNoteBase>> _useNoteList; // in the order of their spawning
    std::vector<int> _noteEventList;               // the chart ticks at which a star and a tempo step are due
    int _nextStepNoteEvent = 0;
    size_t _prevCheckIndex = 0;
    int _lastNoteIndex = 0, _gameLastTick = 0; // the last playable note, and its end
    int _startOffsetTick = 0, _infinityLoopOffsetTick = 0, _noteLoopCount = 0;
    int _lastMissNoteCreateTick = -1, _lastBombNoteCreateTick = -1;
    int _noteLineShiftOffset = 0;
    bool _bnoteLineReverse = false;
    int _hitNoteCount = 0, _spriteIdx = 0;

    SkillQueue _bonusTimeSkillData, _bonusBoxSkillData, _bombBoxSkillData, _potionSkillData;
    std::optional<int> _giftRequiredBoxes;                                 // of the gift that the bonus boxes fill
    int _bonusBoxCreateCount = 0, _bonusIndex = 0, _collectedBonusBox = 0; // placed, spawned and caught
    int _potionWeight = 0, _nextPotionStartTick = 0;

    ChallengeGaugeState _gaugeState = ChallengeGaugeState::NormalDecrese;
    float _curChallengeGaugeValue = 0;
    float _challengeDecreaseValue = 0; // one drain step
    float _challengeGaugefactor = 0;   // seconds since the last one
    float _posionIncreaseValue = 0.76f;
    bool _useSuperRecoveryPotion = false, _useBombRemovalItem = false;
    bool _useSlowdownItem = false, _useEnduranceItem = false;

    Ref<InGameResultPopup> _resultPopup;
    Ref<InGameContinuePopup> _continuePopup;
    Ref<FtueTryAgainPopup> _ftueTryAgainPopup;
    Ref<InGameQuitPopup> _quitPopup;

    WIRED(_noteObjPoolManager, _settings, _themaBGManager, _noteLineManager, _noteScoreUI, _playUI, _noteGroup,
          _noteStartPosGroup, _noteEndPosGroup, _startReadySpine, _backButton, _touchToPlay, _pauseScreen,
          _autoPlayToggle, _mainCanvas, _popupParent)
};

} // namespace KVRT::GameMode
