/*
 * Finds the scale at which both content dimensions fit, then applies it to each target, rewriting
 * just those that differ since this runs every frame.
 */
#include "core/view/fit_room.h"

#include <algorithm>

namespace KVRT {

namespace {

float Fit(float content, float room) {
    // A content size of 0 sets no limit. The result is always above 0, so `Apply` can divide by
    // it.
    return content > 0 && room > 0 ? std::min(1.f, room / content) : 1.f;
}

} // namespace

float FitRoom::Scale() const {
    return ScaleIn(GetNode().Size());
}

float FitRoom::ScaleIn(Vec2 size, float contentWidth, float sideRoom, float contentHeight, float topRoom) {
    return std::min(Fit(contentWidth, size.x - 2 * sideRoom), Fit(contentHeight, size.y - topRoom));
}

void FitRoom::Apply() {
    const float scale = Scale();
    for (const auto& target : _targets) {
        if (!target) continue;
        const Ref<Node> parent = target->Parent();
        // In a parent 400 wide at scale 0.8 this adds 100: 500 wide, drawn as 400.
        const Vec2 grown = (parent ? parent->Size() : Vec2{0}) * (1 / scale - 1);
        if (target->Scale() == Vec2{scale} && target->SizeDelta() == grown) continue;
        target->SetAnchors({0, 0}, {1, 1});
        target->SetPivot({0.5f, 0});
        target->SetScale(scale);
        target->SetSizeDelta(grown);
        target->SetAnchoredPosition({0, 0});
    }
}

} // namespace KVRT
