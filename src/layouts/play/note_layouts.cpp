// The templates of the falling notes, and of the icons that fly off them.

#include "engine/assets/atlas.h"
#include "engine/skeleton/skeleton_data.h"
#include "gamemode/input/game_mode_input_manager.h"
#include "gamemode/notes/guitar_long_note.h"
#include "gamemode/notes/guitar_miss_note.h"
#include "gamemode/notes/guitar_tap_note.h"
#include "gamemode/notes/item_notes.h"
#include "layouts/kit/kit.h"
#include "layouts/play/note_look.h"
#include "layouts/play/note_skin.h"
#include "layouts/play/play_field.h"
#include "layouts/play/play_needs.h"
#include "ui/effects/sprite_animation_object.h"

namespace KVRT {
namespace {

using namespace play_field;
using Sprites = GuitarNoteBase::Sprites;

// Height of the end pictures of a strip. They are centred at half of it, 0.4, so that their lower
// edge rests on their foot.
constexpr float kCapHeight = 0.8f;
// A note's origin is the middle of its lower edge, so whatever is to sit in the middle of a tile
// goes 1.61 up.
constexpr Vec2 kTileCenter{0, kTileHeight / 2};

// The other fields keep the defaults of NoteSkin: a white accent and the common burst and sparks.
NoteSkin DefaultSkin() {
    return {.name = "Default"};
}

// What a skin's taps and holds load, for the song's loading to prepare.
std::vector<std::string> Needs(const NoteSkin& skin) {
    return {AtlasAddress("Notes/" + skin.name), SkeletonData::AddressOf(skin.burst),
            SkeletonData::AddressOf(skin.hold)};
}

// The path of a picture in the skin's own atlas: "tap_1" of a skin named Neon is
// "Notes/Neon/tap_1".
std::string PictureOf(const NoteSkin& skin, std::string_view name) {
    return fmt::format("Notes/{}/{}", skin.name, name);
}

// "<prefix>1" up to "<prefix><count>".
Sprites Frames(std::string_view prefix, int count) {
    Sprites frames;
    for (int i = 1; i <= count; ++i) frames.push_back(LoadSprite(fmt::format("{}{}", prefix, i)));
    return frames;
}

// Returns the renderer and not the node, since the notes mostly keep renderers; GetNode leads back
// to the node.
SpriteRenderer& Piece(Node& parent, std::string name, std::string_view picture, Vec2 at = {0, 0},
                      Color tint = kit::kWhite) {
    Node& node = parent.AddChild(std::move(name));
    node.SetLocalPosition(at);
    auto& piece = node.Add<SpriteRenderer>(LoadSprite(picture));
    piece.SetColor(tint);
    return piece;
}

// A long shape of three pictures, each standing on a node that the note places and stretches.
struct Strip {
    Node& root;
    SpriteRenderer &bottom, &body, &top;

