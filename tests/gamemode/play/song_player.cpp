/*
 * Plays a song through touches, choosing them from the running song's note list. Each Step first
 * lifts the fingers whose notes are no longer held, then lands a new one on each playable note
 * that is due. Touch points are found in the world and turned into screen points just before use.
 */
#include "gamemode/play/song_player.h"

#include "engine/audio/audio_device.h"
#include "engine/canvas/event_system.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "gamemode/notes/guitar_long_note.h"

namespace test {
namespace {

using namespace KVRT;

// Aims 0.8 above the note's foot, but at least 0.05 above the view's lower edge, so a note sliding
// out can still be touched. With the edge at -5 and the foot at -6.2, -5.4 becomes -4.95.
Vec2 PointOn(const GuitarNoteBase& note) {
    const Viewpoint view = Viewpoint::Current();
    const Vec2 foot = note.NoteGroup()->Position();
    return {foot.x, std::max(foot.y + 0.8f, view.WorldRect().Min().y + 0.05f)};
}

bool IsHeld(Ref<GuitarNoteBase> note) {
    const auto hold = note.As<GuitarLongNote>();
    return hold && hold->IsHeld();
}

// The counter is shared by all players, so no two touches in a run get the same source; the first
// is 1001.
Input::Source NewFinger() {
    static Input::Source last = 1000;
    return ++last;
}

} // namespace

Ref<GameModeManager> RunningSong() {
    static Ref<GameModeManager> song;
    if (!song) song = Scenes::FindByType<GameModeManager>();
    return song;
}

bool HasSongStopped() {
    const auto song = RunningSong();
    return !song || song->EndType() != GameModeManager::GameEndType::None || song->CurrState() == GameState::State_End;
}

std::optional<Vec2> FindEmptyLane() {
    if (!RunningSong()) return {};
    const Viewpoint view = Viewpoint::Current();
    for (const auto& note : RunningSong()->UseNoteList()) {
        if (note->NoteType() != GuitarNoteType::Miss || !note->ValidInputDown()) continue;
        const Vec2 point = PointOn(*note), onScreen = view.WorldToScreen(point);
        // The collider found at the point must be this note's own, or another would take the
        // touch.
        if (BoxCollider::OverlapPoint(point) == note->_collider && view.WorldRect().Contains(point) &&
            !EventSystem::IsOverUI(onScreen)) {
            return onScreen;
        }
    }
    return {};
}

std::array<double, 4> SongHappenings() {
    const GameModeManager& song = *RunningSong();
    double states = 0;
    for (const auto& note : song.UseNoteList()) states += note->NoteStartTick() + int(note->NoteState()) + IsHeld(note);
    return {states, double(AudioDevice::As().played.size()), song.ChallengeGauge(), double(song.NoteLoopCount())};
}

SongPlayer::~SongPlayer() {
    for (const Finger& finger : _fingers) Input::Release(finger.source);
}

void SongPlayer::Step(const Press& press) {
    std::erase_if(_fingers, [](const Finger& finger) {
        if (IsHeld(finger.note)) return false;
        Input::Release(finger.source);
        return true;
    });

    const auto song = RunningSong();
    if (!song) return;
    for (const auto& note : song->UseNoteList()) {
        const bool isTrap = note->NoteType() == GuitarNoteType::Miss || note->NoteType() == GuitarNoteType::Bomb;
        if (isTrap || song->CurrentTime() < note->Timing().WindowOpens() || !note->ValidInputDown()) continue;
        // Listed even when `press` lands the touch, so the finger is still lifted here. A note
        // whose ValidInputDown still holds at the next Step gets a second finger and is counted
        // again.
        _fingers.push_back({NewFinger(), note});
        const Vec2 point = Viewpoint::Current().WorldToScreen(PointOn(*note));
        if (press) {
            press(_fingers.back().source, point, *note);
        } else {
            Input::Press(_fingers.back().source, point);
        }
        _notesPlayed += note->IsChartNote();
    }
}

bool SongPlayer::IsHolding() const {
    return std::ranges::any_of(_fingers, IsHeld, &Finger::note);
}

} // namespace test
