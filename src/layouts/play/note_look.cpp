/*
 * Follows a note from frame to frame: fits the plates to its height, shows the alarm while it is
 * judged out, and plays the burst. Two flags let a hit and a completed hold burst once each, until
 * OnEnable clears them for the next use.
 */
#include "layouts/play/note_look.h"

#include "layouts/play/play_field.h"

namespace KVRT {

using namespace play_field;
using NoteStateType = GuitarNoteBase::NoteStateType;

NoteLook::NoteLook(GuitarNoteBase& note) : _note(note), _hold(dynamic_cast<GuitarLongNote*>(&note)) {}

void NoteLook::OnEnable() {
    _wasHit = _wasCompleted = false;
    if (burst) burst->SetActive(false);
}

void NoteLook::OnLateFrame() {
    FitPlates();
    if (alarm) alarm->SetActive(_note->NoteState() == NoteStateType::JudgeMentOut);
    if (!burst) return;

    GuitarLongNote* hold = _hold.Get();
    if (_note->NoteState() == NoteStateType::Hit && !std::exchange(_wasHit, true)) {
        // A hold bursts at its pressed tip, a tap at half its height but never above 1.61, the
        // middle of a tile.
        Burst(hold ? hold->_frontPressObject->LocalPosition().y : std::min(_note->NoteHeight(), kTileHeight) / 2);
    }
    if (hold && hold->IsCompleted() && !std::exchange(_wasCompleted, true)) {
        Burst(hold->_frontPressObject->LocalPosition().y);
    }
}

void NoteLook::FitPlates() {
    const float height = _note->NoteHeight();
    for (const auto& plate : plates) {
        plate->SetSize({kLaneWidth, height});
        plate->GetNode().SetLocalPosition(Vec2(0, height / 2));
    }
}

void NoteLook::Burst(float height) {
    burst->GetNode().SetPosition(_note->NoteGroup()->ToWorld({0, height}));
    burst->SetActive(true);
    burst->State().SetAnimation(0, "Hit", false);
}

} // namespace KVRT
