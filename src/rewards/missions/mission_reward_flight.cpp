/*
 * Sends a reward's icons through the shared goods manager and frames the flight with the material
 * bar. The bar is shown first for kinds it counts, then one callback hides it and tells the
 * caller, whether the icons fly or no manager exists.
 */
#include "rewards/missions/mission_reward_flight.h"

#include "ui/goods/goods_get_manager.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/top_bar/material_bar_ui.h"

namespace KVRT {
namespace {

// The row under the top bar counts these.
bool IsOnMaterialBar(RewardType type) {
    return (type >= RewardType::Material_1 && type <= RewardType::Material_4) || type == RewardType::GolenTicket;
}

void ShowMaterialBar(bool show) {
    const auto bar = CommonTopUIPopup::Instance();
    if (!bar || !bar->MaterialBarUI) return;
    if (show) bar->MaterialBarUI->Init();
    bar->MaterialBarUI->SetActive(show);
}

} // namespace

void FlyMissionReward(RewardType type, int amount, Vec3 from, RewardType lastFlying, Action<> landed, bool onPanel) {
    const bool material = IsOnMaterialBar(type);
    // Kinds outside Gold to `lastFlying` go in as END. The cast relies on both enums sharing their
    // numbers within that range.
    const GoodsType goods = type >= RewardType::Gold && type <= lastFlying ? GoodsType(type) : GoodsType::END;
    const auto manager = GoodsGetManager::Instance();
    if (material) ShowMaterialBar(true);
    const auto arrived = [material, landed] {
        if (material) ShowMaterialBar(false);
        if (landed) landed();
    };
    if (!manager) return arrived();
    manager->SetGoodsGetAnimation(goods, from, amount, onPanel, true, onPanel);
    manager->StartGoodsGetAnimation(0, arrived);
}

} // namespace KVRT
