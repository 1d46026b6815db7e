// TODO(tower view): each floor's scenery and slots. Until then a floor is an empty room.
#include "layouts/kit/basics.h"
#include "tower/view/tower_item.h"

namespace KVRT {
namespace {

using namespace kit;

constexpr Vec2 kRoomSize{640, 420};

void BuildEmptyRoom(Node& root, Color wall) {
    root.Add<TowerItem>();
    root.SetSize(kRoomSize);
    Plate(root, "Frame", Fill(), kInk, 24);
    Plate(root, "Wall", Fill(12), wall, 14);
    Plate(root, "Boards", BottomBand(12, 72, 12), kSand, 14);
}

const PrefabLayout kCafe{"FloorPrefabs/Floor_Cafe", [](Node& root) { BuildEmptyRoom(root, kSun); }};
const PrefabLayout kGarden{"FloorPrefabs/Floor_Garden", [](Node& root) { BuildEmptyRoom(root, kMint); }};

} // namespace
} // namespace KVRT
