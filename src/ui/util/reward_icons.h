#pragma once

#include <memory>

#include "data/tables/reward_type.h"
#include "engine/render/sprite.h"

namespace KVRTUtility {

// The picture of a kind of reward; null for `None`.
std::shared_ptr<Sprite> RewardIcon(RewardType type);
inline std::shared_ptr<Sprite> RewardIcon(GoodsType type) {
    return type == GoodsType::END ? nullptr : RewardIcon(RewardType(type));
}

} // namespace KVRTUtility
