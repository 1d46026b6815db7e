// Renders every instrument sample of the piano and the guitar from the sound font.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <map>
#include <thread>

#include "sound/builder_main.h"
#include "sound/pitch.h"
#include "sound/synth.h"
#include "sound/touch.h"

namespace sound {
namespace {

using KVRT::FXSound;

// Samples are levelled by the body of their sound, as far as their peak allows.
constexpr double kBodySeconds = 0.2;
constexpr float kBodyRms = 0.055f;
constexpr double kTuningSeconds = 0.5;
// One strike serves touches of different lengths, so it is rendered for the longest and cut
// afterwards.
constexpr double kLongestRing = std::ranges::max(kTouches, {}, &Touch::ring).ring;

struct Job {
    int program;
    int key;
};

void TrimLeadingSilence(Wave& wave) {
    constexpr auto runUp = static_cast<std::ptrdiff_t>(Frames(0.0005));
    const float audible = wave.Peak() * 0.05f;
    auto& samples = wave.samples;
    const auto onset = std::ranges::find_if(samples, [=](float sample) { return std::abs(sample) > audible; });
    samples.erase(samples.begin(), onset - std::min(runUp, onset - samples.begin()));
    // Fades in over half the run-up so that the cut does not click: with a run-up of 24 frames,
    // the first 12 are scaled by 0, 1/12 and so on up to 11/12.
    for (std::ptrdiff_t i = 0; i < runUp / 2; ++i) samples[i] *= 2.f * i / runUp;
}

// One held key, brought into tune: the font's own recordings are up to a fifth of a semitone out.
Wave Strike(Synth& synth, Job job, int velocity) {
    Tune tune;
    tune.setup = {{MIDI::ChannelCommand::ProgramChange, 0, job.program}};
    tune.notes = {{.key = job.key, .velocity = velocity, .end = 16 * kTicksPerQuarter}};
    // The pitch is measured on a short render, and the full one below is then shifted by the
    // opposite amount.
    const double cents = CentsFromKey(synth.Render(tune, kTuningSeconds).Mono(), job.key);

    auto wave = synth.Render(tune, kLongestRing, -cents).Mono();
    wave.Normalise(kSamplePeak);
    TrimLeadingSilence(wave);
    // Trimming comes first, so that silence does not count in the body. The factor never exceeds
    // 1, so the peak is not raised: a body of 0.11 is halved, one of 0.04 stays as it is.
    wave.Scale(std::min(1.f, kBodyRms / wave.Rms(kBodySeconds)));
    return wave;
}

void BuildKey(Synth& synth, Job job, const std::filesystem::path& folder) {
    std::map<int, Wave> strikes;
    // The samples of a key have consecutive ids; the first id with another key, or with no sample,
    // ends the walk.
    for (int id = static_cast<int>(KVRT::FirstSampleOfKey(job.key));; ++id) {
        const auto sound = static_cast<FXSound>(id);
        const auto sample = KVRT::GetSampleInfo(sound);
        if (!sample || sample->key != job.key) return;

        const auto& touch = TouchOf(*sample);
        if (!strikes.contains(touch.strike)) strikes[touch.strike] = Strike(synth, job, touch.strike);
        // A copy, because touches that share a strike each cut, fade and scale it for themselves.
        auto wave = strikes[touch.strike];
        wave.Resize(touch.ring);
        wave.FadeOut(touch.ring);
        wave.Scale(touch.level);
        wave.WriteOgg(folder / (*KVRT::FXSoundPath(sound, InstrumentOf(job.program)) + ".ogg"));
    }
}

void Build(const Paths& arguments) {
    std::vector<Job> jobs;
    for (int program : {kPianoProgram, kGuitarProgram})
        for (int key = 0; key < 128; ++key)
            if (KVRT::FirstSampleOfKey(key) != FXSound::None) jobs.push_back({program, key});

    std::atomic<std::size_t> next = 0;
    // Each worker owns its Synth. The counter is the one thing they all change, and its atomic
    // increment hands each job to a single worker.
    const auto work = [&](Synth synth) {
        for (std::size_t i = next++; i < jobs.size(); i = next++) BuildKey(synth, jobs[i], arguments[1]);
    };
    // Declared after the jobs and the counter: a future from std::async waits when destroyed, so
    // if get rethrows a failure, the other threads still end before what they refer to is gone.
    std::vector<std::future<void>> workers;
    for (unsigned i = 0; i < std::clamp(std::thread::hardware_concurrency(), 1u, 8u); ++i)
        workers.push_back(std::async(std::launch::async, work, Synth(arguments[0], Synth::Room::Dry)));
    for (auto& worker : workers) worker.get();
}

} // namespace
} // namespace sound

int main(int argc, char** argv) {
    return sound::RunBuilder(argc, argv, 2, "build_samples SOUND_FONT SOUND_DIR", sound::Build);
}
