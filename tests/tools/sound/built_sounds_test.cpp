// Measures the sounds that the build produced.
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "gamemode/chart/guitar_json_data.h"
#include "sound/recipe.h"
#include "sound/wave.h"

namespace sound {
namespace {

using namespace KVRT;

// The path comes without its extension, from the sound folder of the built assets.
Wave Load(const std::string& path) {
    return Wave::Read(ASSETS_DIR "/AssetBundle/Dynamic/Sound/" + path + ".ogg");
}

// By autocorrelation, so that a fault in the builder's own tuner cannot hide here.
double CentsOff(Wave wave, int key) {
    // In samples; key 69 is the A at 440 Hz and twelve keys double the frequency.
    const double period = kSampleRate / (440 * std::exp2((key - 69) / 12.0));
    // A piano's upper partials run sharp by nature, so they are filtered away first.
    const auto follow = static_cast<float>(std::min(1.0, 8 / period));
    // A one-pole low-pass run three times over the wave in place, which is why the wave is taken
    // by value. With a period of 8 samples or less, follow is 1 and nothing changes.
    for (int pass = 0; pass < 3; ++pass)
        for (std::size_t i = 1; i < Frames(0.4); ++i)
            wave.samples[i] = std::lerp(wave.samples[i - 1], wave.samples[i], follow);
    // A whole number of periods, at least 400 samples, makes an error of one sample small, about 4
    // cents at 400. A period of 150 gives a lag of 450.
    const double lag = period * std::ceil(400 / period);
    const auto likeness = [&wave](int shift) {
        double product = 0, energy = 0;
        for (auto i = Frames(0.06); i < Frames(0.3); ++i) {
            product += wave.samples[i] * wave.samples[i + shift];
            energy += wave.samples[i + shift] * wave.samples[i + shift];
        }
        // Dividing by the shifted part's energy keeps a decaying sound from favouring short
        // shifts. The energy of the fixed part is the same for every shift and can be left out.
        return product / std::sqrt(energy);
    };
    // Half a period at most, or the peak of a neighbouring period could win; 6% of the lag is
    // about a semitone.
    const double reach = std::min(period / 2, lag * 0.06);
    std::pair<double, int> best{};
    for (int shift = static_cast<int>(lag - reach); shift <= lag + reach; ++shift)
        best = std::max(best, {likeness(shift), shift});
    // A parabola through the best shift and its two neighbours puts the peak between samples. With
    // 0.98, 1 and 0.96 it lies 1/6 of a sample before the best one. A peak at a shorter lag than
    // expected means a sharp sample and a positive result.
    const double before = likeness(best.second - 1), after = likeness(best.second + 1);
    return 1200 * std::log2(lag / (best.second + (before - after) / (2 * (before - 2 * best.first + after))));
}

// The energy at the key's odd harmonics, and between its harmonics, each as a share of the others. The search above
// cannot tell a whole octave: a sample an octave high has nothing at the odd ones, one an octave low has partials
// between.
std::pair<double, double> OctaveShares(const Wave& wave, int key) {
    const double f0 = 440 * std::exp2((key - 69) / 12.0);
    std::vector<double> windowed(Frames(0.23));
    for (std::size_t i = 0; i < windowed.size(); ++i) {
        // The window fades both ends to zero so that strong partials don't leak between the
        // harmonics. Its scale cancels out in the shares.
        const double hann = 1 - std::cos(2 * std::numbers::pi * double(i) / double(windowed.size()));
        windowed[i] = hann * wave.samples[Frames(0.02) + i];
    }
    const auto power = [&](double harmonic) { // the strongest near it, for a piano's partials run a little sharp
        double best = 0;
        for (int step = -2; step <= 2; ++step) {
            // Goertzel's algorithm: one recursion over the samples gives the power at a single
            // frequency, here at five places up to 1.4% either side of the harmonic.
            const double coefficient =
                2 * std::cos(2 * std::numbers::pi * harmonic * f0 * (1 + 0.007 * step) / kSampleRate);
            double last = 0, beforeLast = 0;
            for (const double sample : windowed)
                beforeLast = std::exchange(last, sample + coefficient * last - beforeLast);
            best = std::max(best, last * last + beforeLast * beforeLast - coefficient * last * beforeLast);
        }
        return best;
    };
    double odd = 0, even = 0, low = 0, between = 0;
    for (int harmonic = 1; harmonic <= 6; ++harmonic) {
        const double at = power(harmonic);
        (harmonic % 2 ? odd : even) += at;
        // The halves 0.5 to 3.5 are where the partials of a sample an octave low would fall.
        if (harmonic <= 4) low += at, between += power(harmonic - 0.5);
    }
    return {odd / even, between / low};
}

// Counts samples, not frames, and the range must lie within the wave.
float Loudest(const Wave& wave, std::size_t first, std::size_t count) {
    return Wave{1, {wave.samples.begin() + first, wave.samples.begin() + first + count}}.Peak();
}

class Samples : public testing::TestWithParam<InstrumentType> {};
INSTANTIATE_TEST_SUITE_P(Both, Samples, testing::Values(InstrumentType::CLASSIC_GUITAR, InstrumentType::PIANO));

TEST_P(Samples, AreInTuneStartAtOnceDieAwayAndLeaveRoomForSix) {
    for (int id = 1; IsInstrumentSample(static_cast<FXSound>(id)); ++id) {
        const auto path = *FXSoundPath(static_cast<FXSound>(id), GetParam());
        SCOPED_TRACE(path);
        const auto wave = Load(path);
        const float peak = wave.Peak();
        EXPECT_GT(peak, 0.02f);
        // Six samples at their peaks together stay below full scale.
        EXPECT_LT(peak * 6, 1);
        // The first 2 ms must already be heard, or the note would lag behind the touch.
        EXPECT_GT(Loudest(wave, 0, Frames(0.002)), peak * 0.04f);
        EXPECT_LT(Loudest(wave, wave.samples.size() - 100, 100), peak * 0.01f);
        const int key = GetSampleInfo(static_cast<FXSound>(id))->key;
        EXPECT_NEAR(CentsOff(wave, key), 0, 10);
        const auto [odd, between] = OctaveShares(wave, key);
        EXPECT_GT(odd, 0.02);
        EXPECT_LT(between, 0.02);
    }
}

TEST_P(Samples, EverySongFillsTheOutputAndHardlyTouchesTheLimiterEvenLateInAChallenge) {
    // Ticks become seconds below as ticks / (8 * bpm), from 60 seconds to a minute and 480 ticks
    // to a beat: 480 ticks at 260 take 480 / 2080, about 0.23 s.
    constexpr double bpm = 260;
    const float gain = nlohmann::json::parse(std::ifstream(ASSETS_DIR "/settings.json")).at("outputGain");
    // Each sample is loaded once per instrument. The map must not outlive the test, as the same
    // sound has another file for the other instrument.
    std::map<FXSound, Wave> samples;
    for (const auto& file : std::filesystem::directory_iterator(ASSETS_DIR "/AssetBundle/Dynamic/NoteSkillData")) {
        if (file.path().extension() != ".bytes") continue;
        const auto text = (std::ostringstream() << std::ifstream(file.path()).rdbuf()).str();
        const auto chart = GuitarJsonData::FromJson(text).value();
        Wave song;
        for (const auto& note : chart.GuitarNoteList) {
            if (!note.IsPlayable()) continue;
            for (const auto& info : note.SoundInfoList) {
                if (!samples.contains(info.Sound)) samples[info.Sound] = Load(*FXSoundPath(info.Sound, GetParam()));
                song.Mix(samples[info.Sound], (note.StartTick + info.StartTick) / (8 * bpm), info.Volume);
            }
        }
        // The mix is not limited here, so it may pass 1; a peak of 1.25 is about 2 dB over.
        EXPECT_THAT(song.Peak() * gain, testing::AllOf(testing::Gt(0.5f), testing::Lt(1.25f))) << file.path();
    }
}

TEST(Effects, AllExistAndAreNeitherSilentNorLouderThanAChord) {
    // Starts behind the marker EffectSoundStart and runs until the first id that is no effect.
    for (int id = static_cast<int>(FXSound::EffectSoundStart) + 1; IsEffectSound(static_cast<FXSound>(id)); ++id) {
        const auto path = *FXSoundPath(static_cast<FXSound>(id));
        EXPECT_THAT(Load(path).Peak(), testing::AllOf(testing::Gt(0.03f), testing::Lt(0.21f))) << path;
    }
    EXPECT_GT(Load("Analyze_MuteSound").Seconds(), 0.6);
}

TEST(Effects, LoopsHaveNoClickAndNoGapAtTheSeam) {
    for (auto sound : {FXSound::Default_BGM, FXSound::ResultBGM, FXSound::BonusTime_Start, FXSound::UFOAppear}) {
        const auto wave = Load(*FXSoundPath(sound)).Mono();
        const auto& s = wave.samples;
        // The jump from the last sample back to the first is judged by the steepest step near
        // either end, so a loud loop may jump further than a quiet one.
        float steepest = 0;
        for (std::size_t i = 1; i < 200; ++i)
            steepest = std::max({steepest, std::abs(s[i] - s[i - 1]), std::abs(s.rbegin()[i] - s.rbegin()[i - 1])});
        EXPECT_LE(std::abs(s.front() - s.back()), steepest * 1.5f) << FXSoundName(sound);
        // A loop that faded out would leave a gap before it starts again.
        EXPECT_GT(Loudest(wave, s.size() - Frames(0.05), Frames(0.05)), wave.Peak() * 0.03f) << FXSoundName(sound);
    }
}

TEST(Recipes, AMistakeIsReportedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {{"# note\n\nsund A", "line 3: unknown word sund"},
                                                         {"sound A lenght=1", "line 1: unknown option lenght"},
                                                         {"sound A\ntone from=1x", "line 2: bad number in from=1x"},
                                                         {"tone from=1", "line 1: a layer needs a sound above it"}};
    for (const auto& [source, message] : cases) {
        std::istringstream text(source);
        EXPECT_THAT([&text] { ReadRecipes(text); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StrEq(message)));
    }
}

} // namespace
} // namespace sound
