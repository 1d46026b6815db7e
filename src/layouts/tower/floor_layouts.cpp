// Each tower's floor: its room, its fixed decorations and the places of its six objects. A tower is a row of
// `kTowers`; its pictures and skeletons are named after its `TypeSprite`s (see docs/content.md).
#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/art_detail.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "layouts/kit/kit.h"
#include "layouts/tower/tower_parts.h"
#include "tower/view/badge_spacing.h"
#include "tower/view/build_spot.h"
#include "tower/view/tower_interior_item.h"
#include "tower/view/tower_item.h"
#include "ui/widgets/common_button.h"
#include "ui/widgets/common_text.h"

namespace KVRT {
namespace {

using namespace kit;
using Type = TowerInteriorType;

constexpr float kCeiling = 596; // above the floor's foot
constexpr float kWall = 18;     // of the room, at each side
constexpr Vec2 kHangingTouch{180, 220};
constexpr float kObjectScale = 0.85f; // of the drawings, which are made a little larger than they stand in the room

struct Look {
    Type type;
    std::string skeleton; // below "Tower/Objects/"
    bool hangs = false;   // from the ceiling, above the slot
};

struct SlotDesign {
    int order;
    Vec2 foot; // from the middle of the floor's foot
    std::vector<Look> looks;
};

struct Decoration {
    std::string skeleton; // below "Tower/"
    Vec2 foot;
    float scale = kObjectScale;
};

struct FloorDesign {
    std::string prefab, room;
    std::vector<Decoration> decorations;
    std::vector<SlotDesign> slots; // back to front
};

const std::vector<FloorDesign> kTowers = {
    {"Floor_Cafe",
     "Tower/Floor_Cafe",
     {{"Cafe_Window", {-190, 300}}, {"Cafe_Menu", {268, 20}, 0.55f}},
     {{4, {-190, 70}, {{Type::TypeA, "Cafe_Sofa_A"}, {Type::TypeB, "Cafe_Sofa_B"}}},
      {6,
       {15, 70},
       {{Type::TypeA, "Cafe_Piano_A"}, {Type::TypeB, "Cafe_Piano_B"}, {Type::SpecialTypeA, "Cafe_Piano_Special"}}},
      {3, {195, 70}, {{Type::TypeA, "Cafe_Counter_A"}, {Type::TypeB, "Cafe_Counter_B"}}},
      {2, {-80, 70}, {{Type::TypeA, "Cafe_Lamp_A", true}, {Type::TypeB, "Cafe_Lamp_B"}}},
      {1, {-80, 20}, {{Type::TypeA, "Cafe_Table_A"}, {Type::TypeB, "Cafe_Table_B"}}},
      {5, {120, 20}, {{Type::TypeA, "Cafe_Player_A"}, {Type::TypeB, "Cafe_Player_B"}}}}},
    {"Floor_Garden",
     "Tower/Floor_Garden",
     {{"Garden_Moon", {200, 330}}, {"Garden_Topiary", {-258, 20}, 0.75f}},
     {{2, {-10, 330}, {{Type::TypeA, "Garden_Lights_A"}, {Type::TypeB, "Garden_Lights_B", true}}},
      {4, {-190, 70}, {{Type::TypeA, "Garden_Seat_A"}, {Type::TypeB, "Garden_Seat_B"}}},
      {3,
       {10, 70},
       {{Type::TypeA, "Garden_Fountain_A"},
        {Type::TypeB, "Garden_Fountain_B"},
        {Type::SpecialTypeA, "Garden_Fountain_Special"}}},
      {5, {200, 70}, {{Type::TypeA, "Garden_Telescope_A"}, {Type::TypeB, "Garden_Telescope_B"}}},
      {1, {-80, 20}, {{Type::TypeA, "Garden_Flowers_A"}, {Type::TypeB, "Garden_Flowers_B"}}},
      {6, {130, 20}, {{Type::TypeA, "Garden_Harp_A"}, {Type::TypeB, "Garden_Harp_B"}}}}},
    {"Floor_School",
     "Tower/Floor_School",
     {{"School_Window", {-200, 290}}, {"School_Bust", {264, 20}, 0.6f}},
     {{2, {40, 330}, {{Type::TypeA, "School_Board_A"}, {Type::TypeB, "School_Board_B"}}},
      {4, {-195, 70}, {{Type::TypeA, "School_Shelf_A"}, {Type::TypeB, "School_Shelf_B"}}},
      {6,
       {20, 70},
       {{Type::TypeA, "School_Organ_A"},
        {Type::TypeB, "School_Organ_B"},
        {Type::SpecialTypeA, "School_Organ_Special"}}},
      {3, {200, 70}, {{Type::TypeA, "School_Cello_A"}, {Type::TypeB, "School_Cello_B"}}},
      {1, {-90, 20}, {{Type::TypeA, "School_Desk_A"}, {Type::TypeB, "School_Desk_B"}}},
      {5, {125, 20}, {{Type::TypeA, "School_Stand_A"}, {Type::TypeB, "School_Stand_B"}}}}},
    {"Floor_Jazz",
     "Tower/Floor_Jazz",
     {{"Jazz_Poster", {-200, 300}}, {"Jazz_Palm", {262, 20}, 0.6f}},
     {{2, {40, 340}, {{Type::TypeA, "Jazz_Sign_A"}, {Type::TypeB, "Jazz_Sign_B"}}},
      {4, {-170, 70}, {{Type::TypeA, "Jazz_Seat_A"}, {Type::TypeB, "Jazz_Seat_B"}}},
      {6,
       {50, 70},
       {{Type::TypeA, "Jazz_Band_A"}, {Type::TypeB, "Jazz_Band_B"}, {Type::SpecialTypeA, "Jazz_Band_Special"}}},
      {3, {205, 70}, {{Type::TypeA, "Jazz_Bar_A"}, {Type::TypeB, "Jazz_Bar_B"}}},
      {1, {-90, 20}, {{Type::TypeA, "Jazz_Table_A"}, {Type::TypeB, "Jazz_Table_B"}}},
      {5, {130, 20}, {{Type::TypeA, "Jazz_Mic_A"}, {Type::TypeB, "Jazz_Mic_B"}}}}},
    {"Floor_Pier",
     "Tower/Floor_Pier",
     {{"Pier_Lifebuoy", {-228, 300}, 0.6f}, {"Pier_Gull", {262, 20}, 0.6f}},
     {{2, {0, 400}, {{Type::TypeA, "Pier_Flags_A", true}, {Type::TypeB, "Pier_Flags_B", true}}},
      {4, {-200, 70}, {{Type::TypeA, "Pier_Ride_A"}, {Type::TypeB, "Pier_Ride_B"}}},
      {6,
       {20, 70},
       {{Type::TypeA, "Pier_Bandstand_A"},
        {Type::TypeB, "Pier_Bandstand_B"},
        {Type::SpecialTypeA, "Pier_Bandstand_Special"}}},
      {3, {205, 70}, {{Type::TypeA, "Pier_Stall_A"}, {Type::TypeB, "Pier_Stall_B"}}},
      {1, {-100, 20}, {{Type::TypeA, "Pier_Seat_A"}, {Type::TypeB, "Pier_Seat_B"}}},
      {5, {130, 20}, {{Type::TypeA, "Pier_Organ_A"}, {Type::TypeB, "Pier_Organ_B"}}}}},
    {"Floor_Chalet",
     "Tower/Floor_Chalet",
     {{"Chalet_Window", {-200, 290}}, {"Chalet_Clock", {250, 330}, 0.6f}},
     {{2, {20, 400}, {{Type::TypeA, "Chalet_Light_A", true}, {Type::TypeB, "Chalet_Light_B", true}}},
      {4, {-195, 70}, {{Type::TypeA, "Chalet_Tree_A"}, {Type::TypeB, "Chalet_Tree_B"}}},
      {3, {20, 70}, {{Type::TypeA, "Chalet_Fire_A"}, {Type::TypeB, "Chalet_Fire_B"}}},
      {1, {205, 70}, {{Type::TypeA, "Chalet_Seat_A"}, {Type::TypeB, "Chalet_Seat_B"}}},
      {6,
       {-80, 20},
       {{Type::TypeA, "Chalet_Sleigh_A"},
        {Type::TypeB, "Chalet_Sleigh_B"},
        {Type::SpecialTypeA, "Chalet_Sleigh_Special"}}},
      {5, {140, 20}, {{Type::TypeA, "Chalet_Horn_A"}, {Type::TypeB, "Chalet_Horn_B"}}}}},
};

// An object grows by this much for a moment as it is placed or changes its style.
constexpr float kPunch = 1.2f;

Place FromFoot(Vec2 foot, Vec2 size) {
    Place place = At(Align::Bottom, foot, size);
    place.pivot = {0.5f, 0};
    return place;
}

TowerInteriorSpineInfo AddLook(Node& slot, const std::string& path, Type type, Vec2 at) {
    Node& look = Group(slot, "Look_" + path.substr(path.rfind('/') + 1), At(Align::Bottom, at));
    look.SetScale(kObjectScale);
    auto& spine = look.Add<SkeletonGraphic>(path);
    look.SetActive(false);
    return {look, spine, type};
}

TowerInteriorItem& AddSlot(Node& floor, const SlotDesign& design) {
    constexpr Vec2 kTouch{180, 180};
    Node& node = Group(floor, "Slot" + std::to_string(design.order), FromFoot(design.foot, kTouch));
    node.Add<Image>(Color::Clear());
    auto& slot = node.Add<TowerInteriorItem>();
    auto& button = node.Add<UI::CommonButton>();
    button.onClick.Add(Bind(slot, &TowerInteriorItem::OnCliclEvent));
    button.onLongClick.Add(Bind(slot, &TowerInteriorItem::OnLongClickEvent));
    slot._eventButton = button;
    ForTutorial(node);
    const bool hangs = std::ranges::any_of(design.looks, &Look::hangs);
    for (const Look& look : design.looks) {
        const Vec2 at = look.hangs ? Vec2{0, kCeiling - design.foot.y} : Vec2{0, 0};
        auto info = AddLook(node, "Tower/Objects/" + look.skeleton, look.type, at);
        if (look.hangs) info.InteriorObj->SetPivot({0.5f, 1});
        slot._spineInfoList.push_back(info);
    }
    // A look that hangs from the ceiling is far above the slot's place on the floor, and is touched where it hangs.
    if (hangs) {
        Place place = At(Align::Bottom, {0, kCeiling - design.foot.y}, kHangingTouch);
        place.pivot = {0.5f, 1};
        Group(node, "HangingTouch", place).Add<Image>(Color::Clear());
    }
    slot._swapParent = Group(node, "SwapTr", At({0, 10}));
    // Under everything else the slot shows; a hanging object's place is marked under the ceiling.
    auto& spot = node.Add<BuildSpot>();
    spot.slot = slot;
    spot.mark = Picture(node, "BuildSpot", "Tower/spot",
                        At(Align::Bottom, {0, hangs ? kCeiling - design.foot.y - 90 : 0}, {150, 56}))
                    .GetNode();
    spot.mark->SetAsFirstSibling();
    TowerSlotBadges(node, slot, design.foot.x > 60);
    return slot;
}

TowerInteriorItem& AddDecoration(Node& floor, const Decoration& design, int index) {
    Node& node = Group(floor, "Decoration" + std::to_string(index), FromFoot(design.foot, {10, 10}));
    auto& slot = node.Add<TowerInteriorItem>();
    Node& look = Group(node, "Look", At(Align::Bottom, {0, 0}));
    look.SetScale(design.scale);
    auto& spine = look.Add<SkeletonGraphic>("Tower/" + design.skeleton);
    look.SetActive(false);
    slot._defaultInfo = {look, spine, Type::Default};
    return slot;
}

void BuildFloor(Node& root, const FloorDesign& design) {
    auto& floor = root.Add<TowerItem>();
    root.SetSize(kTowerFloorSize);
    root.SetPivot({0.5f, 0});
    Node& room = Group(root, "Background", At(Align::Bottom, {0, 0}));
    floor._bgSpine = room.Add<SkeletonGraphic>(design.room, "Idle");
    int index = 0;
    for (const Decoration& decoration : design.decorations) {
        floor._defaultItemList.push_back(AddDecoration(root, decoration, index++));
    }
    floor._interiorItemList.resize(design.slots.size());
    auto& spacing = root.Add<BadgeSpacing>();
    // Between the boards and the ceiling's stripe, inside the walls: where the floor's badges and visitors stand.
    spacing.room = Group(root, "Room", FromFoot({0, 0}, {kTowerFloorSize.x - 2 * kWall, kCeiling}));
    // Over the objects, under every badge.
    Node& ties = Group(root, "Ties");
    ties.Add<InFront>(1);
    for (const SlotDesign& slot : design.slots) {
        floor._interiorItemList.at(slot.order - 1) = AddSlot(root, slot);
        // The front objects' badges stand lowest: those behind rise over them.
        spacing.slots.insert(spacing.slots.begin(), floor._interiorItemList.at(slot.order - 1));
        Place line = At({0, 0}, {10, 10});
        line.pivot = {0, 0.5f};
        Image& tie = Plate(ties, "Tie" + std::to_string(slot.order), line, kMint, 5);
        tie.SetRaycastTarget(false);
        spacing.ties.insert(spacing.ties.begin(), Hidden(tie.GetNode()));
        Image& bend = Plate(ties, "Bend" + std::to_string(slot.order), line, kMint, 5);
        bend.SetRaycastTarget(false);
        spacing.bends.insert(spacing.bends.begin(), Hidden(bend.GetNode()));
    }
    Node& sign = Group(root, "CompleteSign", At(Align::Top, {0, -30}));
    floor._completeSpine = sign.Add<SkeletonGraphic>("Tower/CompleteSign");
    sign.SetActive(false);
}

} // namespace

void ShowTowerArtAt(float towerScale) {
    // The rooms' walls, soft patterns behind everything, hold three quarters of a texel a canvas pixel in every set: a
    // texel a screen pixel where the lobby draws the tower at three quarters of its size. What the atlas holds beyond
    // them are the objects and decorations, drawn smaller than their drawings.
    for (const FloorDesign& design : kTowers) {
        // "Floor_Cafe" stands in the atlas "TowerCafe".
        ArtDetail::ShowAtlasAt("Tower" + design.prefab.substr(design.prefab.find('_') + 1),
                               towerScale * kObjectScale * kPunch);
    }
}

namespace {

// Its skeletons, and through them its tower's atlas: what a floor costs to build.
std::vector<std::string> Needs(const FloorDesign& design) {
    std::vector<std::string> needs{SkeletonData::AddressOf(design.room)};
    for (const Decoration& decoration : design.decorations) {
        needs.push_back(SkeletonData::AddressOf("Tower/" + decoration.skeleton));
    }
    for (const SlotDesign& slot : design.slots) {
        for (const Look& look : slot.looks) needs.push_back(SkeletonData::AddressOf("Tower/Objects/" + look.skeleton));
    }
    needs.push_back(SkeletonData::AddressOf("Tower/CompleteSign"));
    return needs;
}

PrefabLayout FloorLayout(const FloorDesign& design) {
    return {"FloorPrefabs/" + design.prefab, [&design](Node& root) { BuildFloor(root, design); }, Needs(design)};
}

const PrefabLayout kFloors[] = {FloorLayout(kTowers[0]), FloorLayout(kTowers[1]), FloorLayout(kTowers[2]),
                                FloorLayout(kTowers[3]), FloorLayout(kTowers[4]), FloorLayout(kTowers[5])};

} // namespace
} // namespace KVRT
