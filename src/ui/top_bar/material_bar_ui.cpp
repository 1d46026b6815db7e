/*
 * Redraws the row's counters from the balance, which also finishes any count still running in
 * them.
 */
#include "ui/top_bar/material_bar_ui.h"

#include "ui/top_bar/currency_counters.h"

namespace KVRT {

void MaterialBarUI::Init() {
    for (const auto& material : _materialList) material->RefreshUI();
    _goldenTicket->RefreshUI();
}

} // namespace KVRT
