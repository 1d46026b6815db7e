/*
 * Turns margins, gaps and offsets into the anchors, pivot, position and size difference that a
 * node is set by. Each helper returns a plain `Place` with a centred pivot, and nothing touches a
 * node until `ApplyTo`.
 */
#include "layouts/kit/place.h"

namespace KVRT::kit {
namespace {

// `LeadingShare` counts y from the top while anchors count it from the bottom, hence the flip.
Vec2 Fraction(Align align) {
    const Vec2 share = LeadingShare(align);
    return {share.x, 1 - share.y};
}

// Without `right`, both margins equal `left`. Margins of 20 and 10 make the band 30 narrower than
// the parent and move its centre 5 to the right.
Place Band(float anchorY, float y, float height, float left, std::optional<float> right) {
    const float other = right.value_or(left);
    return {{0, anchorY}, {1, anchorY}, Vec2{0.5f}, {(left - other) / 2, y}, {-left - other, height}};
}

} // namespace

Place Place::Pivoted(Align about) const {
    // Moving the pivot alone would shift the rectangle, so the position makes up for it: from the
    // centre to the top of a height of 100 adds 50.
    return {anchorMin, anchorMax, Fraction(about), position + (Fraction(about) - pivot) * sizeDelta, sizeDelta};
}

void Place::ApplyTo(Node& node) const {
    node.SetAnchors(anchorMin, anchorMax);
    node.SetPivot(pivot);
    node.SetAnchoredPosition(position);
    node.SetSizeDelta(sizeDelta);
}

Place At(Vec2 offset, Vec2 size) {
    return At(Align::Center, offset, size);
}

Place At(Align from, Vec2 offset, Vec2 size) {
    return {Fraction(from), Fraction(from), Vec2{0.5f}, offset, size};
}

Place Fill(float margin) {
    return Fill(margin, margin, margin, margin);
}

Place Fill(float left, float top, float right, float bottom) {
    return {{0, 0}, {1, 1}, Vec2{0.5f}, Vec2{left - right, bottom - top} / 2.f, {-left - right, -top - bottom}};
}

Place TopBand(float gap, float height, float left, std::optional<float> right) {
    return Band(1, -gap - height / 2, height, left, right);
}

Place BottomBand(float gap, float height, float left, std::optional<float> right) {
    return Band(0, gap + height / 2, height, left, right);
}

Place MiddleBand(float y, float height, float left, std::optional<float> right) {
    return Band(0.5f, y, height, left, right);
}

} // namespace KVRT::kit
