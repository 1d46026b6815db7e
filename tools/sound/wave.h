#pragma once

#include <filesystem>
#include <vector>

namespace sound {

constexpr int kSampleRate = 44100;

constexpr std::size_t Frames(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}

// Interleaved audio at the game's sample rate.
struct Wave {
    int channels = 1;
    std::vector<float> samples;

    static Wave Read(const std::filesystem::path& path);
    void WriteOgg(const std::filesystem::path& path) const;

    std::size_t FrameCount() const { return samples.size() / channels; }
    double Seconds() const { return static_cast<double>(FrameCount()) / kSampleRate; }
    float Peak() const;
    float Rms(double firstSeconds) const;
    Wave Mono() const;

    void Resize(double seconds) { samples.resize(Frames(seconds) * channels); }
    void Scale(float gain);
    void Normalise(float peak);
    // Adds a wave of the same channel count, growing to hold it.
    void Mix(const Wave& other, double at, float gain);
    void FadeOut(double lastSeconds);
    // Cuts to `seconds` and lays what rang on over the beginning, so that the loop has no seam.
    void Wrap(double seconds);
};

} // namespace sound
