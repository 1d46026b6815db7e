#include "engine/platform/sound_file.h"

#include <algorithm>
#include <stdexcept>

#include <sndfile.h>

namespace engine {
namespace {

constexpr int kMaxSeconds = 3600;

class SoundFile {
public:
    explicit SoundFile(std::string_view bytes) : _bytes(bytes) {
        SF_VIRTUAL_IO io{Length, Seek, Read, nullptr, Tell};
        SF_INFO info{};
        _file = sf_open_virtual(&io, SFM_READ, &info, this);
        if (!_file) throw std::runtime_error(sf_strerror(nullptr));
        format = {info.samplerate, info.channels, info.frames};
        if (info.channels > 2 || info.frames / info.samplerate > kMaxSeconds) {
            sf_close(_file);
            throw std::runtime_error("more than two channels, or no end");
        }
    }
    SoundFile(const SoundFile&) = delete;
    ~SoundFile() { sf_close(_file); }

    // By way of floats: lossy files overshoot full scale, which the library's own conversion would wrap around.
    std::vector<std::int16_t> ReadSamples() {
        std::vector<float> exact(format.frames * format.channels);
        sf_readf_float(_file, exact.data(), format.frames);
        std::vector<std::int16_t> samples(exact.size());
        std::ranges::transform(exact, samples.begin(), [](float x) { return std::clamp(x, -1.f, 1.f) * INT16_MAX; });
        return samples;
    }

    SoundFormat format;

private:
    static SoundFile& Self(void* self) { return *static_cast<SoundFile*>(self); }
    static sf_count_t Length(void* self) { return sf_count_t(Self(self)._bytes.size()); }
    static sf_count_t Tell(void* self) { return Self(self)._position; }
    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t base = whence == SEEK_CUR ? Tell(self) : whence == SEEK_END ? Length(self) : 0;
        return Self(self)._position = std::clamp<sf_count_t>(base + offset, 0, Length(self));
    }
    static sf_count_t Read(void* out, sf_count_t wanted, void* self) {
        const auto count = sf_count_t(Self(self)._bytes.copy(static_cast<char*>(out), wanted, Tell(self)));
        Self(self)._position += count;
        return count;
    }

    std::string_view _bytes;
    sf_count_t _position = 0;
    SNDFILE* _file = nullptr;
};

} // namespace

SoundFormat ReadSoundFormat(std::string_view bytes) {
    return SoundFile(bytes).format;
}

std::vector<std::int16_t> DecodeSound(std::string_view bytes) {
    return SoundFile(bytes).ReadSamples();
}

} // namespace engine
