/*
 * Shows the current play cost and keeps both callbacks until one is chosen, hiding the window
 * before it runs that one and then dropping the pair.
 */
#include "gamemode/popups/in_game_quit_popup.h"

#include "engine/canvas/text.h"
#include "gamemode/popups/play_cost.h"

namespace KVRT {

void InGameQuitPopup::Open(Action<> quit, Action<> cancel) {
    _quit = std::move(quit);
    _cancel = std::move(cancel);
    _costText->SetText(std::to_string(CurrentPlayCost()));
    Show();
}

// Only the first answer counts.
void InGameQuitPopup::Answer(Action<> action) {
    if (!IsOpen()) return;
    Hide();
    action();
    _quit = _cancel = nullptr;
}

} // namespace KVRT
