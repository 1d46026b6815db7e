/*
 * Scales targets down until the content's width fits between the side margins; height plays no
 * part in the scale.
 */
#include "core/view/fit_width.h"

#include <algorithm>

namespace KVRT {

float FitWidth::Scale() const {
    const float room = GetNode().Size().x - 2 * _sideRoom;
    // Without a positive width or room the scale is 1, which keeps the division in `Apply` finite.
    return _contentWidth > 0 && room > 0 ? std::min(1.f, room / _contentWidth) : 1.f;
}

void FitWidth::Apply() {
    const float scale = Scale();
    for (const auto& target : _targets) {
        if (!target) continue;
        const Ref<Node> parent = target->Parent();
        const Vec2 grown = (parent ? parent->Size() : Vec2{0}) * (1 / scale - 1);
        // Runs every frame, so a target already in shape is left untouched.
        if (target->Scale() == Vec2{scale} && target->SizeDelta() == grown) continue;
        target->SetAnchors({0, 0}, {1, 1});
        target->SetPivot({0.5f, 0});
        target->SetScale(scale);
        target->SetSizeDelta(grown);
        target->SetAnchoredPosition({0, 0});
    }
}

} // namespace KVRT
