/*
 * Runs the start-up sequence as one task, moves the loading gauge in a second and watches for
 * failure in a third. The sequence loads preferences and tables, then the player's save, then
 * starts services, the tower and billing. Steps that report through a callback raise a flag, which
 * is polled under a time limit. The three tasks share the gauge values and the success flag, and
 * are started and stopped together.
 */
#include "core/startup/game_initialize_manager.h"

#include "core/app/game_manager.h"
#include "data/csv/csv_data_manager.h"
#include "data/queries/language_utility.h"
#include "data/queries/notification_queries.h"
#include "data/queries/preference_data_utility.h"
#include "data/queries/shop_queries.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "data/state/saved_keys.h"
#include "engine/app/application.h"
#include "engine/base/time.h"
#include "gamemode/sound/sound_manager.h"
#include "rewards/shop/vip_subscription_manager.h"
#include "services/ads/ad_manager.h"
#include "services/billing/billing_manager.h"
#include "services/config/config_records.h"
#include "services/config/config_utility.h"
#include "services/device/notification_manager.h"
#include "services/publisher/cross_promo_manager.h"
#include "tower/model/tower_manager.h"
#include "ui/effects/fx_effect_manager.h"
#include "ui/popup/message_box_utility.h"
#include "ui/top_bar/ui_manager.h"
#include "ui/util/global_value_utility.h"

namespace KVRT {
namespace {

// The gauge jumps to start when a step begins, then creeps towards ceiling until the next step.
struct GaugeRange {
    float start, ceiling;
};

// In the order of `ProgressStep`.
constexpr std::array<GaugeRange, 4> kGaugeRanges{{{0.25f, 0.5f}, {0.5f, 0.75f}, {0.75f, 0.9f}, {1.f, 0.9f}}};
// At 0.01 every 0.1 seconds, the first range, 0.25 to 0.5, takes about 2.5 seconds; after that the
// gauge stands still.
constexpr float kGaugeCreep = 0.01f;
constexpr float kGaugeInterval = 0.1f;

} // namespace

// Resets state and reports 0.25 to the gauge's listeners. Tasks of an earlier run keep going until
// StopInitialize.
void GameInitializeManager::Init() {
    _isInitProcessSuccess = _checkTowerManagerInit = _checkPreferanceDataLoad = _isNew = false;
    _checkCloudInit = _checkShopInduceInit = _checkPreviewInit = _checkNoteSkillInit = false;
    SetProgressGauge(ProgressStep::PS_NONE);
}

void GameInitializeManager::StartInitialize() {
    Init();
    StopInitialize();
    _InitProcess = StartTask(GameInitializeProc());
    _ProgressGauge = StartTask(ProcessGaugeProc(kGaugeInterval));
    // Has to start after the sequence, because it awaits the task stored in _InitProcess.
    _failureWatch = StartTask(WatchForFailure());
}

void GameInitializeManager::StopInitialize() {
    // Each member is emptied before its task is stopped, so a repeated call finds nothing left to
    // stop.
    std::exchange(_InitProcess, {}).Stop();
    std::exchange(_ProgressGauge, {}).Stop();
    std::exchange(_failureWatch, {}).Stop();
}

// Reports the new value at once instead of waiting for the gauge task's next turn.
void GameInitializeManager::SetProgressGauge(ProgressStep step) {
    _progressStep = step;
    _gaugeProgress = kGaugeRanges.at(int(step)).start;
    _maxProgress = kGaugeRanges.at(int(step)).ceiling;
    OnLoadingProgress(_gaugeProgress);
}

void GameInitializeManager::ErrorMsgProcess() {
    // Stopping comes first, so that neither the sequence nor the gauge goes on behind the message.
    // Either callback of the box quits.
    StopInitialize();
    MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription("OFFLINE_MSG_02"), &Application::Quit,
                                         &Application::Quit);
}

Routine GameInitializeManager::GameInitializeProc() {
    OnLoadingStart();
    _initOnlineState = !GameManager::IsOffline();
    NotificationManager::Instance().CancelAllScheduledNotifications();

    // StartInitialize clears this flag through Init, so a repeated run loads the preferences
    // again.
    if (!_checkPreferanceDataLoad) co_await LoadPreferenceData();
    co_await LoadCSVData();

    LoadPlayer();
    SetProgressGauge(ProgressStep::PS_DOWNLOAD);
    StartServices();
    co_await LoadTowerManager();

    UIManager::Instance().Init();
    co_await FxEffectManager::Instance().Initialize();
    co_await ShopInfoUtility::Instance().LoadShopAtlas({});

    SetProgressGauge(ProgressStep::PS_DATELOAD);
    BillingManager::Instance().Init();
    BillingManager::Instance().RequestPurchases();
    // Nothing is awaited since the previous step was set, so the gauge goes from 0.75 straight to
    // 1.
    SetProgressGauge(ProgressStep::PS_NETWORK);
    co_await Wait::Frame();
    // Set last, so an exception in an earlier step leaves it false for WatchForFailure.
    _isInitProcessSuccess = true;
}

