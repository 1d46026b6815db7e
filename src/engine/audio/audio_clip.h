#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

class SoundStream;

struct SoundFormat {
    int rate = 44100;
    int channels = 1; // 1 or 2
    std::int64_t frames = 0;
};

class AudioClip : public Asset {
public:
    // From a sound file's bytes; throws when they are none. Decoding waits until the samples are needed.
    AudioClip(std::string address, std::string bytes);
    AudioClip(std::string address, int rate, int channels, std::vector<std::int16_t> samples);

    const std::string& Address() const { return _address; }
    std::string Name() const; // the address's file stem
    const SoundFormat& Format() const { return _format; }
    float Length() const { return float(_format.frames) / float(_format.rate); }
    // Interleaved.
    const std::vector<std::int16_t>& Samples() const;

    // Music is decoded as it plays: in one piece it would stall the game and fill the memory.
    bool IsStreamed() const;
    // Decodes it now, unless it is streamed.
    void Preload() const;
    // For one playing; null unless the clip is streamed. It must not outlive the clip.
    std::shared_ptr<SoundStream> OpenStream() const;

private:
    std::string _address;
    SoundFormat _format;
    mutable std::string _encoded;
    mutable std::vector<std::int16_t> _samples;
};

} // namespace engine
