#pragma once

#include <memory>

#include "core/app/singletons.h"
#include "engine/audio/audio_source.h"
#include "gamemode/sound/fx_sound.h"

namespace KVRT {

// TODO(sound): only what start-up and the menus need; samples, previews, the mixer and the native player are missing.
class SoundManager : public DontDestroyOnLoadObject<SoundManager> {
public:
    static SoundManager& Instance() { return InstanceOrCreate("SoundManager"); }
    static bool Exists() { return bool(DontDestroyOnLoadObject::Instance()); }

    void Initialize();
    bool IsInit() const { return bool(_bgm); }
    void LoadDefaultSound() {}

    bool UseNativeSound() const { return false; }
    void StartAnalyzeAudioTrack() {}
    bool CompleteAnalyze() const { return true; }

    void Play(FXSound entry, float volume = 1, bool loop = false,
              InstrumentType instrumentType = InstrumentType::CLASSIC_GUITAR);
    std::shared_ptr<AudioClip> GetAudioClip(FXSound sound, InstrumentType instrumentType);
    void FadeSound(Ref<AudioSource> source, bool fadeIn, float duration, float delay = 0, Action<> done = {});
    void ClearAudioSource(Ref<AudioSource> source);
    Ref<AudioSource> BGMSound() const { return _bgm; }
    Ref<AudioSource> EffectSoundLoop() const { return _effectLoop; }

    Event<> OnAnalyzeStart;
    Event<float> OnAnalyzeProgress;

private:
    Ref<AudioSource> _bgm, _effect, _effectLoop;
};

} // namespace KVRT