// An exception in any step is logged and ends the sequence early.
Routine GameInitializeManager::WatchForFailure() {
    co_await _InitProcess;
    // The wait ends both when the sequence finishes and when it throws; the flag tells the two
    // apart.
    if (!_isInitProcessSuccess) ErrorMsgProcess();
}

Routine GameInitializeManager::ProcessGaugeProc(float delayTime) {
    // The ceilings are all below 1, so creeping alone cannot end the loop; PS_NETWORK does, by
    // starting at 1. Its lower ceiling is not applied, because this test comes first.
    while (_gaugeProgress < 1) {
        // The ceiling is read again on each pass, so a new step takes effect without restarting
        // the task.
        _gaugeProgress = std::min(_gaugeProgress + kGaugeCreep, _maxProgress);
        OnLoadingProgress(_gaugeProgress);
        co_await Wait::Seconds(delayTime);
    }
    OnLoadingProgress(_gaugeProgress);
}

// The flag records the outcome, and the sequence goes on with either value.
Routine GameInitializeManager::LoadPreferenceData() {
    return PreferenceDataUtility::PreferenceDataLoad(
        true, Bind(this, [](GameInitializeManager& self) { self._checkPreferanceDataLoad = false; }),
        Bind(this, [](GameInitializeManager& self) { self._checkPreferanceDataLoad = true; }));
}

Routine GameInitializeManager::LoadCSVData() {
    auto& tables = CSVDataManager::Instance();
    // It failed when the application object tried, at a time when the player could not be told.
    if (!tables.DEFAULT_TITLEBIINFO.IsLoaded()) tables.DefaultLoadCSVData();
    tables.LoadAllCSVData(Bind(this, [](GameInitializeManager& self) { self._checkLoadCSVData = true; }));
    co_await AwaitStep(&GameInitializeManager::_checkLoadCSVData);
}

// Init clears the flag, so a repeated run waits for the callback again.
Routine GameInitializeManager::LoadTowerManager() {
    TowerManager::Instance().Initialize(
        Bind(this, [](GameInitializeManager& self) { self._checkTowerManagerInit = true; }));
    co_await AwaitStep(&GameInitializeManager::_checkTowerManagerInit);
}

// After a time-out the sequence has been stopped, and ends at the closing wait.
Routine GameInitializeManager::AwaitStep(bool GameInitializeManager::*done) {
    // The member pointer lets one routine poll different flags. Each call has its own limit of
    // GI_TIMEOUT seconds.
    co_await CheckTimeout(Bind(this, [done](GameInitializeManager& self) { return self.*done; }),
                          Bind(this,
                               [](GameInitializeManager& self, bool timedOut) {
                                   if (timedOut) self.ErrorMsgProcess();
                               }),
                          GI_TIMEOUT);
    // Without this wait, a sequence stopped by the time-out would return to its caller and begin
    // the next step. A step that succeeds pays one extra frame for it.
    co_await Wait::Frame();
}

Routine GameInitializeManager::CheckTimeout(Callback<bool()> condition, Action<bool> onResult, float timeout) {
    bool timedOut = false;
    // The condition is tested before the clock, so a step that is done in the frame of the
    // deadline still counts as done. If it holds at the start, the result is reported without
    // waiting a frame.
    for (float elapsed = 0; !condition();) {
        // Unscaled time keeps the limit running even when the game's time scale is 0.
        elapsed += Time::UnscaledDelta();
        timedOut = elapsed >= timeout;
        if (timedOut) break;
        co_await Wait::Frame();
    }
    onResult(timedOut);
}

void GameInitializeManager::LoadPlayer() {
    auto& save = OffLineDataManager::Instance();
    auto& player = DataManager::PlayerInfo;
    _isNew = save.LoadGameData();
    GameClock::Settle();
    const bool moved = SavedKeys::MoveFromPreferences();
    // A new save skips the migration altogether, because && does not call it when _isNew is true.
    const bool migrated = !_isNew && save.MigrationToTarget();
    if (migrated) {
        player.TowerInfo.MigrationTowerInfoData();
        player.TowerInteriorInfo.MigrationTowerInteriorInfoData();
    }
    // Written once, after both kinds of change, and not at all when neither happened.
    if (migrated || moved) save.SaveGameData(false);
    player.TutorialInfo.NewTutorialCheck();
    // Taken after the migration, so the count comes from the migrated data.
    GlobalValueUtility::AutoSaveCheckPrevTotlaStarCount = player.TotalStarCount();
}

void GameInitializeManager::StartServices() {
    SoundManager::Instance().LoadDefaultSound();
    ADManager::Instance().Init();
    VipSubscriptionManager::Init();
    // Without a config record, cross promotion is left out and the other services still start.
    if (const auto* config = ConfigUtility::Get<CrossPromoConfig>()) {
        CrossPromoManager::Ensure().Initialize(config->isEnabled, config->gifData);
    }
    DataManager::Instance().Init();
    DataManager::Instance().LoadScrollPos();
    NotificationInfoUtility::InitTimeData();
}

} // namespace KVRT
