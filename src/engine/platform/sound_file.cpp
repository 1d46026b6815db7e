#include "engine/platform/sound_file.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

#include <sndfile.h>

namespace engine {
namespace {

constexpr int kMaxSeconds = 3600;
constexpr int kWindowFrames = 512;

} // namespace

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
    void ReadSamples(std::span<std::int16_t> samples) {
        std::array<float, 1024> exact;
        while (!samples.empty()) {
            const auto count = std::min(samples.size(), exact.size());
            const auto read = std::max<sf_count_t>(sf_read_float(_file, exact.data(), sf_count_t(count)), 0);
            std::fill(exact.begin() + read, exact.end(), 0.f);
            for (size_t i = 0; i < count; ++i) samples[i] = std::int16_t(std::clamp(exact[i], -1.f, 1.f) * INT16_MAX);
            samples = samples.subspan(count);
        }
    }
    void MoveTo(std::int64_t frame) { sf_seek(_file, frame, SEEK_SET); }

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

SoundFormat ReadSoundFormat(std::string_view bytes) {
    return SoundFile(bytes).format;
}

std::vector<std::int16_t> DecodeSound(std::string_view bytes) {
    SoundFile file(bytes);
    std::vector<std::int16_t> samples(file.format.frames * file.format.channels);
    file.ReadSamples(samples);
    return samples;
}

SoundStream::SoundStream(std::string_view bytes)
    : _file(std::make_unique<SoundFile>(bytes)), _window((kWindowFrames + 1) * _file->format.channels) {
    _file->ReadSamples(_window);
}

SoundStream::~SoundStream() = default;

// The window holds one frame more than it answers for, which is the first of the next window.
const std::int16_t* SoundStream::At(std::int64_t frame) {
    const int channels = _file->format.channels;
    if (frame < _first || frame >= _first + 2 * kWindowFrames) {
        _file->MoveTo(_first = frame);
        _file->ReadSamples(_window);
    } else if (frame >= _first + kWindowFrames) {
        _first += kWindowFrames;
        std::copy(_window.end() - channels, _window.end(), _window.begin());
        _file->ReadSamples(std::span(_window).subspan(channels));
    }
    return &_window[(frame - _first) * channels];
}

} // namespace engine
