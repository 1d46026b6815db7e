// Pieces that the box, daily and wheel popups share.
#pragma once

#include <vector>

#include "layouts/kit/kit.h"
#include "rewards/boxes/box_reward_rows.h"

namespace KVRT::rewards_layout {

// A row of reward chips, one for each kind, all hidden until the popup shows those it holds.
std::vector<BonusRewardInfo> RewardChips(NodeArg parent, std::string name, kit::Place place,
                                         std::initializer_list<RewardType> kinds);

// The three signs of a button that plays for a video: a film for everyone, a crown for a VIP.
struct AdSigns {
    Ref<Node> ad, vip, vipSub;
};
AdSigns AddAdSigns(Node& face, kit::Place place);

} // namespace KVRT::rewards_layout
