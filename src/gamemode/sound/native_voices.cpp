/*
 * Keeps a table of native voices and picks one for each sound. A probe comes first: `StartProbe`
 * fills the table, `Rewind` sets the voices back together, and `JudgeProbe` marks those that kept
 * up as valid. `GetEmptyNativeAudioSource` then chooses among the valid ones, and `Play` records
 * the start time and length that later choices depend on.
 */
#include "gamemode/sound/native_voices.h"

#include "engine/base/time.h"

namespace KVRT {
namespace {

// The deepest bass notes are missed least.
constexpr bool IsDroppable(FXSound sound) {
    return sound >= FXSound::F0 && sound <= FXSound::B0;
}

} // namespace

int NativeVoices::GetRealNativeAudioTrackMaxCount() const {
    return int(std::ranges::count_if(_naCtrl, &NativeAudioInfo::isValid));
}

std::optional<int> NativeVoices::GetEmptyNativeAudioSource(FXSound sound) {
    for (const auto& voice : _naCtrl) {
        if (voice.isValid && !voice.isPlaying) return voice.nativeSource.Index();
    }
    // `isPlaying` stays set when a sound runs out by itself, so a voice that has reached its
    // length counts as free too.
    for (const auto& voice : _naCtrl) {
        if (voice.isValid && voice.nativeSource.PlaybackTime() >= voice.length) return voice.nativeSource.Index();
    }
    if (IsDroppable(sound)) return std::nullopt;

    const NativeAudioInfo* oldest = nullptr;
    for (const auto& voice : _naCtrl) {
        // On a tie the later entry wins: start times of 2, 1 and 1 give the third voice.
        if (voice.isValid && (!oldest || voice.startTime <= oldest->startTime)) oldest = &voice;
    }
    if (!oldest) return std::nullopt;
    NativeAudioCtrlStop(oldest->nativeSource.Index());
    return oldest->nativeSource.Index();
}

void NativeVoices::Play(int index, FXSound sound, const NativeBuffer& buffer, float volume) {
    // The index is used as a position, so entries must stand in index order from 0; `at` throws
    // outside the table.
    NativeAudioInfo& voice = _naCtrl.at(index);
    voice.isPlaying = true;
    voice.startTime = float(Time::Real());
    voice.length = buffer->Length();
    voice.soundType = sound;
    voice.playOptions = {.volume = volume};
    voice.nativeSource.Play(buffer, voice.playOptions);
}

void NativeVoices::NativeAudioCtrlStop(int index) {
    for (auto& voice : _naCtrl) {
        if (voice.nativeSource.Index() == index && std::exchange(voice.isPlaying, false)) voice.nativeSource.Stop();
    }
}

void NativeVoices::StopAll() {
    for (auto& voice : _naCtrl) {
        voice.isPlaying = false;
        voice.nativeSource.Stop();
    }
}

void NativeVoices::ClearNativeAudioCtrl() {
    StopAll();
    _naCtrl.clear();
}

void NativeVoices::StartProbe(NativeSource source, const NativeBuffer& buffer, const PlayOptions& options) {
    source.Play(buffer, options);
    const auto isSame = [&](const NativeAudioInfo& voice) { return voice.nativeSource.Index() == source.Index(); };
    // A repeated pass plays a known voice again without adding a second entry.
    if (std::ranges::none_of(_naCtrl, isSame)) _naCtrl.push_back({.nativeSource = source, .playOptions = options});
}

void NativeVoices::Rewind() {
    for (const auto& voice : _naCtrl) voice.nativeSource.SetPlaybackTime(0);
}

void NativeVoices::JudgeProbe() {
    for (const auto& voice : _naCtrl) voice.nativeSource.Pause();
    float best = 0;
    for (const auto& voice : _naCtrl) best = std::max(best, voice.nativeSource.PlaybackTime());
    // Positions of 0.8, 0.8 and 0.3 make the first two valid; a best of exactly 0.5 makes none
    // valid.
    for (auto& voice : _naCtrl) voice.isValid = best > kProbeSeconds && voice.nativeSource.PlaybackTime() >= best;
}

} // namespace KVRT
