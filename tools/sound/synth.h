#pragma once

#include <filesystem>
#include <memory>

#include <fluidsynth.h>

#include "sound/tune.h"
#include "sound/wave.h"

namespace sound {

constexpr int kDrumChannel = 9;

// Plays tunes on a General MIDI sound font.
class Synth {
public:
    enum class Room { Dry, Hall };

    Synth(const std::filesystem::path& soundFont, Room room);

    // The first `seconds` of the tune in stereo, starting from silence.
    Wave Render(const Tune& tune, double seconds, double detuneCents = 0);

private:
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> _settings;
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> _synth;
};

} // namespace sound
