/*
 * Builds the play scene and registers it, together with the addresses of the pictures and
 * skeletons it needs. AddPlay makes the scene's components and canvas layers, wires them into the
 * game mode and returns them as SceneParts. BuildScenery, BuildDisplay and BuildPauseScreen then
 * hang their own nodes on those parts, so they must come after it. Among the children of the
 * canvas, order is depth: the touch to play lies lowest and the overlay on top.
 */
#include "core/assets/addressable_loader.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "gamemode/input/game_mode_input_manager.h"
#include "gamemode/input/lane_keys.h"
#include "gamemode/play/game_mode_manager.h"
#include "gamemode/scenes/in_game_scene.h"
#include "layouts/core/scene_change_layout.h"
#include "layouts/kit/kit.h"
#include "layouts/play/play_display.h"
#include "layouts/play/play_needs.h"

namespace KVRT {
namespace {

using namespace play_field;

// One letter for each lane, from the left. The key components and the caps on the screen both read
// it, so the letter shown is the key that plays. AddTouchToPlay turns it to upper case for show.
constexpr std::array<char, kLanes> kLaneKeys{'d', 'f', 'j', 'k'};

// Gives each lane a start and an end node, with the touchable key hung on the end. Just x is set
// here: LaneX puts the four lanes at -2.7, -0.9, 0.9 and 2.7, even about the middle of the screen.
void AddLanes(Node& root, GameModeManager& gameMode) {
    gameMode._noteStartPosGroup = root.AddChild("LaneStarts");
    gameMode._noteEndPosGroup = root.AddChild("LaneEnds");
    auto& keys = root.Add<LaneKeys>();
    keys._gameMode = gameMode;

    for (int lane = 0; lane < kLanes; ++lane) {
        Node& start = gameMode._noteStartPosGroup->AddChild("LaneStart");
        Node& end = gameMode._noteEndPosGroup->AddChild("LaneEnd");
        start.SetLocalPosition(Vec2(LaneX(lane), 0));
        end.SetLocalPosition(Vec2(LaneX(lane), 0));
        // The entry counts lanes from 0, while the NoteLine of the key below counts from 1: lane 0
        // goes with NoteLine(1).
        gameMode._noteLines.push_back({lane, start, end});

        Node& key = end.AddChild("Key");
        // A quarter of a tile, 0.805 units, above the lane's end.
        key.SetLocalPosition(Vec2(0, kTileHeight / 4));
        keys._keys.push_back(key.Add<LaneKey>(kLaneKeys[lane], NoteLine(lane + 1), gameMode));
    }
}

// Makes the pool manager on a node of the field, so that the notes are hidden with the field. The
// icons belong to the canvas instead, and their parent comes from the caller.
NoteObjPoolManager& AddPools(Node& field, Node& icons) {
    const auto load = [](const std::string& name) {
        return AddressableLoader::Load<Template>(NoteObjPoolManager::RESOURCES_PATH + name, AssetFolder::Prefabs,
                                                 AssetGroup::GameScene);
    };
    Node& notes = field.AddChild("Notes");
    auto& pools = notes.Add<NoteObjPoolManager>();
    // Twelve rows are under way at once, with three empty lanes in each.
    pools._missNoteCreateCount = 42;

    pools._tapNotePrefab = load("TapNote");
    pools._longNotePrefab = load("LongNote");
    pools._missNotePrefab = load("MissNote");
    pools._bonusNotePrefab = load("BonusNote");
    pools._bonusBoxNotePrefab = load("BonusBoxNote");
    pools._materialNotePrefab = load("MaterialBoxNote");
    pools._bombNotePrefab = load("BombNote");
    pools._potionNotePrefab = load("PotionNote");
    // The eight kinds of note share one parent, which is also the manager's own node.
    pools._tapNoteParent = pools._longNoteParent = pools._missNoteParent = pools._bonusNoteParent = notes;
    pools._bonusBoxNoteParent = pools._materialNoteParent = pools._bombNoteParent = pools._potionNoteParent = notes;

    pools._bonusPointPrefab = load("BonusPoint");
    pools._bonusBoxIconPrefab = load("BonusBoxIcon");
    pools._materiallBoxIconPrefab = load("MaterialBoxIcon");
    pools._bonusPointParent = pools._bonusBoxIconParent = pools._materialBoxIconParent = icons;
    return pools;
}

// The whole screen is the button. The key of each lane is shown at its foot.
Node& AddTouchToPlay(Node& canvas, GameModeManager& gameMode) {
    Node& screen = kit::Group(canvas, "TouchToPlay");
    kit::ForTutorial(screen);
    // The image shows nothing; it gives the button an area to be touched.
    screen.Add<Image>(Color::Clear());
    screen.Add<CommonButton>().onClick.Add(Bind(gameMode, &GameModeManager::OnClickGameStart));

    // Below the first tile and, in challenge mode, below the goal and the items.
    auto& sign = kit::Pill(screen, "Sign", UnderStartBand(0.5f, {0, -452}, {480, 96}), kit::kInk.WithAlpha(0.8f));
    kit::Label(sign, "Caption", "INGAME_TOUCH_TO_PLAY", kit::Fill(30, 10, 30, 10), kit::kLight.Sized(42));
    // At the sign's end, where its ripple keeps off the words.
    kit::Group(sign, "Finger", kit::At(Align::Right, {30, -62})).Add<SkeletonGraphic>("Notes/TouchHint", "Idle");

    // The lanes are measured in world units and the caps in canvas pixels, so x is multiplied:
    // lane 0 at -2.7 units gets its cap at -270 pixels from the middle.
    for (int lane = 0; lane < kLanes; ++lane) {
        const Vec2 at{LaneX(lane) * Sprite::kPixelsPerUnit, 70};
        auto& cap = kit::Picture(screen, "KeyCap", "Notes/Common/key_cap", kit::At(Align::Bottom, at));
        kit::Value(cap, "Letter", kit::Fill(0, 0, 0, 8), kit::kHeading, {char(std::toupper(kLaneKeys[lane]))});
    }
    return screen;
}

// The switch and the ready count are built hidden and handed to the game mode by reference.
void AddControls(Node& canvas, GameModeManager& gameMode) {
    gameMode._backButton = kit::RoundButton(canvas, "Back", "Kit/back", kit::Tone::Ink, UnderStartBand(0, {60, -52}),
                                            Bind(gameMode, &GameModeManager::OnClickBackButton))
                               .node;
    auto& autoPlay = kit::Hidden(kit::Switch(canvas, "AutoPlay", kit::At(Align::TopRight, {-76, -60}, {104, 56})));
    autoPlay.onValueChanged.Add(Bind(gameMode, &GameModeManager::OnClickAutoPlay));
    gameMode._autoPlayToggle = autoPlay;
    gameMode._startReadySpine =
        kit::Hidden(kit::Group(canvas, "ReadyCount", kit::At({0, 0})).Add<SkeletonGraphic>("Notes/ReadyCount"));
}

// The game mode is made before the canvas is filled, because the buttons bind to its methods as
// they are built.
SceneParts AddPlay(Node& root) {
    auto& scene = root.Add<InGameScene>();
    // Before the game mode, so that a touch meets the notes where the player last saw them.
    root.AddChild("Input").Add<GameModeInputManager>();
    auto& gameMode = root.AddChild("GameMode").Add<GameModeManager>();
    scene._gameMode = gameMode;
    // The settings stand on the game mode's own node.
    gameMode._settings = gameMode.GetNode().Add<GameModeSettingManager>();
    gameMode._potionStartRatio = 0.25f;

    Node& background = kit::Layer(root, "Background", draw_order::kSky);
    Node& field = root.AddChild("Field");
    Node& canvas = kit::Layer(root, "Canvas", draw_order::kPlayCanvas);
    gameMode._noteGroup = field;
    gameMode._mainCanvas = canvas;
    gameMode._touchToPlay = AddTouchToPlay(canvas, gameMode);
    // Made after the touch to play, so that it lies above it. The flying icons come next and pass
    // over the display.
    Node& display = kit::Group(canvas, "Display");
    gameMode._noteObjPoolManager = AddPools(field, kit::Group(canvas, "FlyingIcons"));
    AddLanes(root, gameMode);
    AddControls(canvas, gameMode);
    // Last on the canvas, so that the pause screen covers the back button and the switch as well.
    Node& overlay = kit::Group(canvas, "Overlay");
    // The scene and the game mode open their popups on the same layer.
    scene._popupParent = gameMode._popupParent = kit::Layer(root, "Popups", draw_order::kPlayPopups);
    // The order must be that of SceneParts. The last five are all nodes, so the compiler would not
    // notice two of them swapped.
    return {scene, gameMode, root, background, field, display, overlay};
}

// Has the display's digits rasterised while the screen is still covered, and not at their first use in mid-song.
class DigitWarmer : public Component {
public:
    void OnStart() override {
        for (const auto& label : GetNode().GetAllInChildren<CommonText>(Search::All)) {
            // Kept so that the label ends up with the text it began with.
            const std::string shown = label->OriginalText();
            label->RefreshFontData();
            label->SetText("+0");
            // The mesh itself is not wanted. Asking for it makes the label lay out the sample
            // text, so it must happen before the old text is put back.
            label->GetMesh();
            label->SetText(shown);
        }
    }
};

// The warmer is a component and not a call, so that it searches for labels when the scene starts,
// with the whole display in place.
void BuildInGame(Node& root) {
    const SceneParts parts = AddPlay(root);
    BuildScenery(parts);
    BuildDisplay(parts);
    BuildPauseScreen(parts);
    parts.display.Add<DigitWarmer>();
    AddSceneChange(root);
}

// The pictures and animations of the scene, its popups and the notes of every skin, which the song's loading prepares;
// the atlases that last from scene to scene among them, whose pictures need not be on the device.
std::vector<std::string> Needs() {
    std::vector<std::string> needs{AtlasAddress("Notes/Common"), AtlasAddress("PlayDisplay"), AtlasAddress("Kit"),
                                   AtlasAddress("Icons"), AtlasAddress("Sparks")};
    for (const char* skeleton :
         {"Notes/TouchHint",   "Notes/ReadyCount", "Notes/Burst",    "Notes/Wrong",        "Notes/Box",
          "Notes/Bomb",        "Notes/Potion",     "Play/String",    "Play/Rank",          "Play/Potion",
          "Play/GaugeTwinkle", "Play/ItemFrame",   "Play/ItemBadge", "Play/Banner",        "Play/AngelWing",
          "Play/TapHint",      "Result/Twinkle",   "Result/Tag",     "Result/TicketBoost", "Result/Rank",
          "Result/Fireworks"}) {
        needs.push_back(SkeletonData::AddressOf(skeleton));
    }
    return needs;
}

// The list of needs is made once, while the program's constants are initialised; BuildInGame is
// only handed over here.
const TemplateRegistration kInGame{AddressableLoader::GetScenePath("InGame"), BuildInGame, Needs()};

} // namespace
} // namespace KVRT
