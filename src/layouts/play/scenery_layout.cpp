/*
 * Builds what lies behind the falling notes: the theme's sky, scenery and drifting notes, and the
 * lanes of the guitar and the piano. BuildScenery is the way in; it puts both trees under the
 * background node and gives their managers to the game mode. The theme is made first, so the lanes
 * are drawn over it.
 */
#include <fmt/format.h>

#include "core/view/gradient.h"
#include "engine/assets/atlas.h"
#include "gamemode/display/in_game_thema_bg_manager.h"
#include "gamemode/display/note_line_manager.h"
#include "gamemode/play/game_mode_manager.h"
#include "layouts/play/display_parts.h"
#include "layouts/play/play_display.h"
#include "ui/effects/random_objects.h"

namespace KVRT::play_field {
namespace {

using namespace kit;

// The lane's width is in world units, while the canvas measures in pixels.
constexpr float kLanePixels = kLaneWidth * Sprite::kPixelsPerUnit;

// Made hidden, as a template. The first sprite is the picture it was made with, the second a
// sparkle, and it rocks up to 30 degrees either way.
PhaseBGNote& AddPhaseNote(Node& parent, std::string name, std::string_view sprite) {
    Image& image = Hidden(Picture(parent, std::move(name), sprite, At({0, 0}, {36, 44})));
    auto& note = image.GetNode().Add<PhaseBGNote>();
    note._image = image;
    note._sprites = {image.GetSprite(), LoadSprite("Sparks/sparkle")};
    note._moveTime = 2.5f;
    note._randomSpread = 6;

    auto& turn = image.GetNode().Add<RandomRotationObject>();
    turn._minRotationTime = 1;
    turn._maxRotationTime = 2;
    turn._minRotation = {0, 0, -30};
    turn._maxRotation = {0, 0, 30};
    note._randomRotation = turn;
    return note;
}

InGameThemaBGManager& AddTheme(Node& canvas) {
    Node& root = Group(canvas, "Theme");
    auto& theme = root.Add<InGameThemaBGManager>();
    auto& sky = Plate(root, "Sky", Fill(), kWhite).GetNode().Add<GradientImage>();
    sky.GradientType = Gradient::Type::Vertical;
    sky.EffectGradient = ColorGradient::Between(kCream, kSky);
    theme._gradient = sky;
    // Starts hidden and with no skeleton named, which is left to the manager.
    theme._bgSpine = Hidden(Group(root, "Scenery", At(Align::Top, {0, -640})).Add<SkeletonGraphic>());
    theme._bgSpine->SetRaycastTarget(false);
    theme._towerParent = Group(root, "TowerScenery");

    Node& phase = Group(root, "PhaseNotes");
    theme._phaseParent = phase;
    // Bare points. The path begins 60 units outside the left edge and ends 60 outside the right,
    // so a note enters and leaves out of sight.
    theme._phaseStart = Group(phase, "Start", At(Align::Left, {-60, 200}));
    theme._phaseControl = Group(phase, "Control", At({0, 500}));
    theme._phaseEnd = Group(phase, "End", At(Align::Right, {60, 400}));
    theme._towerNoteTemplate = AddPhaseNote(phase, "TowerNote", "Sparks/note");
    theme._starNoteTemplate = AddPhaseNote(phase, "StarNote", "Sparks/star");
    return theme;
}

Node& AddPianoLanes(Node& parent) {
    Node& set = Group(parent, "PianoLanes");
    // Lines between lanes but none at the outer edges. With 4 lanes, edges 1 to 3 give x = -1, 0
    // and 1 lane widths. Dividing by 2.f keeps the half when the count is odd.
    for (int edge = 1; edge < kLanes; ++edge) {
        const float x = (float(edge) - kLanes / 2.f) * kLanePixels;
        // Anchored from 0 to 1 in height with no size added, so it spans the parent at any screen
        // height.
        Plate(set, "Divider", {{0.5f, 0}, {0.5f, 1}, Vec2{0.5f}, {x, 0}, {2, 0}}, kWhite.WithAlpha(0.5f));
    }
    return set;
}

NoteLineManager& AddLaneSets(Node& canvas) {
    Node& root = Group(canvas, "Lanes");
    auto& lanes = root.Add<NoteLineManager>();
    Node& strings = Group(root, "GuitarLanes");
    for (int lane = 0; lane < kLanes; ++lane) {
        const Place foot = At(Align::Bottom, {LaneX(lane) * Sprite::kPixelsPerUnit, 0});
        // Pushed in lane order, so the index is the lane, although the names count from 1.
        lanes._lineSpines.push_back(Figure(strings, fmt::format("String{}", lane + 1), "Play/String", foot));
    }
    // Guitar at 0, piano at 1. Both start hidden.
    lanes._lineSets = {Hidden(strings), Hidden(AddPianoLanes(root))};
    lanes._defaultColor = kWhite.WithAlpha(0.55f);
    lanes._hitColor = Color::Hex(0xFFF0A8);
    lanes._hitDelay = 0.1f;
    lanes._hitDuration = 0.35f;
    return lanes;
}

} // namespace

void BuildScenery(const SceneParts& parts) {
    parts.gameMode._themaBGManager = AddTheme(parts.background);
    parts.gameMode._noteLineManager = AddLaneSets(parts.background);
}

} // namespace KVRT::play_field
