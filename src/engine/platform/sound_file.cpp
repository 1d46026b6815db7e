#include "engine/platform/sound_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <span>
#include <stdexcept>

#include <sndfile.h>

namespace engine {
namespace {

constexpr int kMaxSeconds = 3600;
constexpr int kWindowFrames = 512;

void CheckFormat(const SoundFormat& format) {
    if (format.channels > 2 || format.frames / format.rate > kMaxSeconds) {
        throw std::runtime_error("more than two channels, or no end");
    }
}

template <class Number>
Number Little(std::string_view bytes, std::size_t at) {
    Number number{};
    std::memcpy(&number, bytes.data() + at, sizeof number);
    return number;
}

// Of a whole page, its checksum field taken as zero.
std::uint32_t PageChecksum(std::string_view page) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit) r = r & 0x80000000 ? (r << 1) ^ 0x04c11db7 : r << 1;
            table[i] = r;
        }
        return table;
    }();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        const auto byte = i >= 22 && i < 26 ? 0 : std::uint8_t(page[i]);
        crc = (crc << 8) ^ table[(crc >> 24) ^ byte];
    }
    return crc;
}

// The size of the page that starts there, if a whole one does.
std::optional<std::size_t> PageAt(std::string_view bytes, std::size_t at) {
    constexpr std::size_t kHeader = 27;
    if (at + kHeader > bytes.size() || bytes.substr(at, 4) != "OggS" || bytes[at + 4] != 0) return {};
    const auto segments = std::uint8_t(bytes[at + 26]);
    if (at + kHeader + segments > bytes.size()) return {};
    std::size_t size = kHeader + segments;
    for (std::size_t i = 0; i < segments; ++i) size += std::uint8_t(bytes[at + kHeader + i]);
    if (at + size > bytes.size()) return {};
    return size;
}

// An Ogg Vorbis file says its rate and channels in its first page and its length in the granule position of its last:
// read from there it costs nothing, where the decoder sets up its codebooks just to open the file. Anything else is
// left to the decoder.
std::optional<SoundFormat> ReadVorbisPages(std::string_view bytes) {
    constexpr std::uint8_t kFirstPage = 2;
    const auto first = PageAt(bytes, 0);
    if (!first || bytes[5] != kFirstPage || bytes[26] == 0) return {};
    const std::size_t packet = 27 + std::uint8_t(bytes[26]);
    if (packet + 16 > *first || bytes.substr(packet, 7) != "\x01vorbis" ||
        Little<std::uint32_t>(bytes, packet + 7) != 0)
        return {};
    const auto channels = std::uint8_t(bytes[packet + 11]);
    const auto rate = Little<std::uint32_t>(bytes, packet + 12);
    if (channels == 0 || rate == 0 || rate > INT32_MAX) return {};

    // Its length is the granule position of the page that ends the file and the stream, which starts at sample 0 as
    // encoders write it. A file cut short, or whose last page is damaged, is left to the decoder, to be read or refused
    // as it always was.
    constexpr std::uint8_t kLastPage = 4;
    const auto serial = Little<std::uint32_t>(bytes, 14);
    for (auto at = bytes.rfind("OggS"); at != std::string_view::npos && at > 0; at = bytes.rfind("OggS", at - 1)) {
        const auto size = PageAt(bytes, at);
        if (!size || at + *size != bytes.size()) continue;
        const auto granule = Little<std::int64_t>(bytes, at + 6);
        if (!(bytes[at + 5] & kLastPage) || Little<std::uint32_t>(bytes, at + 14) != serial || granule < 0 ||
            Little<std::uint32_t>(bytes, at + 22) != PageChecksum(bytes.substr(at, *size))) {
            return {};
        }
        return SoundFormat{int(rate), channels, granule};
    }
    return {};
}

} // namespace

class SoundFile {
public:
    explicit SoundFile(std::string_view bytes) : _bytes(bytes) {
        SF_VIRTUAL_IO io{Length, Seek, Read, nullptr, Tell};
        SF_INFO info{};
        _file = sf_open_virtual(&io, SFM_READ, &info, this);
        if (!_file) throw std::runtime_error(sf_strerror(nullptr));
        format = {info.samplerate, info.channels, info.frames};
        try {
            CheckFormat(format);
        } catch (...) {
            sf_close(_file);
            throw;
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
    const auto format = ReadVorbisPages(bytes);
    if (!format) return ReadSoundFormatByDecoder(bytes);
    CheckFormat(*format);
    return *format;
}

SoundFormat ReadSoundFormatByDecoder(std::string_view bytes) {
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
