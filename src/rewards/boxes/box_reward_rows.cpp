/*
 * Shows and clears the rows in which a box popup lists its goods.
 */
#include "rewards/boxes/box_reward_rows.h"

#include <algorithm>

#include "data/queries/language_utility.h"
#include "engine/canvas/text.h"

namespace KVRT {

// Clearing every row first matters because ShowRow only ever turns rows on.
void HideRows(const std::vector<BonusRewardInfo>& rows) {
    for (const auto& row : rows) {
        row.obj->SetActive(false);
        row.rewardCountTxt->SetText("");
    }
}

void ShowRow(const std::vector<BonusRewardInfo>& rows, RewardType type, int amount) {
    // Rows are matched by kind, so their order in the list decides only between duplicates.
    const auto row = std::ranges::find(rows, type, &BonusRewardInfo::rewardType);
    if (row == rows.end()) return;
    row->obj->SetActive(true);
    row->rewardCountTxt->SetText(LanguageUtility::GetDescriptionFormat("BOX_REWARD_COUNT", amount));
}

} // namespace KVRT
