#pragma once

#include <memory>

#include "core/namespaces.h"
#include "core/sound/fx_sound.h"

namespace engine {
class AudioClip;
}

namespace KVRT {

// The common way to play a sound. `None` plays nothing and has no clip.
class SoundManagerEntryExtension {
public:
    static void Play(FXSound id, float volume = 1, bool loop = false,
                     InstrumentType instrumentType = InstrumentType::CLASSIC_GUITAR);
    static std::shared_ptr<AudioClip> GetAudioClip(FXSound id,
                                                   InstrumentType instrumentType = InstrumentType::CLASSIC_GUITAR);
};

} // namespace KVRT
