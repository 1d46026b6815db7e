/*
 * Keeps a sound as encoded bytes until its samples are asked for; long sounds keep the bytes and
 * are read through streams instead.
 */
#include "engine/audio/audio_clip.h"

#include <filesystem>
#include <utility>

#include "engine/platform/sound_file.h"

namespace engine {

// The format is read before the bytes are moved away, which relies on `_format` being declared
// before `_encoded`.
AudioClip::AudioClip(std::string address, std::string bytes)
    : _address(std::move(address)), _format(ReadSoundFormat(bytes)), _encoded(std::move(bytes)) {}

AudioClip::AudioClip(std::string address, int rate, int channels, std::vector<std::int16_t> samples)
    : _address(std::move(address)),
      _format{rate, channels, std::ssize(samples) / channels},
      _samples(std::move(samples)) {}

std::string AudioClip::Name() const {
    return std::filesystem::path(_address).stem();
}

const std::vector<std::int16_t>& AudioClip::Samples() const {
    if (_samples.empty() && !_encoded.empty()) {
        // A short clip gives up its encoded bytes here, so both forms are not kept.
        _samples = DecodeSound(IsStreamed() ? _encoded : std::exchange(_encoded, {}));
    }
    return _samples;
}

bool AudioClip::IsStreamed() const {
    constexpr float kLongestWhole = 6;
    // A clip without encoded bytes, being decoded or made from samples, is never streamed,
    // whatever its length.
    return Length() > kLongestWhole && !_encoded.empty();
}

void AudioClip::Preload() const {
    if (!IsStreamed()) Samples();
}

std::shared_ptr<SoundStream> AudioClip::OpenStream() const {
    return IsStreamed() ? std::make_shared<SoundStream>(_encoded) : nullptr;
}

} // namespace engine
