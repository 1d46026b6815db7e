/*
 * Finds how far a note is out of tune by measuring its power at many pitches around the key and
 * taking the strongest. A short, windowed stretch of the note is used, and for low keys the power
 * of some higher partials is added to that of the fundamental.
 */
#include "sound/pitch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kListenSeconds = 0.4;
// Low strings have next to no fundamental; the ear takes their pitch from the partials below this.
constexpr double kPartialsBelowHz = 250;

// Goertzel's filter.
double PowerAt(const std::vector<float>& samples, double hertz) {
    const double coefficient = 2 * std::cos(kTurn * hertz / kSampleRate);
    double last = 0;
    double beforeLast = 0;
    for (float sample : samples) {
        const double next = sample + coefficient * last - beforeLast;
        beforeLast = last;
        last = next;
    }
    return last * last + beforeLast * beforeLast - coefficient * last * beforeLast;
}

} // namespace

double CentsFromKey(const Wave& note, int key) {
    auto samples = note.samples;
    // A shorter note is padded with silence.
    samples.resize(Frames(kListenSeconds));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] *= 0.5f - 0.5f * std::cos(static_cast<float>(kTurn * i / samples.size()));

    const auto power = [&](double cents) {
        const double hertz = 440 * std::exp2((key - 69 + cents / 100) / 12);
        double sum = PowerAt(samples, hertz);
        // Key 40, at about 82.4 Hz, also counts partials 2 and 3, at 165 and 247 Hz; from 125 Hz
        // up only the fundamental counts.
        for (int partial = 2; partial * hertz < kPartialsBelowHz; ++partial) sum += PowerAt(samples, partial * hertz);
        return sum;
    };
    const auto strongest = [&](double centre, double step, int stepsEachWay) {
        std::pair<double, double> best{};
        for (int i = -stepsEachWay; i <= stepsEachWay; ++i)
            best = std::max(best, {power(centre + i * step), centre + i * step});
        return best.second;
    };
    // A coarse search covers 100 cents either way in steps of 5, then a fine one covers 3 cents
    // around its winner in steps of 1, so the result is in whole cents.
    return strongest(strongest(0, 5, 20), 1, 3);
}

} // namespace sound
