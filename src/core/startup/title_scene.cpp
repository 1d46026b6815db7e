/*
 * Takes the player from the first fade to the lobby. OnStart resets the widgets, subscribes to
 * progress events and starts Run, which awaits StartScene; that routine goes through fade-in,
 * music, audio analysis, game initialisation and the move to the lobby strictly one after another.
 * The sound manager and the initialise manager report to the same start and progress handlers, so
 * one gauge serves both phases in turn.
 */
#include "core/startup/title_scene.h"

#include "core/assets/addressable_loader.h"
#include "core/scene/fade_in_out.h"
#include "core/scene/scene_loader.h"
#include "core/startup/game_initialize_manager.h"
#include "core/tasks/wait_second.h"
#include "core/util/sound_manager_entry_extension.h"
#include "data/options/option_data_manager.h"
#include "engine/app/application.h"
#include "engine/audio/native_audio.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "gamemode/sound/sound_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/device/notification_manager.h"
#include "ui/distant_view/distant_view.h"

namespace KVRT {
namespace {

// Returns once there is nothing left to wait for: after sound initialisation if native sound is
// off, at once if the analysis is already complete, and otherwise when it completes. StartScene
// awaits this, so game initialisation does not begin while the analysis is running.
Routine CheckAudio() {
    auto& sound = SoundManager::Instance();
    auto& analytics = AnalyticsManager::Instance();
    // Does nothing unless it failed when the application object tried.
    sound.Initialize();
    co_await Wait::Until([&] { return sound.IsInitialize(); });
    if (!sound.UseNativeSound()) {
        analytics.LogEvent("AnalyzeAudioTrack_SkipPro");
        co_return;
    }
    co_await Wait::Until(&NativeAudio::IsInitialized);
    if (sound.CompleteAnalyze()) co_return;

    co_await WaitSecond::Get(0.2f);
    analytics.LogEvent("AnalyzeAudioTrack_Start");
    sound.StartAnalyzeAudioTrack();
    co_await Wait::Until([&] { return sound.CompleteAnalyze(); });
    analytics.LogEvent("AnalyzeAudioTrack_End");
}

Routine StartUp() {
    auto& startUp = GameInitializeManager::Instance();
    // Initialisation that has already succeeded is not run again, and the notification
    // registration below is skipped with it.
    if (startUp.IsInitProcessSuccess()) co_return;
    startUp.StartInitialize();
    co_await Wait::Until([&] { return startUp.IsInitProcessSuccess(); });
    if (OptionDataManager::Instance().LocalPush()) NotificationManager::Instance().RegisteRemoteNotifications();
}

} // namespace

// The scene manager, which does this for the other scenes, is not the one that opened the title.
void TitleScene::OnDestroy() {
    AddressableLoader::ReleaseGroup(AssetGroup::TitleScene);
    SceneBase::OnDestroy();
}

void TitleScene::OnStart() {
    SceneBase::OnStart();
    Init();
    Subscribe();
    // Started last, so that the gauge is reset and the handlers are attached before the routine
    // can set off any progress event.
    StartTask(Run());
}

void TitleScene::Init() {
    _loadingGaugeObj->SetActive(false);
    _textLoadingPercent->SetText("");
    _loadingGaugeImg->SetFillAmount(0);
    // Fully transparent, because Appear tweens these images up to 1.
    for (const auto& image : _fadeImgs) image->SetAlpha(0);
    UpdateVersionText();
}

// The subscriptions end with this scene.
void TitleScene::Subscribe() {
    auto& sound = SoundManager::Instance();
    sound.OnAnalyzeStart.Add(Bind(this, &TitleScene::OnLoadingStart));
    sound.OnAnalyzeProgress.Add(Bind(this, &TitleScene::OnLoadingProgress));
    auto& startUp = GameInitializeManager::Instance();
    startUp.OnLoadingStart.Add(Bind(this, &TitleScene::OnLoadingStart));
    startUp.OnLoadingProgress.Add(Bind(this, &TitleScene::OnLoadingProgress));
    startUp.OnLoadingComplete.Add(Bind(this, &TitleScene::OnLoadingComplete));
}

void TitleScene::OnLoadingStart() {
    _loadingGaugeObj->SetActive(true);
    // The gauge may still hold the final value of the audio phase; this puts it back to 0% for the
    // next one.
    OnLoadingProgress(0);
}

void TitleScene::OnLoadingProgress(float downloadRate) {
    // The rate runs from 0 to 1 and the cast cuts off decimals: 0.456 reads "45%", and 0.999 still
    // reads "99%".
    _textLoadingPercent->SetText(fmt::format("{}%", int(downloadRate * 100)));
    _loadingGaugeImg->SetFillAmount(downloadRate);
}

void TitleScene::OnLoadingComplete() {
    _loadingGaugeObj->SetActive(false);
}

void TitleScene::UpdateVersionText() {
    _versionText->SetText("v" + Application::Version());
}

Routine TitleScene::Run() {
    // A task of its own: should an exception end it before the lobby loads, the player is told.
    co_await StartTask(StartScene());
    if (!SceneLoader::Instance()->IsSceneLoad()) GameInitializeManager::Instance().ErrorMsgProcess();
}

Routine TitleScene::StartScene() {
    co_await Appear();
    SoundManagerEntryExtension::Play(FXSound::Default_BGM, 1, true);
    co_await CheckAudio();
    co_await StartUp();
    // Called directly because no completion event of the sound manager is subscribed, and StartUp
    // may return without starting anything. A gauge shown by the analysis would otherwise stay
    // visible.
    OnLoadingComplete();
    NotificationManager::Instance().ClearBadgeCount();
    co_await GoToLobby();
}

Routine TitleScene::Appear() {
    // `at` throws if there are fewer sprites than title images, which ends StartScene early and
    // leaves Run to report it. Surplus sprites are ignored.
    for (std::size_t i = 0; i < _titleImg.size(); ++i) _titleImg[i]->SetSprite(_defaultSprites.at(i));
    DistantView::Instance()->TitleFade();
    const float duration = FadeInOut::Instance()->_fadeDurationTime;
    for (const auto& image : _fadeImgs) Tween::Alpha(image, 1, duration);
    FadeInOut::Instance()->ForceFadeIn();
    // The tweens are not awaited, so this wait is what holds back the music and the audio check
    // during the fade. WaitSecond cuts it to tenths: a duration of 0.55 waits 0.5 seconds.
    co_await WaitSecond::Get(duration);
}

// The screen is not covered: the shared background carries on into the lobby.
Routine TitleScene::GoToLobby() {
    // SceneLoad takes no argument; the destination has to be set here first.
    SceneLoader::Instance()->_loadsceneType = SceneType::Lobby;
    const float duration = FadeInOut::Instance()->_fadeDurationTime;
    for (const auto& image : _fadeImgs) Tween::Alpha(image, 0, duration).Ease(Ease::InOutQuad);
    co_await WaitSecond::Get(duration);
    SceneLoader::Instance()->SceneLoad();
}

} // namespace KVRT