    // The feet are the nodes to move and stretch; the pictures keep their offsets on them. The
    // bottom has no foot of its own, as it stands directly on the root.
    Ref<Node> BodyFoot() const { return body.GetNode().Parent(); }
    Ref<Node> TopFoot() const { return top.GetNode().Parent(); }
};

// The body's picture is centred half a tile above its foot. Stretching the foot scales that offset
// too, so at double height the centre moves from 1.61 to 3.22 and the body grows upwards only. The
// root is left at the origin of its parent, which NoteLook relies on for holds.
Strip AddStrip(Node& parent, std::string name, const std::string& picture) {
    Node& root = parent.AddChild(std::move(name));
    return {root, Piece(root, "Bottom", picture + "_bottom", {0, kCapHeight / 2}),
            Piece(root.AddChild("Body"), "Picture", picture + "_body", kTileCenter),
            Piece(root.AddChild("Top"), "Picture", picture + "_top", {0, kCapHeight / 2})};
}

// What every note has: the group that falls, and a touch target as wide as its lane.
template <class Note>
Note& AddNote(Node& root) {
    // Must run before the rest of a builder, because the looks and pictures are attached to the
    // group it stores in the note.
    auto& note = root.Add<Note>();
    note._type = ObjectInputBase::AddRemoveType::Awake_Destroy;
    note._baseNoteHeight = kTileHeight;

    Node& group = root.AddChild("Group");
    note._noteGroup = group;
    note._sortingGroup = group.Add<SortingGroup>();

    // Inside the group, so that the touch area falls with the note. Its box starts at the note's
    // lower edge and is one tile high.
    Node& target = group.AddChild("Target");
    target.SetLayer(LayerIndex(GameModeInputManager::kInputLayer));
    note._noteScalePositionGroup = target;
    note._collider = note._colliderObj = target.Add<BoxCollider>(Vec2(kLaneWidth, kTileHeight), kTileCenter);
    return note;
}

// The burst hangs on the note's node and not on the group, or it would be carried along as the
// group falls. It stays hidden until NoteLook plays it.
NoteLook& AddLook(GuitarNoteBase& note, const std::string& burst) {
    auto& look = note.GetNode().Add<NoteLook>(note);
    look.burst = kit::Hidden(note.GetNode().AddChild("Burst").Add<SkeletonRenderer>(burst));
    look.burst->SetSortingOrder(draw_order::kHitEffectSprites);
    return look;
}

// For notes that can be dropped. The alarm goes into the group before the builder adds its faces,
// and it is the first plate, so NoteLook keeps it as long as the note.
NoteLook& AddChartNoteLook(GuitarNoteBase& note, const NoteSkin& skin) {
    NoteLook& look = AddLook(note, skin.burst);
    look.alarm = kit::Hidden(Piece(*note._noteGroup, "Alarm", "Notes/Common/alarm"));
    look.plates = {look.alarm};
    return look;
}

void BuildTapNote(Node& root, const NoteSkin& skin) {
    auto& note = AddNote<GuitarTapNote>(root);
    NoteLook& look = AddChartNoteLook(note, skin);
    Node& group = *note._noteGroup;

    // The face turns to light and then to glass, while a second one above it fades away.
    note._noteVariousSprites = Frames(PictureOf(skin, "tap_"), 3);
    // The first of the three frames, "tap_1", the same picture that the face and the skin start
    // with.
    note._baseNote_NormalSprite = note._noteVariousSprites.front();
    note._baseNote_Normal = Piece(group, "Face", PictureOf(skin, "tap_1"));
    note._skinNote = Piece(group, "Skin", PictureOf(skin, "tap_1"));
    note._fadeNoteTime = 0.07f;
    note._baseNote_SuccessAniSprites = {LoadSprite(PictureOf(skin, "tap_lit")),
                                        LoadSprite(PictureOf(skin, "tap_ghost"))};
    note._baseSuccessSpritesAniDelay = {0.1f};
    note._notes = {note._baseNote_Normal, note._skinNote};
    // Added to the alarm that is already there. NoteLook then sizes all three together; assigning
    // the list instead would leave the alarm at its own size.
    look.plates.insert(look.plates.end(), note._notes.begin(), note._notes.end());

    note._baseLightEffect = Piece(group, "Light", "Notes/Common/glow_1", kTileCenter, skin.accent);
    note._baseLightEffect_SuccessAniSprites = Frames("Notes/Common/glow_", 3);
    note._baseLightEffectSpritesAniDelay.assign(3, 0.05f);
}

// A hold is three strips in one group: plain while it waits, pressed under the finger, and done
// once it is completed. The last two use the same "lit" pictures. The lists at the end say which
// parts change places.
void BuildLongNote(Node& root, const NoteSkin& skin) {
    auto& note = AddNote<GuitarLongNote>(root);
    AddChartNoteLook(note, skin);
    Node& group = *note._noteGroup;
    note._topImageSize = note._bottomImageSize = kCapHeight;
    note._frontPressTopImageSize = note._frontPressBottomImageSize = kCapHeight;

    const Strip plain = AddStrip(group, "Plain", PictureOf(skin, "hold"));
    note._baseBottom_Normal = plain.bottom;
    note._baseCenter_Normal = plain.body;
    note._baseTop_Normal = plain.top;
    // Centred on the upper edge of the bottom cap.
    note._baseStart = Piece(group, "Head", PictureOf(skin, "hold_head"), {0, kCapHeight});
    note._notes = {plain.bottom, plain.body, plain.top, note._baseStart};

    note._createCenterDotCount = 10;
    // The dots in use fall with the group, while the spare ones and the hidden pattern stay on the
    // note's root.
    note._centerDotParent = group.AddChild("Dots");
    note._baseCenterDotPoolParent = root.AddChild("SpareDots");
    note._baseCenterDot = kit::Hidden(Piece(root, "Dot", PictureOf(skin, "hold_dot")));

    const Strip pressed = AddStrip(group, "Pressed", PictureOf(skin, "lit"));
    note._pressBottom = pressed.bottom;
    note._pressCenter = pressed.body;
    note._pressTop = pressed.top;
    note._frontPressBodyObject = pressed.BodyFoot();
    // NoteLook reads the height of this foot to place its bursts, and takes it as a height in the
    // note's group. That holds because the strip's root is not moved within the group.
    note._frontPressObject = pressed.TopFoot();
    // The glow, the second head, the sparks and the ring hang on the top foot, so they follow it
    // without being placed one by one.
    Node& tip = *pressed.TopFoot();
    note._frontNoteEffectImage = Piece(tip, "Glow", "Notes/Common/glow_1", {0, 0.1f}, skin.accent);
    note._frontNoteEffectSprites = Frames("Notes/Common/glow_", 2);
    note._frontNoteEffectFrameTimes.assign(2, 0.08f);
    Piece(tip, "Head", PictureOf(skin, "hold_head"), {0, 0.1f});
    Node& sparks = tip.AddChild("Sparks");
    sparks.SetLocalPosition(Vec2(0, 0.1f));
    sparks.Add<SkeletonRenderer>(skin.hold, "Idle");
    note._frontDotEffectImage = Piece(tip, "Ring", "Notes/Common/ring_1", {0, 0.1f}, skin.accent);
    note._frontDotEffectSprites = Frames("Notes/Common/ring_", 4);
    // One time for each ring picture, 0.16 for the round of four. The two glow pictures above also
    // have one each.
    note._frontDotEffectFrameTimes.assign(4, 0.04f);

    const Strip done = AddStrip(group, "Done", PictureOf(skin, "lit"));
    note._baseBottom_Success = done.bottom;
    note._baseCenter_Success = done.body;
    note._baseTop_Success = done.top;
    note._successFadeRendererList = {done.bottom, done.body, done.top};
    note._successFadeTime = 0.3f;
    note._fadeValue = 0.3f;

    // The plain and the done strip are listed together, so that both have the note's length when
    // one replaces the other. The pressed strip has fields of its own, set above.
    note._noteTopObjectList = {plain.TopFoot(), done.TopFoot()};
    note._noteCenterObjectList = {plain.BodyFoot(), done.BodyFoot()};
    note._touchInactiveList = {note._baseStart->GetNode()};
    // Switching off the pressed root takes the glow, sparks and ring at its tip with it.
    note._successInactiveList = {plain.root, pressed.root};
    note._successActiveList = {done.root};
    note._scorePointer = group.AddChild("ScorePointer");
}

// Holds a short shape and a long one, both from the common atlas, so the same builder serves every
// skin.
void BuildMissNote(Node& root) {
    auto& note = AddNote<GuitarMissNote>(root);
    Node& shortShape = note._noteGroup->AddChild("Short");
    note._tapMissObject = shortShape;
    note._baseNote_Normal = Piece(shortShape, "Face", "Notes/Common/alarm");
    // The short face is the one plate. The long strip is left out, since the note gets its feet
    // and cap heights below and a plate would be resized whole. No alarm is added either: the face
    // already is that picture.
    AddLook(note, "Notes/Wrong").plates = {note._baseNote_Normal};

    const Strip longShape = AddStrip(*note._noteGroup, "Long", "Notes/Common/miss");
    note._longMissObject = longShape.root;
    note._noteNormalTopObj = longShape.TopFoot();
    note._noteNormalCenterObj = longShape.BodyFoot();
    note._topImageSize = note._bottomImageSize = kCapHeight;
    note._notes = {note._baseNote_Normal, longShape.bottom, longShape.body, longShape.top};
}

// Its look has no plates, so the face and the coin are not stretched to the note's height.
void BuildBonusNote(Node& root) {
    auto& note = AddNote<GuitarBonusNote>(root);
    AddLook(note, "Notes/Burst");
    note._baseNote_Normal = Piece(*note._noteGroup, "Face", "Notes/Common/bonus", kTileCenter);
    note._notes = {note._baseNote_Normal};
    note._frontIcon = Piece(*note._noteGroup, "Coin", "Icons/gold", kTileCenter).GetNode();
    note._frontIcon->SetScale(1.25f);
}

// Stands in the falling group, at the middle of the tile. The bomb and the potion name no starting
// animation; the boxes start with "Idle".
SkeletonRenderer& AddFigure(GuitarNoteBase& note, std::string_view skeleton, std::string animation = {}) {
    Node& node = note._noteGroup->AddChild("Figure");
    node.SetLocalPosition(kTileCenter);
    return node.Add<SkeletonRenderer>(skeleton, std::move(animation));
}

// Both kinds of box are one skeleton, told apart by its skin. The node is returned because the box
// notes keep that and not the renderer.
Node& AddBox(GuitarNoteBase& note, std::string_view skin) {
    AddLook(note, "Notes/Burst");
    SkeletonRenderer& box = AddFigure(note, "Notes/Box", "Idle");
    box.SetSkin(skin);
    return box.GetNode();
}

void BuildBonusBoxNote(Node& root) {
    auto& note = AddNote<GuitarBonusBoxNote>(root);
    note._bonusBoxNote = AddBox(note, "bonus");
}

void BuildMaterialBoxNote(Node& root) {
    auto& note = AddNote<GuitarMaterialBoxNote>(root);
    note._materialBoxNote = AddBox(note, "material");
}

// No look is added to the bomb or the potion, so neither has a burst from NoteLook.
void BuildBombNote(Node& root) {
    auto& note = AddNote<GuitarBombBoxNote>(root);
    note._bombSpine = AddFigure(note, "Notes/Bomb");
}

void BuildPotionNote(Node& root) {
    auto& note = AddNote<GuitarPotionNote>(root);
    note._potionSpine = AddFigure(note, "Notes/Potion");
    note._potionNote = note._potionSpine->GetNode();
}

// Sizes the template's root itself, in canvas pixels. The icons fly over the canvas, so they let
// touches through to the buttons below.
Image& AddIcon(Node& root, std::string_view picture) {
    root.SetSizeDelta({96, 96});
    auto& icon = root.Add<Image>(LoadSprite(picture));
    icon.SetRaycastTarget(false);
    return icon;
}

void BuildBonusPoint(Node& root) {
    auto& point = root.Add<SpriteAnimationObject>();
    point._baseImg = AddIcon(root, "Icons/gold");
    point._moveTime = 0.45f;
}

// Registers the default look under its full names as well, such as "InGameNote/TapNote_Default",
// beside the plain names below.
const NoteSkinLayout kDefaultSkin{DefaultSkin()};
// The needs of the default skin stand on the tap note alone. They include the sparks of the hold,
// so the long note does not repeat them.
const kit::PrefabLayout kTemplates[] = {
    {"InGameNote/TapNote", [](Node& root) { BuildTapNote(root, DefaultSkin()); }, Needs(DefaultSkin())},
    {"InGameNote/LongNote", [](Node& root) { BuildLongNote(root, DefaultSkin()); }},
    {"InGameNote/MissNote", BuildMissNote},
    {"InGameNote/BonusNote", BuildBonusNote},
    {"InGameNote/BonusBoxNote", BuildBonusBoxNote},
    {"InGameNote/MaterialBoxNote", BuildMaterialBoxNote},
    {"InGameNote/BombNote", BuildBombNote},
    {"InGameNote/PotionNote", BuildPotionNote},
    {"InGameNote/BonusPoint", BuildBonusPoint},
    {"InGameNote/BonusBoxIcon", [](Node& root) { AddIcon(root, "Icons/bonus_box"); }},
    {"InGameNote/MaterialBoxIcon", [](Node& root) { AddIcon(root, "Icons/material_box"); }},
};

} // namespace

// The array ends with the constructor, so its entries matter for what they do when made: each
// registers a template, such as "InGameNote/LongNote_Neon". The builders capture the skin by value
// because they run later, when the skin passed in may be gone.
NoteSkinLayout::NoteSkinLayout(const NoteSkin& skin) {
    [[maybe_unused]] const kit::PrefabLayout templates[] = {
        {"InGameNote/TapNote_" + skin.name, [skin](Node& root) { BuildTapNote(root, skin); }, Needs(skin)},
        {"InGameNote/LongNote_" + skin.name, [skin](Node& root) { BuildLongNote(root, skin); }},
        {"InGameNote/MissNote_" + skin.name, BuildMissNote},
    };
}

} // namespace KVRT
