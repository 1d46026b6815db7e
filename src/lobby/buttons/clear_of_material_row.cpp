/*
 * Compares the material row's visibility with the last known one late in the frame, and moves the
 * node only when it has changed.
 */
#include "lobby/buttons/clear_of_material_row.h"

#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/top_bar/material_bar_ui.h"

namespace KVRT {

void ClearOfMaterialRow::OnLateFrame() {
    const auto bar = CommonTopUIPopup::Instance();
    // A missing bar counts as a hidden row, so a lowered control steps back up.
    const bool shown = bar && bar->MaterialBarUI && bar->MaterialBarUI->GetNode().IsActive();
    if (shown == _lowered) return;
    _lowered = shown;
    Node& node = GetNode();
    const float step = shown ? -CommonTopUIPopup::kMaterialRowHeight : CommonTopUIPopup::kMaterialRowHeight;
    // The step is relative, so a position set by other code is kept.
    node.SetAnchoredPosition(node.AnchoredPosition() + Vec2{0, step});
}

} // namespace KVRT
