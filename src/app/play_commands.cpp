/*
 * Prints what a script can press: the buttons first, then the pending note if its time has come.
 * The closing "seen" line repeats the caller's number, so a reader can tell which request an
 * answer belongs to and that it is complete.
 */
#include "app/play_commands.h"

#include "engine/canvas/survey.h"
#include "engine/platform/debug_console.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "gamemode/play/game_mode_manager.h"

namespace KVRT {
namespace {

// Places are screen pixels from the lower left corner.
void PrintButtons() {
    for (const auto& [node, point] : PressableNodes()) {
        fmt::print("button {:.0f} {:.0f} {}\n", point.x, point.y, node->Path());
    }
}

void PrintNotes() {
    const auto song = Scenes::FindByType<GameModeManager>();
    if (!song) return;
    fmt::print("hits {}\n", song->HitNoteCount());

    const auto note = song->FirstPendingNote();
    // The hit count is already printed by now, so a note that is not yet due leaves out just its
    // own line.
    if (!note || !note->ValidInputDown() || song->CurrentTime() < note->Timing().WindowOpens()) return;
    const Vec2 foot = note->NoteGroup()->Position();
    // Half the note's height above its foot is its middle, converted from world to screen.
    const Vec2 point = Viewpoint::Current().WorldToScreen(foot + Vec2{0, note->_baseNoteHeight / 2});
    fmt::print("note {:.0f} {:.0f} {}\n", point.x, point.y, int(note->Line()));
}

void Look(int mark) {
    PrintButtons();
    PrintNotes();
    fmt::print("seen {}\n", mark);
}

} // namespace

void RegisterPlayCommands() {
    DebugConsole::Register("look", "List the buttons, and the note that is due with its lane, down to \"seen N\"",
                           &Look);
}

} // namespace KVRT
