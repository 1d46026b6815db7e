/*
 * Looks a reward's sprite up in a fixed table by its enum value.
 */
#include "ui/util/reward_icons.h"

#include <array>

#include "engine/assets/atlas.h"

namespace KVRTUtility {

std::shared_ptr<Sprite> RewardIcon(RewardType type) {
    // In the order of `RewardType`, from `Gold` on.
    static constexpr std::array kSprites{
        "Icons/gold",         "Icons/ticket",       "Icons/ruby",         "Icons/material_1",    "Icons/material_2",
        "Icons/material_3",   "Icons/material_4",   "Icons/gold_key",     "Icons/ticket_boost",  "Icons/super_potion",
        "Icons/bomb_removal", "Icons/slowdown",     "Icons/endurance",    "Icons/golden_ticket", "Icons/bonus_box",
        "Icons/clock",        "Icons/material_box", "Icons/recipe_theme", "Icons/recipe_skin",   "Icons/piano",
        "Icons/guitar"};
    // Catches a kind added without a picture, but not two entries in the wrong order.
    static_assert(kSprites.size() == size_t(RewardType::GuitarMusic));
    // `None` is 0, so it wraps round to the largest `size_t` and fails the range check below;
    // `Gold`, 1, gets index 0.
    const size_t index = size_t(type) - 1;
    return index < kSprites.size() ? LoadSprite(kSprites[index]) : nullptr;
}

} // namespace KVRTUtility
