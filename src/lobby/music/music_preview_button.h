#pragma once

#include <memory>
#include <vector>

#include "core/app/common_behaviour.h"
#include "core/sound/fx_sound.h"
#include "engine/canvas/image.h"
#include "engine/tween/tween.h"

namespace KVRT {

namespace UI {
class CommonButton;
}
struct GuitarJsonData;

// Plays the start of a song from its chart, with the samples that the player's taps would sound.
class MusicPreviewButton : public Component {
public:
    static constexpr float PLAY_TIME = 10;
    static constexpr float TICKS_PER_SEC = 1000;

    struct PlayNote {
        FXSound sfx;
        float playTime;
    };

    // Whatever begins a preview raises this first, so that only one is heard. The button is empty for a song's clip.
    static inline Event<Ref<MusicPreviewButton>> OnPreviewStarted;
    // Fades the lobby's music out for a preview, and back in after it.
    static void FadeMusic(bool fadeIn);
    static std::vector<PlayNote> GetPlayNoteList(const GuitarJsonData& chart, int maxTick);

    // A preview of another song ends.
    void SetMusicIndex(int index);
    void Clicked();
    void StopMusic();

    void OnCreate() override;
    void OnDisable() override { StopMusic(); }

    Ref<CommonButton> button;
    Ref<Image> image, outlineImage;
    std::shared_ptr<Sprite> playSprite, pauseSprite;

private:
    void PreviewStarted(Ref<MusicPreviewButton> starter);
    Routine PlayMusic(std::vector<PlayNote> playNoteList);
    void LoadSFX(const GuitarJsonData& chart, InstrumentType instrument);
    void UnloadSFX();

    bool isPlaying = false;
    bool isSounding = false; // with the notes muted, only the face plays
    int musicIndex = 0;
    Tween outlineTween;
    Task playRoutine;
    std::vector<FXSound> soundList;

    WIRED(button, image, outlineImage)
};

} // namespace KVRT
