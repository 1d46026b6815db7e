/*
 * Shows reward totals as rows of counting numbers, then fades them out together. `SetResult`
 * resets the panel through `InitRewardGroup` and turns on the rows that have a total, and
 * `CountUpTime` gives the length of the count. `FadeOut` drives `SetOpacity` by a tween kept in
 * `_fade`, which the next reset kills.
 */
#include "ui/goods/reward_panel.h"

#include <algorithm>

#include "core/app/game_manager.h"
#include "core/scene/scene_controll_manager.h"
#include "data/state/data_manager.h"
#include "engine/canvas/layout.h"
#include "ui/widgets/text_count_animation.h"

namespace KVRT {
namespace {

// Exactly four of the common kinds stand in a square.
int ColumnsFor(const GoodsTotals& totals) {
    // Zero totals are left out. Four common kinds and one beyond TicketBoost still give two
    // columns; three or five common kinds give one.
    const auto isCommon = [](const auto& total) { return total.first <= GoodsType::TicketBoost && total.second != 0; };
    return std::ranges::count_if(totals, isCommon) == 4 ? 2 : 1;
}

bool AreTicketsBoosted() {
    return GameManager::SceneCtr && GameManager::SceneCtr->CurrentScene() == SceneType::Ingame &&
           DataManager::PlayerInfo.IsVaildTicketBoost();
}

} // namespace

void RewardPanel::SetResult(const GoodsTotals& totals) {
    InitRewardGroup();
    _gridLayoutGroup->columns = ColumnsFor(totals);
    SetActive(true);
    for (const Row& row : _rows) {
        const auto total = totals.find(row.type);
        if (total == totals.end() || total->second == 0) continue;
        const bool isBoosted = row.type == GoodsType::Ticket && AreTicketsBoosted();
        row.node->SetActive(true);
        row.fade._text->SetColor(isBoosted ? _rewardTextTicketBoostColor : _rewardTextEnableColor);
        row.count->SetCount(total->second);
    }
}

float RewardPanel::CountUpTime() const {
    // The first row speaks for the others, so `_rows` must not be empty.
    return _rows.front().count->AnimationTime();
}

void RewardPanel::FadeOut(float seconds) {
    _fade = Tween::Value(1, 0, seconds, Bind(this, &RewardPanel::SetOpacity));
}

void RewardPanel::InitRewardGroup() {
    SetActive(false);
    // Killed before the opacity is restored, or a fade still running would dim the next reward.
    _fade.Kill();
    SetOpacity(1);
    for (const Row& row : _rows) {
        row.count->Initialize();
        row.node->SetActive(false);
    }
}

void RewardPanel::SetOpacity(float opacity) {
    for (const Row& row : _rows) {
        if (row.fade._bg) row.fade._bg->SetAlpha(opacity);
        row.fade._iconSprite->SetAlpha(opacity);
        row.fade._text->SetAlpha(opacity);
        // At opacity 0.5 and the default factor 0.4, this part gets 0.2.
        row.fade._spine->SetAlpha(opacity * _spineAlphaValue);
    }
}

} // namespace KVRT
