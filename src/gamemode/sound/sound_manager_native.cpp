// The native voices and their probe, for devices whose ordinary output is too slow for the notes.

#include "core/assets/addressable_loader.h"
#include "data/options/option_data_manager.h"
#include "gamemode/sound/sound_manager.h"
#include "services/analytics/analytics_manager.h"

namespace KVRT {
namespace {

// A voice at a volume of exactly 0 may not play at all.
constexpr float kInaudible = 0.0001f;
// A device that reports an optimal buffer of 192 is asked for 256, while one that reports 480 gets
// -1 in place of a number, so no explicit size below 256 is ever requested.
constexpr int kMinBufferSize = 256, kOptimalBufferSize = -1;
constexpr float kProbeShareOfProgress = 0.25f;

void LogSteps(std::initializer_list<int> steps) {
    for (int step : steps) AnalyticsManager::Instance().LogEvent(fmt::format("AnalyzeAudioTrack_{}", step));
}

void LogLoaded(int step, std::string_view what, bool loaded) {
    AnalyticsManager::Instance().LogEvent(
        fmt::format("AnalyzeAudioTrack_{} : {} is {}", step, what, loaded ? "Not Null" : "Null"));
}

} // namespace

// When the device reports both low latency and pro audio, this returns before the native voices
// are set up, and `_isProAudio` is what records that choice. One of the two flags alone is not
// enough.
void SoundManager::InitializeNativeAudio() {
    const AudioDeviceInfo device = NativeAudio::DeviceInfo();
    _isProAudio = device.lowLatency && device.proAudio;
    if (_isProAudio) return;
    NativeAudio::Initialize({
        .voiceCount = _androidMaxTrackCount,
        .bufferSize = device.optimalBufferSize < kMinBufferSize ? kMinBufferSize : kOptimalBufferSize,
        .preserveOnMinimize = true,
    });
}

// The first buffer of a sound stays: a repeated call, an empty clip or a sound without a path
// changes nothing. A failed load adds no entry, so a later call may try again.
void SoundManager::LoadNativeAudio(FXSound sound, std::shared_ptr<AudioClip> clip) {
    if (!clip || !FXSoundPath(sound) || _naPointer.contains(sound)) return;
    if (auto buffer = NativeAudio::Load(std::move(clip))) _naPointer.emplace(sound, std::move(buffer));
}

void SoundManager::PlayNativeAudio(FXSound sound, float volume) {
    if (!IsInstrumentSample(sound) && !IsEffectSound(sound)) return;
    const auto voice = _voices.GetEmptyNativeAudioSource(sound);
    if (!voice) return;

    // The voice is sought first, so running out of voices ends the call silently, while a sound
    // that was never loaded leaves an analytics event.
    const auto buffer = _naPointer.find(sound);
    if (buffer == _naPointer.end()) {
        return AnalyticsManager::Instance().LogEvent("PlayNativeAudioError", "error", FXSoundName(sound));
    }
    // An option of 0.5 and a volume of 0.4 give 0.2. If either is 0 the product is 0 and becomes
    // 0.0001, so the voice still plays.
    const float level = OptionDataManager::Instance().NoteVolume() * volume;
    _voices.Play(*voice, sound, buffer->second, level == 0 ? kInaudible : level);
}

void SoundManager::StartAnalyzeAudioTrack() {
    // Both flags go back to false here because the loop in `AnalyzeAudioTrack` runs only while the
    // first is false; left true, a second analysis would make no pass at all.
    _completeNativeSoundAnalyze = _probeFailed = false;
    _probe.Stop();
    _probe = StartTask(AnalyzeAudioTrack());
}

Routine SoundManager::AnalyzeAudioTrack() {
    LogSteps({1, 2});
    OnAnalyzeStart();
    _naPtr = nullptr;
    LogSteps({3});

    const auto clip =
        AddressableLoader::Load<AudioClip>("Analyze_MuteSound", AssetFolder::Sound, AssetGroup::LobbyScene);
    LogLoaded(4, "ac", clip != nullptr);
    _naPtr = NativeAudio::Load(clip);
    LogLoaded(5, "_naPtr", _naPtr != nullptr);
    LogSteps({6});
    co_await Wait::Frame();

    LogSteps({7, 8});
    // Ends at the first pass that finds enough real voices, or after `ANALYZE_COUNT_MAX` passes.
    // Success on the very last pass still counts, since failure also requires `enough` to be
    // false.
    for (int passes = 1; !_completeNativeSoundAnalyze; ++passes) {
        co_await RunProbePass();
        const bool enough = _voices.GetRealNativeAudioTrackMaxCount() >= _MaxStandardTrackCount;
        _probeFailed = !enough && passes >= ANALYZE_COUNT_MAX;
        _completeNativeSoundAnalyze = enough || _probeFailed;
        // With a limit of 5, the second pass reports 2/5 of 0.25, which is 0.1; the probe never
        // claims more than the first quarter of the progress.
        OnAnalyzeProgress(std::min(float(passes) / float(ANALYZE_COUNT_MAX), 1.f) * kProbeShareOfProgress);
    }
    if (_probeFailed) Log::Warning("Too few native voices play; the notes will use the ordinary output");

    LogSteps({9});
    co_await Wait::Frame();
    LogSteps({10});
    _voices.StopAll();
    LogSteps({11});
    co_await Wait::Frame();
    LogSteps({12, 13});
    // An early success leaves the progress short of its quarter, so this brings it up to the full
    // share.
    OnAnalyzeProgress(kProbeShareOfProgress);
    LogSteps({14});
}

// Starts the mute clip on one voice per frame, so a pass grows longer with the voice count. The
// timed wait begins only after the last voice has started, which gives even that one the whole
// probe time before the verdict.
Routine SoundManager::RunProbePass() {
    _voices.ClearNativeAudioCtrl();
    co_await Wait::Frame();
    for (int index = 0; index < NativeAudio::VoiceCount(); ++index) {
        _voices.StartProbe(NativeAudio::Source(index), _naPtr, {.volume = kInaudible});
        co_await Wait::Frame();
    }
    _voices.Rewind();
    co_await Wait::Seconds(NativeVoices::kProbeSeconds);
    // At a steady frame rate that wait ends on the mark, and a good voice has to be past it.
    co_await Wait::Frame();
    _voices.JudgeProbe();
}

} // namespace KVRT
