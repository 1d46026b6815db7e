#pragma once

#include "core/sound/fx_sound.h"

namespace sound {

constexpr int kPianoProgram = 0;
constexpr int kGuitarProgram = 24;

// Six samples at once stay below full scale, with room for the codec's overshoot.
constexpr float kSamplePeak = 0.152f;

enum class Role { Cue, Melody, Accent, Accompaniment };

// How the samples of one velocity layer are played. The game never stops a sample, so the layers differ in how long
// they ring as well as in force: quick passages stay clear and long notes sing.
struct Touch {
    int minVelocity; // names the layer
    Role role;
    int strike;  // the sound font's velocity, which sets the tone
    float level; // a fraction of the loudest sample
    double ring; // seconds until it has died away
};

// Within a role, in rising order of ring.
constexpr Touch kTouches[] = {
    {0, Role::Cue, 60, 0.3f, 0.7},
    {81, Role::Melody, 88, 0.9f, 0.55},
    {83, Role::Melody, 88, 0.9f, 0.8},
    {85, Role::Melody, 88, 0.9f, 1.15},
    {87, Role::Melody, 88, 0.9f, 1.6},
    {89, Role::Melody, 88, 0.9f, 2.2},
    {91, Role::Melody, 88, 0.9f, 3.2},
    {101, Role::Accompaniment, 72, 0.55f, 0.55},
    {111, Role::Accompaniment, 66, 0.5f, 1.9},
    {121, Role::Accent, 108, 1, 0.6},
    {124, Role::Accent, 108, 1, 1.2},
    {127, Role::Accent, 108, 1, 2.4},
};

constexpr const Touch& TouchOf(const KVRT::SampleInfo& sample) {
    for (const auto& touch : kTouches)
        if (touch.minVelocity == sample.minVelocity) return touch;
    return kTouches[0];
}

constexpr KVRT::InstrumentType InstrumentOf(int program) {
    return program == kGuitarProgram ? KVRT::InstrumentType::CLASSIC_GUITAR : KVRT::InstrumentType::PIANO;
}

} // namespace sound
