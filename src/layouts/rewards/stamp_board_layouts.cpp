#include "engine/skeleton/skeleton_graphic.h"
#include "layouts/rewards/mission_parts.h"
#include "rewards/missions/stamp_mission_controller.h"

namespace KVRT {
namespace {

using namespace kit;
using namespace missions_layout;

constexpr int kSlots = 10;
constexpr Vec2 kSlot{104, 124};

Ref<StampMissionItem> AddSlot(Node& board, int index, Vec2 at) {
    const auto press = Pressable(board, fmt::format("Slot{}", index + 1), At(at, kSlot));
    auto& slot = press.node.Add<StampMissionItem>();
    press.button.onClick.Add(Bind(slot, &StampMissionItem::OnClickGetReward));
    ForTutorial(press.node);
    slot._btnSpine = Highlight(press.face);
    Picture(press.face, "Plate", "Missions/slot", Fill());
    slot._rewardObj = Group(press.face, "Reward");
    slot._rewardIcon = Picture(slot._rewardObj, "Icon", "", At({0, 14}, {68, 68}));
    slot._rewardIcon->SetPreserveAspect(true);
    slot._rewardCount = Value(slot._rewardObj, "Count", BottomBand(6, 32), kBody.Sized(24).Outlined(kWhite));
    slot._rewardSprites = RewardSprites();
    slot._completeObj = Hidden(Group(press.face, "Stamped"));
    Picture(slot._completeObj, "Mark", "Missions/stamp_mark", At({0, 4}, {96, 96}));
    Node& mark = Hidden(Group(press.face, "StampMark", At({0, 4}, {140, 140})));
    slot._completeSpine = mark.Add<SkeletonGraphic>("Missions/Stamp");
    slot._completeSpine->SetRaycastTarget(false);
    return slot;
}

// A themed board: its picture and ten slots in two rows, in the order of the board's rewards. Each board's picture
// is an atlas of its own, so that the board shown holds no other on the device, nor do the mission tabs' icons.
void BuildBoard(Node& root, std::string_view picture) {
    Fill().ApplyTo(root);
    auto& theme = root.Add<StampThemaItem>();
    Picture(root, "Picture", picture, At({0, 0}, {620, 540}));
    for (int i = 0; i < kSlots; ++i) {
        const int row = i / 5, column = i % 5;
        const Vec2 at{(float(column) - 2) * 114, row == 0 ? 84.f : -96.f};
        theme._stampMissionItemList.push_back(AddSlot(root, i, at));
    }
}

const PrefabLayout kWood{"StampPrefabs/StampThema_1", [](Node& root) { BuildBoard(root, "StampBoards/Wood/board"); }};
const PrefabLayout kOcean{"StampPrefabs/StampThema_2", [](Node& root) { BuildBoard(root, "StampBoards/Ocean/board"); }};
const PrefabLayout kBlossom{"StampPrefabs/StampThema_3",
                            [](Node& root) { BuildBoard(root, "StampBoards/Blossom/board"); }};
const PrefabLayout kCandy{"StampPrefabs/StampThema_4", [](Node& root) { BuildBoard(root, "StampBoards/Candy/board"); }};

} // namespace
} // namespace KVRT
