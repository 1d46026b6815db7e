#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace engine {

// A channel: one clip of its own and any number of one-shots, all under its volume. It falls silent when disabled.
class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<AudioClip> clip) { _clip = std::move(clip); }
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    const std::shared_ptr<AudioMixerGroup>& OutputGroup() const { return _group; }
    void SetOutputGroup(std::shared_ptr<AudioMixerGroup> group);

    // Starts its clip from the beginning, in place of the one it was playing.
    void Play();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volume = 1);
    // Both also concern the one-shots.
    void Stop();
    bool IsPlaying() const;
    float PlaybackTime() const;

    void OnDisable() override { Stop(); }

private:
    struct OneShot {
        VoiceId voice;
        float volume;
    };
    // A clone starts silent.
    struct Voices {
        Voices() = default;
        Voices(const Voices&) {}
        VoiceId main = 0;
        std::vector<OneShot> oneShots;
    };

    float Gain() const;
    void ApplyGain() const;

    std::shared_ptr<AudioClip> _clip;
    std::shared_ptr<AudioMixerGroup> _group;
    float _volume = 1;
    bool _loop = false, _mute = false;
    Voices _voices;
};

} // namespace engine
