/*
 * Turns the component's settings into calls on the shared audio device, keeping only voice ids:
 * one for the main clip and a list for the one-shots. New voices start with the factor from
 * Gain(), and the setters push it to those already playing through ApplyGain().
 */
#include "engine/audio/audio_source.h"

#include "engine/base/math.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    ApplyGain();
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    AudioDevice::Instance().SetLoop(_voices.main, loop);
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    ApplyGain();
}

void AudioSource::SetOutputGroup(std::shared_ptr<AudioMixerGroup> group) {
    _group = std::move(group);
    ApplyGain();
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) return;
    auto& device = AudioDevice::Instance();
    device.Stop(_voices.main);
    _voices.main = device.Play(_clip, {.volume = Gain(), .loop = _loop});
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volume) {
    if (!IsActiveAndEnabled()) return;
    auto& device = AudioDevice::Instance();
    // Ids of ended one-shots are swept before each new one; otherwise the list would grow until
    // Stop().
    std::erase_if(_voices.oneShots, [&](const OneShot& shot) { return !device.IsPlaying(shot.voice); });
    // The shot's own volume is kept so that ApplyGain() can scale it again: 0.5 for the source and
    // 0.4 for the shot give 0.2.
    _voices.oneShots.push_back({device.Play(std::move(clip), {.volume = Gain() * volume}), volume});
}

void AudioSource::Stop() {
    auto& device = AudioDevice::Instance();
    device.Stop(std::exchange(_voices.main, 0));
    for (const OneShot& shot : std::exchange(_voices.oneShots, {})) device.Stop(shot.voice);
}

bool AudioSource::IsPlaying() const {
    const auto playing = [](VoiceId voice) { return AudioDevice::Instance().IsPlaying(voice); };
    return playing(_voices.main) || std::ranges::any_of(_voices.oneShots, playing, &OneShot::voice);
}

float AudioSource::PlaybackTime() const {
    return AudioDevice::Instance().PlaybackTime(_voices.main);
}

float AudioSource::Gain() const {
    return _mute ? 0 : _volume * (_group ? _group->volume : 1);
}

void AudioSource::ApplyGain() const {
    auto& device = AudioDevice::Instance();
    device.SetVolume(_voices.main, Gain());
    for (const OneShot& shot : _voices.oneShots) device.SetVolume(shot.voice, Gain() * shot.volume);
}

} // namespace engine
