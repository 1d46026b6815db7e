#pragma once

#include "engine/audio/audio_device.h"

namespace engine {

// Called on the thread that mixes: has it scheduled in real time where the system allows, ahead of the frame loop (see
// `PrioritiseInput`). On a busy machine even a favoured ordinary thread wakes milliseconds late for its buffer, and
// the taps sound late or break up.
void PrioritiseSound();

class SdlAudioDevice : public AudioDevice {
public:
    // Throws when the machine has no sound device.
    SdlAudioDevice();
    ~SdlAudioDevice() override;

    void Prepare(const AudioClip& clip) override { clip.Preload(); }
    void Pass(double) override {}

private:
    std::uint32_t _device = 0;
};

} // namespace engine
