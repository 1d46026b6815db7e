#include "gamemode/scenes/loading_scene.h"

#include "core/app/game_manager.h"
#include "core/scene/scene_controll_manager.h"
#include "core/scene/scene_loader.h"
#include "data/queries/key_value_info_utility.h"
#include "data/queries/language_utility.h"
#include "data/queries/music_queries.h"
#include "data/queries/music_thema_info_utility.h"
#include "data/queries/tower_queries.h"
#include "data/state/data_manager.h"
#include "engine/assets/atlas.h"
#include "engine/audio/audio_device.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/canvas/image.h"
#include "engine/platform/display.h"
#include "gamemode/chart/guitar_json_data.h"
#include "gamemode/scenes/play_exit.h"
#include "gamemode/scenes/play_preparation.h"
#include "gamemode/sound/sound_manager.h"
#include "services/analytics/analytics_manager.h"
#include "tower/model/tower_manager.h"
#include "tower/view/object_copy.h"
#include "ui/popup/message_box_utility.h"
#include "ui/widgets/common_text.h"

namespace KVRT {
namespace {

// An atlas that fails to load never reports, and the song matters more than the picture.
constexpr double kIconTimeout = 0.25;
constexpr float kMusicFadeSeconds = 0.3f;
// What the play scene draws first is sent within the loading's time unless the machine is too busy to decode it; the
// play scene then finishes it.
constexpr double kMostPreparingSeconds = 1;

const MusicInfoCSVData* SelectedSong() {
    return MusicInfoUtility::GetMusicInfoData(DataManager::InGameInfo.SelectMusicIndex);
}

void LogStep(const std::string& step) {
    AnalyticsManager::Instance().LogEvent(step);
}

} // namespace

void LoadingScene::OnStart() {
    SceneBase::OnStart();
    // Those that the book showed; the song's own theme decodes again as it answers.
    MusicThemaInfoUtility::Instance().KeepPicturesAsFiles();
    _floorImgLoadCompelte = _noteSkillLoadComplete = false;
    _prepared = true;
    StartTask(Load());
    if (GameManager::SceneCtr->NextSceneType() == SceneType::Ingame) {
        _prepared = false;
        PlayPreparation::Begin(DataManager::InGameInfo.SelectMusicIndex);
        StartTask(Prepare());
    }
}

void LoadingScene::OnDestroy() {
    if (const auto towers = DontDestroyOnLoadObject<TowerManager>::Instance()) towers->ReleaseAtlas();
    SceneBase::OnDestroy();
}

Routine LoadingScene::Load() {
    const double began = Time::Real();
    if (const auto copy = ObjectCopy::Instance()) copy->DestroyGameObject();
    HideLobbyFurniture();
    ShowSong();
    ShowTowerIcon();
    ShowTip();
    co_await Wait::Until([&] { return _floorImgLoadCompelte || Time::Real() > began + kIconTimeout; });
    co_await FadeIn();

    LogStep("InGameSoundData_Load_Start");
    PrevSceneProc();
    NextSceneProc();
    if (!_noteSkillLoadComplete) {
        // The lobby gives back the price; the player hears why the song did not start.
        MessageBoxUtility::MessageBoxNotice(LanguageUtility::GetDescription("SONG_UNPLAYABLE_MSG"));
        co_return PlayExit::ToLobby();
    }
    co_await Wait::Until([&] {
        return !_samplesDecoded.valid() ||
               _samplesDecoded.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    LoadNativeSound();
    LogStep("InGameSoundData_Load_End");

    co_await Wait::Until([&] {
        const double now = Time::Real();
        return now >= began + _minSceneLoadingTime &&
               (_prepared || now >= began + _minSceneLoadingTime + kMostPreparingSeconds);
    });
    FadeMusicAndLeave();
}

// A step a frame, beside the rest of the loading.
Routine LoadingScene::Prepare() {
    while (!PlayPreparation::Step()) co_await Wait::Frame();
    _prepared = true;
}

void LoadingScene::ShowSong() {
    const MusicInfoCSVData* song = SelectedSong();
    if (!song) return;
    _musicTitle->SetText(song->Title());
    _artist->SetText(song->Artist());
}

void LoadingScene::ShowTowerIcon() {
    _floorImg->SetActive(false);
    const TowerInfoCSVData* tower = TowerInfoUtility::GetTowerInfoData(TowerManager::Instance().CurTowerIndex);
    if (!tower) return;
    const auto show = [name = tower->IconName](LoadingScene& self, std::shared_ptr<Atlas> atlas) {
        self._floorImg->SetSprite(atlas->Find(name));
        self._floorImg->SetActive(self._floorImg->GetSprite() != nullptr);
        self._floorImgLoadCompelte = true;
    };
    TowerManager::Instance().LoadAsyncTowerIcon(Bind(this, show));
}

void LoadingScene::ShowTip() {
    const int tip = Random::Range(1, std::max(1, KeyValueInfoUtility::GetValue<int>("LOADING_TIP_MAX")));
    _cheerUpTxt->SetText(LanguageUtility::GetDescription(fmt::format("LOADING_TIP_{}", tip)));
    const float growth = std::max(1.f, _cheerUpTxt->PreferredHeight() / _defaultTextHeight);
    _msgBoxImg->GetNode().SetSizeDelta({_defaultSize.x, _defaultImgHeight * growth});
}

void LoadingScene::NextSceneProc() {
    // Any other scene needs nothing loaded.
    _noteSkillLoadComplete = GameManager::SceneCtr->NextSceneType() != SceneType::Ingame ||
                             DataManager::InGameInfo.SetSkillData(Bind(this, &LoadingScene::LoadInGameSound));
}

void LoadingScene::LoadInGameSound() {
    const MusicInfoCSVData* song = SelectedSong();
    const auto chart = DataManager::InGameInfo.InGameSkillData;
    if (!song || !chart) return;
    SoundManager& sounds = SoundManager::Instance();
    const auto instrument = InstrumentType(song->instrumentType);
    const std::vector<FXSound> samples = chart->GetUseSoundList();

    LogStep("AudioClip_Load_Start");
    sounds.KeepOnlySamples(samples);
    // Decoded one after the other in the frame that loaded them, they held up the loading's animation for a quarter
    // of a second.
    ClipsLoadedTogether together;
    for (const FXSound sample : samples) {
        // The cache does not tell instruments apart, and a preview may have filled it.
        sounds.UnLoadFxSound(sample);
        sounds.LoadFxSound(sample, instrument);
    }
    // A game that nobody watches shows no animation, and takes as many frames to load whatever the machine's speed.
    if (Display::Instance().IsWatched()) {
        _samplesDecoded = together.PrepareBeside();
    } else {
        together.Prepare();
    }
    LogStep("AudioClip_Load_End");
}

void LoadingScene::LoadNativeSound() {
    const MusicInfoCSVData* song = SelectedSong();
    const auto chart = DataManager::InGameInfo.InGameSkillData;
    SoundManager& sounds = SoundManager::Instance();
    if (!song || !chart || !sounds.UseNativeSound()) return;
    const auto instrument = InstrumentType(song->instrumentType);
    const std::vector<FXSound> samples = chart->GetUseSoundList();
    LogStep("NativeAudio_Load_Start");
    for (const FXSound sample : samples) {
        sounds.RemoveNativeAudio(sample);
        sounds.LoadNativeAudio(sample, sounds.GetAudioClip(sample, instrument));
    }
    LogStep("NativeAudio_Load_End");
}

void LoadingScene::FadeMusicAndLeave() {
    const Ref<AudioSource> music = SoundManager::Instance().BGMSound();
    if (!music || !music->IsPlaying()) return LoadNextScene();
    SoundManager::Instance().FadeSound(music, false, kMusicFadeSeconds, 0, Bind(this, [music](LoadingScene& self) {
                                           SoundManager::Instance().ClearAudioSource(music);
                                           self.LoadNextScene();
                                       }));
}

void LoadingScene::LoadNextScene() {
    GameManager::SceneCtr->LoadScene(GameManager::SceneCtr->NextSceneType(), true, LoadSceneMode::Single);
    SceneLoader::Instance()->_useLoadScene = false;
    SceneLoader::Instance()->_loadingSceneType = SceneType::None;
}

} // namespace KVRT
