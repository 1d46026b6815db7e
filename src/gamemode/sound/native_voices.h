#pragma once

#include <optional>
#include <vector>

#include "core/namespaces.h"
#include "core/sound/fx_sound.h"
#include "engine/audio/native_audio.h"

namespace KVRT {

struct NativeAudioInfo {
    bool isPlaying = false; // started and not stopped since, though the sound may have run out
    bool isValid = false;   // the probe found that the voice really plays
    float startTime = 0;    // real seconds
    float length = 0;
    FXSound soundType = FXSound::None;
    NativeSource nativeSource;
    PlayOptions playOptions;
};

// The table of the native player's voices, in the order of their indices.
class NativeVoices {
public:
    // A probe must hear more than this of its sound.
    static constexpr float kProbeSeconds = 0.5f;

    const std::vector<NativeAudioInfo>& Entries() const { return _naCtrl; }
    int GetRealNativeAudioTrackMaxCount() const;

    // A free voice, or else the one that has played longest, which is stopped. Nothing when the sound is dropped.
    std::optional<int> GetEmptyNativeAudioSource(FXSound sound);
    void Play(int index, FXSound sound, const NativeBuffer& buffer, float volume);
    void NativeAudioCtrlStop(int index);
    void StopAll();
    void ClearNativeAudioCtrl();

    // The steps of one probe pass: start each voice, rewind them together, and later see which kept up.
    void StartProbe(NativeSource source, const NativeBuffer& buffer, const PlayOptions& options);
    void Rewind();
    void JudgeProbe();

private:
    std::vector<NativeAudioInfo> _naCtrl;
};

} // namespace KVRT
