// The notes that the play adds to a chart. Letting one pass costs nothing.
#pragma once

#include "engine/skeleton/skeleton_renderer.h"
#include "gamemode/notes/guitar_note_base.h"

namespace KVRT::GameMode {

// A gold tile of bonus time.
class GuitarBonusNote : public GuitarNoteBase {
public:
    GuitarBonusNote() : GuitarNoteBase(GuitarNoteType::Bonus) {}

    void InputDown(Vec2 pos) override;
    void Initialize() override;
    void SetSkin(const NoteSkinGroup& skin) override;
    void SetRestart() override;
    void SetHitAction(JudgeMent judgement, bool judgeMentOut) override;

    // Hidden by a successful hit, and shown again on start and restart.
    Ref<Node> _frontIcon;
};

// A box that vanishes when it is caught.
class GuitarBoxNote : public GuitarNoteBase {
public:
    using GuitarNoteBase::GuitarNoteBase;

    void InputDown(Vec2 pos) override;
    void Initialize() override;
    void SetHitAction(JudgeMent judgement, bool judgeMentOut) override;

private:
    // The node that a catch hides. Initialize uses it too, so the derived class's reference must
    // be set before the note starts.
    virtual Node& Box() const = 0;
};

// Supplies the note type and the node to hide; touch and judging come from GuitarBoxNote.
class GuitarBonusBoxNote : public GuitarBoxNote {
public:
    GuitarBonusBoxNote() : GuitarBoxNote(GuitarNoteType::BonusBox) {}

    Ref<Node> _bonusBoxNote;

private:
    Node& Box() const override { return *_bonusBoxNote; }
};

// Differs from the bonus box in its reported type and its node.
class GuitarMaterialBoxNote : public GuitarBoxNote {
public:
    GuitarMaterialBoxNote() : GuitarBoxNote(GuitarNoteType::MaterialBox) {}

    Ref<Node> _materialBoxNote;

private:
    Node& Box() const override { return *_materialBoxNote; }
};

// A note that is a mistake to touch: a hit makes it explode.
class GuitarBombBoxNote : public GuitarNoteBase {
public:
    GuitarBombBoxNote() : GuitarNoteBase(GuitarNoteType::Bomb) {}

    // StartNote includes the reset, so Initialize need not be called first.
    void StartBoombNote(const NoteStartInfo& start) { StartNote(start); }

    bool ValidInputDown() const override;
    void InputDown(Vec2 pos) override;
    void Initialize() override;
    void SetRestart() override;
    void SetHitAction(JudgeMent judgement, bool judgeMentOut) override;

    // Needs animations named Idle and Explode.
    Ref<SkeletonRenderer> _bombSpine;
};

// A pickup without vibration; auto play collects it as it does a tap.
class GuitarPotionNote : public GuitarNoteBase {
public:
    GuitarPotionNote() : GuitarNoteBase(GuitarNoteType::Potion) {}

    void InputDown(Vec2 pos) override;
    void Initialize() override;
    void SetHitAction(JudgeMent judgement, bool judgeMentOut) override;

    Ref<Node> _potionNote;
    // Needs animations named Idle and Tap, neither of which is looped.
    Ref<SkeletonRenderer> _potionSpine;
};

} // namespace KVRT::GameMode
