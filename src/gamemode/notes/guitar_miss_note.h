#pragma once

#include "gamemode/notes/guitar_note_base.h"

namespace KVRT::GameMode {

// The empty lane beside a note: invisible until it is touched by mistake.
class GuitarMissNote : public GuitarNoteBase {
public:
    GuitarMissNote() : GuitarNoteBase(GuitarNoteType::Miss) {}

    void StartMissNote(const NoteStartInfo& start);
    void TurnOffVisuals();

    bool ValidInputDown() const override;
    void InputDown(Vec2 pos) override;
    void Initialize() override;
    void SetSkin(const NoteSkinGroup& skin) override;
    void SetRestart() override;
    void SetHitAction(JudgeMent judgement, bool judgeMentOut) override;

    Ref<Node> _tapMissObject, _longMissObject; // up to one tile long, and longer
    Ref<Node> _noteNormalTopObj, _noteNormalCenterObj;
    float _topImageSize = 1.67f, _bottomImageSize = 1.67f;
};

} // namespace KVRT::GameMode
