/*
 * Keeps a table of slots, each with the voice last started there and its buffer's length, and
 * forwards the calls on a source to the device. Sources hold just an index into that table, so
 * Initialize must run before one can play.
 */
#include "engine/audio/native_audio.h"

namespace engine {
namespace {

struct Slot {
    VoiceId voice = 0;
    float length = 0;
};

std::vector<Slot> slots;

VoiceId VoiceOf(const NativeSource& source) {
    return source.IsValid() ? slots[source.Index()].voice : 0;
}

} // namespace

bool NativeSource::IsValid() const {
    return _index >= 0 && _index < NativeAudio::VoiceCount();
}

void NativeSource::Play(NativeBuffer buffer, const PlayOptions& options) const {
    if (!IsValid() || !buffer) return;
    Stop();
    slots[_index] = {AudioDevice::Instance().Play(buffer, options), buffer->Length()};
}

void NativeSource::Stop() const {
    // Emptying the slot also zeroes its length, so a stopped source reports 0 and a played-out one
    // its buffer's length.
    if (IsValid()) AudioDevice::Instance().Stop(std::exchange(slots[_index], {}).voice);
}

void NativeSource::Pause() const {
    AudioDevice::Instance().SetPaused(VoiceOf(*this), true);
}

void NativeSource::Resume() const {
    AudioDevice::Instance().SetPaused(VoiceOf(*this), false);
}

float NativeSource::PlaybackTime() const {
    if (!IsValid()) return 0;
    const auto& device = AudioDevice::Instance();
    const Slot& slot = slots[_index];
    // Read before IsPlaying: a voice that ends between the two calls is then answered with the
    // length.
    const float time = device.PlaybackTime(slot.voice);
    return device.IsPlaying(slot.voice) ? time : slot.length;
}

void NativeSource::SetPlaybackTime(float seconds) const {
    AudioDevice::Instance().Seek(VoiceOf(*this), seconds);
}

// The device is open already and shared with the sources, so of the options only the count matters here.
void NativeAudio::Initialize(const Options& options) {
    // The ids are lost with the old slots, so the voices must stop first.
    for (int index = 0; index < VoiceCount(); ++index) Source(index).Stop();
    slots.assign(std::max(options.voiceCount, 0), {});
}

int NativeAudio::VoiceCount() {
    return int(slots.size());
}

NativeBuffer NativeAudio::Load(std::shared_ptr<const AudioClip> clip) {
    if (clip) AudioDevice::Instance().Prepare(*clip);
    return clip;
}

} // namespace engine
