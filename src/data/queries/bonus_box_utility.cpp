/*
 * Tracks how many boxes the player has gathered toward the current gift and which gift comes next.
 * The stored progress holds a tower id, a gift index and a box count; the configuration supplies
 * the list of gifts and the boxes each requires. GetCurrentGiftConfig joins the two, and the other
 * progress methods depend on it for whether there is a gift at all.
 */
#include "data/queries/bonus_box_utility.h"

#include <algorithm>

#include "data/state/data_manager.h"
#include "rewards/channel/yaro_static_manager.h"
#include "services/config/config_records.h"

namespace KVRTUtility {
namespace {

constexpr int kMaxGiftsInGameplay = 24;

// The nearest position that the configuration has a gift for.
int ClampGift(const TowerBonusBoxConfig& config, int index) {
    // With three gifts, index 5 becomes 2 and index -1 becomes 0. An empty list also gives 0, so
    // check for that before using the result as a position.
    return std::max(0, std::min(index, int(config.giftConfigs.size()) - 1));
}

} // namespace

const BonusBoxGiftConfig* BonusBoxUtility::GetCurrentGiftConfig() {
    const auto& config = YaroStaticManager::YaroGetTowerBonusBoxConfig();
    if (config.giftConfigs.empty()) return nullptr;
    // The stored index is clamped at each reading, as the list may be shorter than the one it was
    // saved under.
    return &config.giftConfigs[ClampGift(config, DataManager::BonusBoxInfo.CurrentGiftConfigIndex)];
}

bool BonusBoxUtility::SafeToUse() {
    return GetCurrentGiftConfig() != nullptr;
}

int BonusBoxUtility::GetMaxGiftsInGameplay() {
    return SafeToUse() ? kMaxGiftsInGameplay : 0;
}

bool BonusBoxUtility::IsBoxFull() {
    const auto* gift = GetCurrentGiftConfig();
    return gift && DataManager::BonusBoxInfo.BoxesCollected >= gift->requiredBoxes;
}

void BonusBoxUtility::AddBoxes(int count) {
    auto& progress = DataManager::BonusBoxInfo;
    if (const auto* gift = GetCurrentGiftConfig()) {
        // Boxes beyond the requirement are lost: with 10 required and 8 held, adding 5 gives 10.
        progress.SetBoxesCollected(std::min(gift->requiredBoxes, SaturatingSum(progress.BoxesCollected, count)));
    }
}

void BonusBoxUtility::FTUEFinishCurrentConfig() {
    if (const auto* gift = GetCurrentGiftConfig()) DataManager::BonusBoxInfo.SetBoxesCollected(gift->requiredBoxes);
}

void BonusBoxUtility::MoveToNextGiftConfig() {
    if (!SafeToUse()) return;
    auto& progress = DataManager::BonusBoxInfo;
    const int towerID = GetTowerID();
    // A different tower starts again at its first gift, whatever position was reached in the
    // former one.
    if (towerID != progress.CurrentTowerID) return progress.MoveToNewConfig(towerID, 0);

    const auto* remote = GetCurrentTowerConfig();
    const auto& config = remote ? *remote : YaroStaticManager::YaroGetTowerBonusBoxConfig();
    // At the last of three gifts, 2 + 1 is clamped back to 2.
    progress.MoveToNewConfig(towerID, ClampGift(config, SaturatingSum(progress.CurrentGiftConfigIndex, 1)));
}

int BonusBoxUtility::GetTowerID() {
    const auto* remote = ConfigUtility::Get<BonusBoxConfig>();
    // Towers past the configured count share one id: with a count of 5, towers 6 and 7 both give
    // 5, so going from one to the other does not restart the gifts.
    return remote ? std::min(DataManager::PlayerInfo.TowerIndex, remote->GetTowerConfigCount()) : -1;
}

const TowerBonusBoxConfig* BonusBoxUtility::GetCurrentTowerConfig() {
    const auto* remote = ConfigUtility::Get<BonusBoxConfig>();
    return remote ? remote->GetTowerConfig(GetTowerID()) : nullptr;
}

} // namespace KVRTUtility
