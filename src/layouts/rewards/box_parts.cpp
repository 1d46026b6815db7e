/*
 * Makes the small rows and signs that several reward popups place on their pages, and returns the
 * nodes and texts for the popup to keep and switch.
 */
#include "layouts/rewards/box_parts.h"

#include "ui/util/reward_icons.h"

namespace KVRT::rewards_layout {

using namespace kit;

// The result follows the order of the kinds. An empty list gives an empty row.
std::vector<BonusRewardInfo> RewardChips(NodeArg parent, std::string name, Place place,
                                         std::initializer_list<RewardType> kinds) {
    Node& row = Row(parent, std::move(name), place, 14);
    std::vector<BonusRewardInfo> rows;
    for (const RewardType kind : kinds) {
        // Named by the kind's number, so a kind listed twice gives two chips with one name.
        Image& chip = Card(row, fmt::format("Reward{}", int(kind)), At({0, 0}, {120, 132}));
        Image& icon = Picture(chip, "Icon", "", At({0, 18}, {72, 72}));
        icon.SetSprite(RewardIcon(kind));
        CommonText& count = Value(chip, "Count", BottomBand(6, 36), kBody.Sized(28));
        rows.push_back({chip.GetNode(), kind, count});
    }
    return rows;
}

// All three lie on the same spot, so the caller has to leave just one showing.
AdSigns AddAdSigns(Node& face, Place place) {
    return {Picture(face, "Video", "Kit/video", place).GetNode(), Picture(face, "Vip", "Icons/crown", place).GetNode(),
            Picture(face, "VipSub", "Icons/crown", place).GetNode()};
}

} // namespace KVRT::rewards_layout
