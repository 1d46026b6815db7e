#pragma once

#include "engine/audio/audio_device.h"

namespace engine {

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
