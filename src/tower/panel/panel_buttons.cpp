#include "tower/panel/panel_buttons.h"

#include <fmt/format.h>

#include "data/queries/key_value_info_utility.h"
#include "data/queries/language_utility.h"
#include "data/state/data_manager.h"
#include "engine/canvas/image.h"
#include "tower/model/tower_manager.h"
#include "ui/util/spine_utility.h"
#include "ui/widgets/common_button.h"
#include "ui/widgets/common_text.h"

namespace KVRT {

void PlayModeButton::UpdateUI() {
    SetActive(DataManager::PlayerInfo.CurrGameMode == _mode);
    const int price = KeyValueInfoUtility::GetValue<int>(_mode == GameModeType::ClearMode ? "PLAY_USE_GOLD"
                                                                                          : "CHALLENGEPLAY_USE_GOLD");
    _price->SetText(std::to_string(price));
    const bool affordable = DataManager::PlayerInfo.Gold() >= price;
    _button->SetInteractable(affordable);
    if (_highlight) _highlight->SetActive(affordable);
}

void InstallButton::UpdateUI(int cost) {
    const bool available = DataManager::PlayerInfo.Ticket() >= cost;
    _button->SetInteractable(available);
    if (_disabledLabel) {
        _enabledLabel->SetActive(available);
        _disabledLabel->SetActive(!available);
    }
    if (_highlight) _highlight->SetActive(available);
    if (available && !_wasAvailable) SpineUtility::SetAnimation(_spine, 0, "DecorationAvailable", false);
    _wasAvailable = available;
}

void CreateTowerButton::SetEnabled() {
    SetActive(true);
    const int price = TowerManager::Instance().GetNextFloorCost();
    _price->SetText(std::to_string(price));
    const bool affordable = DataManager::PlayerInfo.Gold() >= price;
    _button->SetInteractable(affordable);
    if (_highlight) _highlight->SetActive(affordable);
}

void TicketProgressBar::UpdateUI(int cost, bool towerCompleted) {
    if (towerCompleted) {
        _text->SetText(LanguageUtility::GetDescription("COMPLETED_PARTY"));
        _fill->SetFillAmount(1);
        return;
    }
    const int tickets = DataManager::PlayerInfo.Ticket();
    _text->SetText(fmt::format("{}/{}", tickets, cost));
    _fill->SetFillAmount(cost == 0 ? 0.f : float(tickets) / float(cost));
}

} // namespace KVRT
