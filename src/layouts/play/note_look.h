#pragma once

#include "engine/skeleton/skeleton_renderer.h"
#include "gamemode/notes/guitar_long_note.h"

namespace KVRT {

// The finish of the note on its node. It only watches the note, and decides nothing.
class NoteLook : public Component {
public:
    explicit NoteLook(GuitarNoteBase& note);

    void OnEnable() override;
    void OnLateFrame() override;

    // Sliced pictures that take the note's length, which keeps their corners round.
    std::vector<Ref<SpriteRenderer>> plates;
    // Shows through while a dropped note blinks.
    Ref<SpriteRenderer> alarm;
    // Plays where the note was struck, and again where a hold is completed. It stays there while the note falls on.
    Ref<SkeletonRenderer> burst;

private:
    void FitPlates();
    void Burst(float height);

    Ref<GuitarNoteBase> _note;
    // The same note when it is held, found once: asked of every note at every frame, the cast took some 3 % of a song
    // frame.
    Ref<GuitarLongNote> _hold;
    bool _wasHit = false, _wasCompleted = false;
};

} // namespace KVRT
