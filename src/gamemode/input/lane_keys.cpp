/*
 * Gives a key a touch point whose height follows the notes in play, while its x stays that of its
 * node. `LaneKeys` switches the keys on or off late in each frame according to the state of the
 * game.
 */
#include "gamemode/input/lane_keys.h"

#include "core/app/game_manager.h"
#include "core/scene/scene_base.h"
#include "engine/render/camera.h"
#include "gamemode/play/game_mode_manager.h"

namespace KVRT::GameMode {
namespace {

// How far up a note the finger lands, and how much of a note must show for that.
constexpr float kAimHeight = 0.8f;
constexpr float kEdgeMargin = 0.02f;

// Nothing while the note is off the screen.
std::optional<float> AimAt(const GuitarNoteBase& note) {
    const Rect screen = Viewpoint::Current().WorldRect();
    const float bottom = note.NoteGroup()->Position().y;
    // On a screen that starts at 0, a note 3 high with its bottom at -2 may be touched from 0.02
    // to 0.98; the wanted height of -1.2 is clamped to 0.02. Leaving when `low > high` also keeps
    // `std::clamp` within its precondition.
    const float low = std::max(bottom, screen.Min().y) + kEdgeMargin;
    const float high = std::min(bottom + note.NoteHeight(), screen.Max().y) - kEdgeMargin;
    if (low > high) return {};
    return std::clamp(bottom + kAimHeight, low, high);
}

// Such a note may be aimed at whenever it is visible, without being in the next row.
bool IsPrize(const GuitarNoteBase& note) {
    return !note.IsChartNote() && note.NoteType() != GuitarNoteType::Miss && note.NoteType() != GuitarNoteType::Bomb;
}

} // namespace

LaneKey::LaneKey(char key, NoteLine line, GameModeManager& gameMode)
    : KeyTouchPoint(key), _line(line), _gameMode(gameMode) {}

Vec2 LaneKey::WorldPoint() const {
    const Vec2 rest = KeyTouchPoint::WorldPoint();
    const auto next = _gameMode->FirstPendingNote();
    if (_gameMode->CurrState() != GameState::State_Play) return rest;

    std::optional<float> lowest;
    for (const auto& note : _gameMode->UseNoteList()) {
        if (note->Line() != _line || !note->IsPending()) continue;
        const bool isNext = note->IsChartNote() && note->NoteStartTick() == next->NoteStartTick();
        const auto aim = isNext || IsPrize(*note) ? AimAt(*note) : std::nullopt;
        if (aim && (!lowest || *aim < *lowest)) lowest = aim;
    }
    if (!lowest && next) lowest = AimAt(*next);
    return {rest.x, lowest.value_or(rest.y)};
}

void LaneKeys::OnLateFrame() {
    const bool isRunning = _gameMode->EndType() == GameModeManager::GameEndType::None &&
                           _gameMode->CurrState() != GameState::State_End && !GameManager::Instance().IsPause() &&
                           !SceneBase::Current()->IsOpenPop();
    // Waiting for a retry overrides the other conditions, so the keys then work even after the
    // game has ended.
    for (const auto& key : _keys) key->SetEnabled(isRunning || _gameMode->IsWaitingForRetry());
}

} // namespace KVRT::GameMode
