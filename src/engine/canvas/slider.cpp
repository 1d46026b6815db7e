/*
 * Turns a finger's place on the track into a value and shows it through the fill and handle.
 * Touches, drags and code all end in `Set`, which moves the parts before it tells the listeners.
 */
#include "engine/canvas/slider.h"

#include <cmath>

#include "engine/canvas/image.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

void AnchorAlong(Node& node, int axis, float from, float to) {
    Vec2 min = node.AnchorMin(), max = node.AnchorMax();
    min[axis] = from;
    max[axis] = to;
    node.SetAnchors(min, max);
}

} // namespace

void Slider::SetRange(float min, float max, bool wholeNumbers) {
    _min = min;
    _max = std::max(min, max);
    _wholeNumbers = wholeNumbers;
    SetValue(_value);
    // An unchanged value still moves within a new range: 5 is half of 0 to 10 but a quarter of 0
    // to 20.
    ShowValue();
}

void Slider::SetParts(Ref<Node> fill, Ref<Node> handle) {
    _fill = fill;
    _handle = handle;
    ShowValue();
}

void Slider::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(PointerEvent& event) {
    if (!AcceptsInput()) return;
    const Ref<Node> part = _handle ? _handle : _fill;
    // The parts are anchored within their parent, so the finger is measured there too.
    const Node& track = part && part->Parent() ? *part->Parent() : GetNode();
    const Rect rect = track.LocalRect();
    SetNormalizedValue(InverseLerp(rect.Min()[_axis], rect.Max()[_axis], event.PositionIn(track)[_axis]));
}

void Slider::Set(float value, bool notify) {
    // Clamping comes last, so rounding cannot leave the range: with a maximum of 2.5, 2.5 rounds
    // to 3 and returns to 2.5.
    value = std::clamp(_wholeNumbers ? std::round(value) : value, _min, _max);
    if (_value == value) return;
    _value = value;
    ShowValue();
    if (notify) onValueChanged(value);
}

void Slider::ShowValue() {
    const float fraction = NormalizedValue();
    if (_handle) AnchorAlong(*_handle, _axis, fraction, fraction);
    if (!_fill) return;
    if (const auto image = _fill->Get<Image>(); image && image->GetType() == Image::Type::Filled) {
        image->SetFillAmount(fraction);
    } else {
        AnchorAlong(*_fill, _axis, 0, fraction);
    }
}

} // namespace engine
