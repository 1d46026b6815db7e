#pragma once

#include <vector>

#include "core/namespaces.h"
#include "data/tables/reward_type.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace engine {
class Text;
}

namespace KVRT {

// One kind of goods that a box popup can list.
struct BonusRewardInfo {
    Ref<Node> obj;
    RewardType rewardType = RewardType::None;
    Ref<Text> rewardCountTxt;
};

// Hides every row and clears its count.
void HideRows(const std::vector<BonusRewardInfo>& rows);
// Shows the first row of that kind with "x{0}" of the amount; a kind without a row is left out.
void ShowRow(const std::vector<BonusRewardInfo>& rows, RewardType type, int amount);

} // namespace KVRT
