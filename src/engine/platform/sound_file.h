#pragma once

#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine {

// Ogg or WAV, mono or stereo. Both throw for anything else.
SoundFormat ReadSoundFormat(std::string_view bytes);
// Exactly as many samples as the format says, even when the file is cut short.
std::vector<std::int16_t> DecodeSound(std::string_view bytes);

} // namespace engine
