/*
 * Adds a box to the unopened list and rolls its materials into the running totals in the same
 * call.
 */
#include "data/state/box_info_data.h"

#include "data/queries/reward_queries.h"
#include "data/state/saturating.h"
#include "engine/base/random.h"
#include "tower/model/tower_manager.h"

namespace KVRT::GameData {

void MaterialBoxInfoData::AddMaterialBox(int boxIndex) {
    if (std::ssize(MaterialBoxList) >= TowerManager::Instance().GetMaxMaterialBox()) return;
    MaterialBoxList.push_back(boxIndex);

    const MaterialBoxCSVData* box = MaterialBoxUtility::GetMaterialBox(boxIndex);
    // A box without a table row keeps its place in the list but adds no material.
    if (!box) return;
    const std::array totals{&MaterialValue_1, &MaterialValue_2, &MaterialValue_3, &MaterialValue_4};
    for (const int rewardIndex : box->MaterialBoxRewardList) {
        const MaterialBoxRewardCSVData* reward = MaterialBoxUtility::GetMaterialRewardData(rewardIndex);
        // Indices start at 1: 3 adds to MaterialValue_3 through totals[2], while 0 and 5 are
        // skipped.
        if (!reward || reward->MaterialIndex < 1 || reward->MaterialIndex > std::ssize(totals)) continue;
        AddTo(*totals[reward->MaterialIndex - 1], Random::Range(reward->Min, SaturatingSum(reward->Max, 1)));
    }
}

} // namespace KVRT::GameData
