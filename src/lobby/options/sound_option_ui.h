#pragma once

#include <vector>

#include "core/app/common_behaviour.h"
#include "core/sound/fx_sound.h"

namespace engine {
class Slider;
}

namespace KVRT {

// The sound page of the options. The music is silent while it is open, so that the volumes can be tried.
class SoundOptionUI : public CommonBehaviour {
public:
    void Open();
    void Close();

    // Each lets the player hear its slider's volume.
    void NoteVolumeChange();
    void EffectVolumeChange();

    Ref<Slider> _noteVolume, _effectVolume;
    std::vector<FXSound> _fXSounds; // the phrase that tries the note volume
    std::vector<float> _waitTime;   // after each of its sounds
    InstrumentType _instrumentType = InstrumentType::CLASSIC_GUITAR;
    float _fadeTime = 0.5f;

private:
    void OnNoteVolumeChange(float value);
    void OnEffectVolumeChange(float value);
    Routine PlayPhrase();

    bool _isOpen = false;
    Task _cleanUp;

    WIRED(_noteVolume, _effectVolume)
};

} // namespace KVRT
