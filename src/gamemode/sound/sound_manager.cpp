// TODO(sound): plays effects and music only.
#include "gamemode/sound/sound_manager.h"

#include "core/assets/addressable_loader.h"
#include "data/options/option_data_manager.h"
#include "engine/tween/tween.h"

namespace KVRT {

void SoundManager::Initialize() {
    if (IsInit()) return;
    for (auto* source : {&_bgm, &_effect, &_effectLoop}) *source = GetNode().Add<AudioSource>();
}

std::shared_ptr<AudioClip> SoundManager::GetAudioClip(FXSound sound, InstrumentType instrumentType) {
    const auto path = FXSoundPath(sound, instrumentType);
    return path ? AddressableLoader::Load<AudioClip>(*path, AssetFolder::Sound, AssetGroup::GameScene) : nullptr;
}

void SoundManager::Play(FXSound entry, float, bool loop, InstrumentType instrumentType) {
    const auto clip = GetAudioClip(entry, instrumentType);
    if (!clip) return;
    Initialize();
    const bool music = entry == FXSound::Default_BGM || entry == FXSound::ResultBGM;
    AudioSource& source = music ? *_bgm : loop ? *_effectLoop : *_effect;
    source.SetVolume(OptionDataManager::Instance().EffectVloume());
    if (!music && !loop) return source.PlayOneShot(clip);
    source.SetClip(clip);
    source.SetLoop(loop);
    source.Play();
}

void SoundManager::FadeSound(Ref<AudioSource> source, bool fadeIn, float duration, float delay, Action<> done) {
    if (!source) return;
    const float full = OptionDataManager::Instance().EffectVloume();
    Tween::Value(fadeIn ? 0 : source->Volume(), fadeIn ? full : 0, duration, Bind(source, &AudioSource::SetVolume))
        .Delay(delay)
        .OnComplete(std::move(done));
}

void SoundManager::ClearAudioSource(Ref<AudioSource> source) {
    if (!source) return;
    source->Stop();
    source->SetLoop(false);
    source->SetMute(false);
    source->SetVolume(1);
}

} // namespace KVRT
