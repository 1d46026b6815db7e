#pragma once

#include "gamemode/notes/guitar_note_base.h"

namespace KVRT::GameMode {

class GuitarTapNote : public GuitarNoteBase {
public:
    GuitarTapNote() : GuitarNoteBase(GuitarNoteType::Tap) {}

    // Picks one of `_noteVariousSprites` for the face.
    void SetSprite(int idx);
    // Hears of every tap that is hit. A chord sounds whole at its first tap, however late the second finger is.
    void NoteHitCallback(int index, int startTick, int endTick);

    void InputDown(Vec2 pos) override;
    void Initialize() override;
    void SetSkin(const NoteSkinGroup& skin) override;
    void SetRestart() override;
    void SetHitAction(JudgeMent judgement, bool judgeMentOut) override;

private:
    void Restore();
    void SoundOnce();
};

} // namespace KVRT::GameMode
