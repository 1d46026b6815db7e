/*
 * Keeps the lobby's buttons and ticket bar in step with the player's gold and tickets. The methods
 * read the balance when called and don't watch it, so a caller has to run them again after a
 * balance or price changes. Except for the bar, they set whether the button can be pressed, and
 * its highlight, from one comparison in which an exact match is enough.
 */
#include "tower/panel/panel_buttons.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/util/sound_manager_entry_extension.h"
#include "data/queries/key_value_info_utility.h"
#include "data/queries/language_utility.h"
#include "data/state/data_manager.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/image.h"
#include "tower/model/tower_manager.h"
#include "ui/util/spine_utility.h"
#include "ui/widgets/common_button.h"
#include "ui/widgets/common_text.h"

namespace KVRT {

void PlayModeButton::UpdateUI() {
    SetActive(DataManager::PlayerInfo.CurrGameMode == _mode);
    // Modes other than ClearMode share the challenge price.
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
    // A button without a disabled label keeps its enabled label untouched.
    if (_disabledLabel) {
        _enabledLabel->SetActive(available);
        _disabledLabel->SetActive(!available);
    }
    if (_highlight) _highlight->SetActive(available);
    // The exchange runs only when the cost is covered, so a call with too few tickets doesn't use
    // up the one-time effect.
    if (available && !std::exchange(playedSound, true)) {
        SoundManagerEntryExtension::Play(FXSound::DecorationAvailable);
        SpineUtility::SetAnimation(_spine, 0, "DecorationAvailable", false);
    }
}

void CreateTowerButton::SetEnabled() {
    SetActive(true);
    const int price = TowerManager::Instance().GetNextFloorCost();
    _price->SetText(std::to_string(price));
    const bool affordable = DataManager::PlayerInfo.Gold() >= price;
    _button->SetInteractable(affordable);
    if (_highlight) _highlight->SetActive(affordable);
}

void TicketProgressBar::UpdateUI(int cost, bool towerCompleted, bool lastOnItsWay) {
    // A complete floor has no next price, so cost is ignored here.
    if (towerCompleted) {
        _text->SetText(LanguageUtility::GetDescription(lastOnItsWay ? "COMPLETED_PARTY_SOON" : "COMPLETED_PARTY"));
        _fill->SetFillAmount(1);
        _fill->SetSprite(completedSprite);
        return;
    }
    const int tickets = DataManager::PlayerInfo.Ticket();
    _text->SetText(fmt::format("{0}/{1}", tickets, cost));
    const bool covered = tickets >= cost;
    _textOutline->SetColor(covered ? completeOutlineColor : incompleteOutlineColor);
    _fill->SetSprite(covered ? completedSprite : incompletedSprite);
    // 30 tickets against 40 fill 0.75, and 50 against 40 stop at 1 while the text still reads
    // 50/40. A cost of 0 would divide by zero, so it gives an empty bar.
    _fill->SetFillAmount(cost == 0 ? 0.f : std::clamp(float(tickets) / float(cost), 0.f, 1.f));
}

} // namespace KVRT
