/*
 * Converts the threshold to whole pixels once, at creation: 0.5 cm at 254 dpi gives 50.
 */
#include "core/view/drag_threshold.h"

#include "engine/canvas/event_system.h"
#include "engine/render/screen.h"

namespace KVRT {

void DragThreshold::OnCreate() {
    constexpr float inchToCm = 2.54f;
    EventSystem::SetDragThreshold(int(dragThresholdCM * Screen::Dpi() / inchToCm));
}

} // namespace KVRT
