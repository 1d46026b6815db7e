/*
 * Renders three kinds of layer from the words and options of a recipe line. PlayLayer writes notes
 * into a Tune for the Synth to play, while ToneLayer and NoiseLayer hand Glide a source that it
 * calls once per sample, in order. Those sources keep their phase or filter state between calls,
 * so samples cannot be skipped or computed out of turn. The resulting levels are left for the
 * caller to even out.
 */
#include "sound/layers.h"

#include <cmath>
#include <numbers>
#include <random>
#include <sstream>

namespace sound {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kHighestStableHertz = 7000; // of the noise filter

// General MIDI programs.
const std::map<std::string, int> kPrograms = {
    {"piano", 0},      {"celesta", 8},   {"glockenspiel", 9}, {"musicbox", 10},  {"vibraphone", 11}, {"marimba", 12},
    {"xylophone", 13}, {"bells", 14},    {"guitar", 24},      {"pizzicato", 45}, {"harp", 46},       {"timpani", 47},
    {"strings", 48},   {"choir", 52},    {"trumpet", 56},     {"horn", 60},      {"bassoon", 70},    {"clarinet", 71},
    {"ocarina", 79},   {"kalimba", 108}, {"woodblock", 115},  {"applause", 126},
};

// Keys of the General MIDI drum kit.
const std::map<std::string, int> kDrums = {
    {"kick", 36},  {"stick", 37},      {"snare", 38},  {"clap", 39},  {"tom", 41},      {"hat", 42},
    {"crash", 49}, {"tambourine", 54}, {"claves", 75}, {"block", 76}, {"lowblock", 77}, {"triangle", 81},
};

int Lookup(const std::map<std::string, int>& names, const std::string& name, const RecipeLine& line) {
    const auto found = names.find(name);
    if (found == names.end()) line.Fail("unknown instrument " + name);
    return found->second;
}

// "C4" is middle C; "F#5" and "Bb3" are black keys.
int KeyOf(const std::string& name, const RecipeLine& line) {
    // The position of a letter in this string is its distance from C in semitones: D is 2, F is 5
    // and B is 11.
    const auto step = std::string_view("C D EF G A B").find(name[0]);
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if (step == std::string_view::npos || name.size() != 2u + altered || !std::isdigit(name.back()))
        line.Fail("bad note " + name);
    const int accidental = !altered ? 0 : name[1] == '#' ? 1 : -1;
    // C4 gives 60, F#5 gives 78 and Bb3 gives 58.
    return 12 * (name.back() - '0' + 1) + static_cast<int>(step) + accidental;
}

// Calls `next(hertz, seconds)` for each sample of a glide, under an envelope that swells for `rise` of its length.
template <class Source>
Wave Glide(const RecipeLine& line, Source next) {
    const double from = line.Required("from");
    const double to = line.Option("to", from);
    const double rise = line.Option("rise", 0.03);
    Wave wave;
    wave.Resize(line.Required("length"));
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        const double progress = static_cast<double>(i) / wave.samples.size();
        // A rise of 0 never takes the first branch and a rise of 1 never the second, so neither
        // divides by zero. The level is squared below, which softens the start and the end.
        const double level = progress < rise ? std::sin(kPi / 2 * progress / rise) : (1 - progress) / (1 - rise);
        // Glides by ratio, so equal times cover equal intervals: from 200 to 800 passes 400
        // halfway. Both ends must be above zero.
        const double value = next(from * std::pow(to / from, progress), static_cast<double>(i) / kSampleRate);
        wave.samples[i] = static_cast<float>(value * level * level);
    }
    return wave;
}

} // namespace

Wave PlayLayer(const RecipeLine& line, Synth& synth, double seconds) {
    if (line.words.size() < 2) line.Fail("play needs an instrument and notes");
    const bool drums = line.words[0] == "drums";
    const int channel = drums ? kDrumChannel : 0;
    constexpr int reverbSend = 91;

    Tune tune;
    tune.setup = {{MIDI::ChannelCommand::ProgramChange, channel, drums ? 0 : Lookup(kPrograms, line.words[0], line)},
                  {MIDI::ChannelCommand::Controller, channel, reverbSend, 50}};
    const auto ticks = [&tune](double time) { return static_cast<int>(time / tune.Seconds(1)); };
    const double step = line.Option("step", 0.08);
    const auto velocity = static_cast<int>(line.Option("force", 90));

    for (std::size_t i = 1; i < line.words.size(); ++i) {
        // A rest still takes up its step: with a step of 0.08, "C4 - E4" starts E4 at 0.16
        // seconds.
        if (line.words[i] == "-") continue;
        const int start = ticks(step * (i - 1));
        std::istringstream chord(line.words[i]);
        // A word such as "C4+E4+G4" is a chord, whose notes share one start.
        for (std::string name; std::getline(chord, name, '+');) {
            const int key = drums ? Lookup(kDrums, name, line) : KeyOf(name, line);
            tune.notes.push_back({channel, key, velocity, start, start + ticks(line.Option("hold", 0.5))});
        }
    }
    // Rendered on until the room is quiet, or this layer would echo in the next.
    constexpr double echoSeconds = 2.5;
    auto wave = synth.Render(tune, seconds + echoSeconds).Mono();
    wave.Resize(seconds);
    return wave;
}

Wave ToneLayer(const RecipeLine& line) {
    constexpr double wobbleDepth = 0.06;
    const double wobble = line.Option("wobble", 0);
    return Glide(line, [wobble, phase = 0.0](double hertz, double time) mutable {
        // Adds up the phase instead of computing it from the time, because a changing frequency
        // would then make the wave jump. Wobble is a rate in hertz and bends the pitch by up to 6
        // percent: 1000 Hz moves between 940 and 1060.
        phase += 2 * kPi * hertz * (1 + wobbleDepth * std::sin(2 * kPi * wobble * time)) / kSampleRate;
        return std::sin(phase) + 0.15 * std::sin(2 * phase);
    });
}

Wave NoiseLayer(const RecipeLine& line) {
    constexpr double damping = 0.6;
    // The default seed gives the same noise on every build.
    std::minstd_rand random;
    // A state-variable filter.
    return Glide(line, [&random, low = 0.0, band = 0.0](double hertz, double) mutable {
        const double tuning = 2 * std::sin(kPi * std::min(hertz, kHighestStableHertz) / kSampleRate);
        low += tuning * band;
        // Uses the low value updated just above; the filter depends on that order. The random term
        // lies between -1 and 1.
        band += tuning * (2.0 * random() / random.max() - 1 - low - damping * band);
        // The band widens as its frequency rises and lets more noise through, so this evens out
        // the level along the glide.
        return band / std::sqrt(tuning);
    });
}

} // namespace sound
