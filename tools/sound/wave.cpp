/*
 * Holds the operations on interleaved float audio: reading and writing files, measuring, mixing
 * and shaping the ends. Times in seconds are first rounded to whole frames and then multiplied by
 * the channel count, so that an offset always falls on the first channel of a frame. Most edits
 * work in place on the samples.
 */
#include "sound/wave.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

#include <sndfile.h>

namespace sound {
namespace {

using File = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

File Open(const std::filesystem::path& path, int mode, SF_INFO& info) {
    File file(sf_open(path.c_str(), mode, &info), sf_close);
    if (!file) throw std::runtime_error("cannot open " + path.string());
    return file;
}

} // namespace

Wave Wave::Read(const std::filesystem::path& path) {
    SF_INFO info{};
    const auto file = Open(path, SFM_READ, info);
    Wave wave{info.channels, std::vector<float>(info.frames * info.channels)};
    // Shrinks the wave to what was really read, in case the file delivers less than its header
    // promises.
    wave.samples.resize(sf_read_float(file.get(), wave.samples.data(), std::ssize(wave.samples)));
    return wave;
}

void Wave::WriteOgg(const std::filesystem::path& path) const {
    std::filesystem::create_directories(path.parent_path());
    SF_INFO info{.samplerate = kSampleRate, .channels = channels, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    const auto file = Open(path, SFM_WRITE, info);
    double quality = 0.5;
    // The quality runs from 0 to 1 and has to be set before the first samples are written.
    sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    // The encoder keeps its first write on the stack, so it is fed in blocks.
    constexpr std::ptrdiff_t block = 8192;
    for (std::ptrdiff_t done = 0; done < std::ssize(samples); done += block) {
        // The last block is shorter: 20000 samples go out as 8192, 8192 and 3616.
        const auto count = std::min(block, std::ssize(samples) - done);
        if (sf_write_float(file.get(), samples.data() + done, count) != count)
            throw std::runtime_error("cannot write " + path.string());
    }
}

float Wave::Peak() const {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Wave::Rms(double firstSeconds) const {
    const auto count = Frames(firstSeconds) * channels;
    double energy = 0;
    for (std::size_t i = 0; i < std::min(count, samples.size()); ++i) energy += samples[i] * samples[i];
    // Divides by the span asked for, so a wave that ends sooner counts as silent for the rest. One
    // second at a steady 0.5, measured over four, gives 0.25.
    return static_cast<float>(std::sqrt(energy / count));
}

Wave Wave::Mono() const {
    Wave mono{1, std::vector<float>(FrameCount())};
    // Each sample adds its share to its frame, so a stereo frame of 0.6 and 0.2 becomes 0.4.
    for (std::size_t i = 0; i < samples.size(); ++i) mono.samples[i / channels] += samples[i] / channels;
    return mono;
}

void Wave::Scale(float gain) {
    for (float& sample : samples) sample *= gain;
}

void Wave::Normalise(float peak) {
    constexpr float silence = 1e-5f;
    const float present = Peak();
    // Scaling near-silence up to the peak would only magnify noise, and an empty wave would divide
    // by 0.
    if (present < silence) throw std::runtime_error("the sound is silent");
    Scale(peak / present);
}

void Wave::Mix(const Wave& other, double at, float gain) {
    const auto offset = Frames(at) * channels;
    samples.resize(std::max(samples.size(), offset + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) samples[offset + i] += other.samples[i] * gain;
}

void Wave::FadeOut(double lastSeconds) {
    const auto count = std::min(Frames(lastSeconds) * channels, samples.size());
    const auto first = samples.size() - count;
    // Half a cosine falls smoothly to exactly 0 on the last sample. Over four samples the factors
    // are about 0.85, 0.5, 0.15 and 0.
    for (std::size_t i = 0; i < count; ++i)
        samples[first + i] *= 0.5f + 0.5f * std::cos(std::numbers::pi_v<float> * (i + 1) / count);
}

void Wave::Wrap(double seconds) {
    const auto length = Frames(seconds) * channels;
    // The remainder folds a tail longer than the loop round as often as needed: with a length of
    // 4, sample 9 lands on 1.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

} // namespace sound
