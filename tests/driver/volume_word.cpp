// How loud a sound was played: the options' volumes scale each sound as it starts.

#include <cmath>
#include <set>

#include "core/sound/fx_sound.h"
#include "driver/words.h"
#include "engine/audio/audio_device.h"

namespace driver {
namespace {

using namespace engine;

constexpr float kTolerance = 0.02f;

// By its name, or by the name of the file that was played.
std::string FileOfSound(const std::string& name) {
    for (const auto& played : AudioDevice::As().played) {
        if (played.name == name) return "/" + name + ".ogg";
    }
    for (int value = 0; value < int(KVRT::FXSound::EffectSoundMax); ++value) {
        const auto sound = KVRT::FXSound(value);
        const auto path = KVRT::FXSoundPath(sound);
        if (path && name == KVRT::FXSoundName(sound)) return "/" + *path + ".ogg";
    }
    Fail("there is no sound \"{}\"", name);
}

// Every start of the sound since the player last acted must be at that level; at 0 it is played unheard.
void ExpectVolume(Arguments& in) {
    const std::string name = in.Word();
    const std::string ending = FileOfSound(name);
    const float wanted = float(in.Number());
    std::vector<float> levels;
    std::set<std::string> others;
    for (const auto& played : AudioDevice::As().played) {
        if (played.address.ends_with(ending)) levels.push_back(played.options.volume);
        others.insert(played.name);
    }
    if (levels.empty()) Fail("{} was not played since the player last acted, but {}", name, fmt::join(others, ", "));
    for (const float level : levels) {
        if (std::abs(level - wanted) > kTolerance) Fail("{} was played at {:.2f}", name, level);
    }
}

const Word kExpectVolume{"expect volume", "ID LEVEL (each start since the player last acted)", ExpectVolume};

} // namespace
} // namespace driver
