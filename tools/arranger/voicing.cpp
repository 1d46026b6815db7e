#include "arranger/voicing.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "arranger/arrangement.h"
#include "sound/touch.h"

namespace arranger {
namespace {

using sound::Role;

// abc2midi gives the first beat 105, other strong beats 95 and the rest 80; !ff! lifts them to 120, 110 and 95.
constexpr int kDownbeat = 105;
constexpr int kStrongBeat = 90;

// The key's first layer in that role to ring for `seconds`, or else its longest.
std::optional<KVRT::SampleInfo> Layer(int key, Role role, double seconds) {
    std::optional<KVRT::SampleInfo> longest;
    for (int id = static_cast<int>(KVRT::FirstSampleOfKey(key));; ++id) {
        const auto sample = KVRT::GetSampleInfo(static_cast<KVRT::FXSound>(id));
        if (!sample || sample->key != key) return longest;
        const auto& touch = sound::TouchOf(*sample);
        if (touch.role != role) continue;
        if (touch.ring >= seconds) return sample;
        longest = sample;
    }
}

} // namespace

int MelodyVelocity(const sound::TuneNote& note, double seconds) {
    // A sample is half faded half way through its ring.
    const double ring = 2 * seconds + 0.2;
    auto layer = note.velocity > kDownbeat ? Layer(note.key, Role::Accent, ring) : std::nullopt;
    if (!layer) layer = Layer(note.key, Role::Melody, ring);
    // The top velocity of a layer is full volume and the one below it a little less.
    return std::max(layer->minVelocity, layer->maxVelocity - (note.velocity < kStrongBeat));
}

int AccompanimentVelocity(const sound::TuneNote& note, int together, bool tapped) {
    const double ring = note.Length() < kTile ? 0 : 1;
    const double weight = std::min(note.velocity, kDownbeat) / static_cast<double>(kDownbeat);
    const double volume = (tapped ? 1 : weight) / std::pow(together, 0.3);
    // These layers span ten velocities, each a tenth of full volume.
    const int tenths = std::clamp(static_cast<int>(std::lround(volume * 10)), 4, 10);
    return Layer(note.key, Role::Accompaniment, ring)->minVelocity - 1 + tenths;
}

} // namespace arranger
