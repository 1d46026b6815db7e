#pragma once

#include "core/app/singletons.h"

namespace KVRT {

// Brings the game from an empty process to a playable state behind the title's gauge. It runs again after a language
// change, so every step must be safe to repeat.
class GameInitializeManager : public DontDestroyOnLoadObject<GameInitializeManager> {
public:
    enum class ProgressStep { PS_NONE, PS_DOWNLOAD, PS_DATELOAD, PS_NETWORK };

    static constexpr float GI_TIMEOUT = 30;

    static GameInitializeManager& Instance() { return InstanceOrCreate("GameInitializeManager"); }

    // Forgets an earlier run without starting another.
    void Init();
    void StartInitialize();
    void StopInitialize();
    void SetProgressGauge(ProgressStep step);
    // Stops, and tells the player that the game cannot start.
    void ErrorMsgProcess();

    // Tests `condition` every frame, then reports whether `timeout` unscaled seconds ran out first.
    static Routine CheckTimeout(Callback<bool()> condition, Action<bool> onResult, float timeout);

    bool IsInitProcessSuccess() const { return _isInitProcessSuccess; }
    void SetIsInitProcessSuccess(bool success) { _isInitProcessSuccess = success; }
    bool IsPreferanceDataLoad() const { return _checkPreferanceDataLoad; }
    void SetIsPreferanceDataLoad(bool loaded) { _checkPreferanceDataLoad = loaded; }
    bool IsNewData() const { return _isNew; }
    void SetIsNewData(bool isNew) { _isNew = isNew; }
    bool InitOnlineState() const { return _initOnlineState; }

    // Loads the shipped preference table and notes whether that worked.
    Routine LoadPreferenceData();

    void OnDestroy() override { StopInitialize(); }

    Event<float> OnLoadingProgress;
    Event<> OnLoadingStart;
    Event<> OnLoadingComplete;

private:
    Routine GameInitializeProc();
    Routine WatchForFailure();
    Routine ProcessGaugeProc(float delayTime);
    Routine LoadCSVData();
    Routine LoadTowerManager();
    Routine AwaitStep(bool GameInitializeManager::*done);
    void LoadPlayer();
    void StartServices();

    Task _InitProcess, _ProgressGauge, _failureWatch;
    ProgressStep _progressStep = ProgressStep::PS_NONE;
    float _gaugeProgress = 0.25f;
    float _maxProgress = 0.25f; // what the gauge may creep up to
    bool _isInitProcessSuccess = false;
    bool _checkLoadCSVData = false;
    bool _checkTowerManagerInit = false;
    // For steps that this edition does not have; they are only ever cleared.
    bool _checkCloudInit = false, _checkShopInduceInit = false, _checkPreviewInit = false, _checkNoteSkillInit = false;
    bool _checkPreferanceDataLoad = false;
    bool _isNew = false;
    bool _initOnlineState = false;
};

} // namespace KVRT
