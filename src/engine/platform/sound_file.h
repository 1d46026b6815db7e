#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine {

// Ogg or WAV, mono or stereo. Both throw for anything else.
SoundFormat ReadSoundFormat(std::string_view bytes);
// The same, by opening the decoder, which for Ogg first sets up all of its codebooks.
SoundFormat ReadSoundFormatByDecoder(std::string_view bytes);
// Exactly as many samples as the format says, even when the file is cut short.
std::vector<std::int16_t> DecodeSound(std::string_view bytes);

class SoundFile;

// Decodes a file a little at a time, as it is played. The bytes must outlive it.
class SoundStream {
public:
    explicit SoundStream(std::string_view bytes);
    ~SoundStream();

    // The samples of that frame and the next; silence past the end. Quick when the frames are asked for in order.
    const std::int16_t* At(std::int64_t frame);

private:
    std::unique_ptr<SoundFile> _file;
    std::vector<std::int16_t> _window;
    std::int64_t _first = 0;
};

} // namespace engine
