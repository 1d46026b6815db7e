#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/app/singletons.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "gamemode/sound/native_voices.h"

namespace KVRT {

// The game's one audio service: effects, music, the notes' samples and song previews.
class SoundManager : public DontDestroyOnLoadObject<SoundManager> {
public:
    static constexpr std::string_view kFadeInId = "PreviewSoundFadeIn";
    static constexpr std::string_view kFadeOutId = "PreviewSoundFadeOut";

    static SoundManager& Instance() { return InstanceOrCreate("SoundManager"); }
    static bool Exists() { return bool(DontDestroyOnLoadObject::Instance()); }

    void Initialize();
    bool IsInitialize() const { return _isInit; }
    // Loads every effect, so that none loads during play.
    void LoadDefaultSound();
    bool DefaultSoundLoadComplete() const { return _defaultSoundLoadComplete; }

    // Empty before `Initialize`.
    Ref<AudioSource> EffectSound() const { return _EffectSoundAudioSource; }
    Ref<AudioSource> EffectSoundLoop() const { return _EffectSoundLoopAudioSource; }
    Ref<AudioSource> PreviewBGM() const { return _PreviewMusicAudioSource; }
    Ref<AudioSource> BGMSound() const { return _BGMSoundAudioSource; }

    static std::optional<std::string> GetSoundPath(FXSound sound, InstrumentType instrument);
    // Clips are cached by id alone: unload a song's samples before a song for the other instrument loads them.
    std::shared_ptr<AudioClip> LoadFxSound(FXSound sound, InstrumentType instrument);
    std::shared_ptr<AudioClip> GetAudioClip(FXSound sound, InstrumentType instrument);
    void UnLoadFxSound(FXSound sound) { _clips.erase(sound); }
    // Unloads every instrument sample but these, decoded and native: a session's songs would otherwise pile up all
    // their samples.
    void KeepOnlySamples(const std::vector<FXSound>& kept);
    // The instrument samples held, decoded or native.
    std::vector<FXSound> HeldSamples() const;

    // `volume` scales only instrument samples; an effect plays at the volume of the player's option.
    void Play(FXSound sound, float volume = 1, bool loop = false,
              InstrumentType instrument = InstrumentType::CLASSIC_GUITAR);
    void StopSound();
    // Between silence and the effect volume, in unscaled time.
    void FadeSound(Ref<AudioSource> channel, bool fadeIn, float duration, float delay = 0, Action<> done = {});
    // Stops the fades of `kFadeInId` or `kFadeOutId` where they are, without their callbacks.
    void KillFade(std::string_view id);
    void ClearAudioSource(Ref<AudioSource> channel);

    // `callback` gets the preview's length. For an unknown song or a failed load, `failed` runs instead.
    void PlayPrevMusic(int musicIndex, bool fromBundle, bool loop, Action<float> callback = {}, Action<> failed = {});
    void StopPrevMusic();

    // Whether notes go to the native voices instead of the instrument channel.
    bool UseNativeSound() const { return !_isProAudio && !_probeFailed; }
    void LoadNativeAudio(FXSound sound, std::shared_ptr<AudioClip> clip);
    void RemoveNativeAudio(FXSound sound) { _naPointer.erase(sound); }
    void UnloadNativeAudio() { _naPointer.clear(); }
    void InitPlayFlag() { _voices.StopAll(); }
    void PlayNativeAudio(FXSound sound, float volume);
    const NativeVoices& Voices() const { return _voices; }

    // Finds out which native voices really play. If too few ever do, it still completes, and notes take the channel.
    void StartAnalyzeAudioTrack();
    bool CompleteAnalyze() const { return _completeNativeSoundAnalyze; }

    Event<> OnAnalyzeStart;
    Event<float> OnAnalyzeProgress; // 0 to 0.25 of the start-up gauge

    int _androidMaxTrackCount = 15;
    int _MaxStandardTrackCount = 6;
    int ANALYZE_COUNT_MAX = 30;

private:
    void InitializeNativeAudio();
    void CreateChannels();
    Ref<AudioSource> ChannelFor(FXSound sound, bool loop) const;
    void StartPreview(std::shared_ptr<AudioClip> clip, bool loop, const Action<float>& callback);
    Routine LoadPrevMusic(int musicIndex, std::string path, bool loop, Action<float> callback, Action<> failed);
    Routine AnalyzeAudioTrack();
    Routine RunProbePass();

    Ref<Node> _globalAudioObj;
    Ref<AudioSource> _EffectSoundAudioSource, _EffectSoundLoopAudioSource, _PreviewMusicAudioSource;
    Ref<AudioSource> _EditorInstrumentAudioSource, _BGMSoundAudioSource;
    std::shared_ptr<AudioMixer> _mixer;
    std::vector<std::shared_ptr<AudioMixerGroup>> _mixerGroup;
    std::multimap<std::string_view, Tween> _fades;

    std::map<FXSound, std::shared_ptr<AudioClip>> _clips;
    std::map<int, std::shared_ptr<AudioClip>> _prevMusicClips;
    std::map<FXSound, NativeBuffer> _naPointer;
    NativeBuffer _naPtr; // the probe's sound
    NativeVoices _voices;
    Task _previewLoad, _probe;

    bool _isInit = false, _isProAudio = false, _defaultSoundLoadComplete = false;
    bool _completeNativeSoundAnalyze = false, _probeFailed = false;
};

} // namespace KVRT
