/*
 * Shifts the node once, at creation, unless the safe area is as high as the screen.
 */
#include "core/view/apply_safe_area.h"

#include "engine/render/screen.h"

namespace KVRT {

void ApplySafeArea::OnCreate() {
    constexpr Vec3 kNotchOffset{0, -37, 0};
    if (int(Screen::SafeArea().height) == Screen::Height()) return;
    GetNode().SetLocalPosition(GetNode().LocalPosition() + kNotchOffset);
}

} // namespace KVRT
