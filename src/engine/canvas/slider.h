#pragma once

#include "engine/canvas/selectable.h"

namespace engine {

// A value set by touching or dragging along a track. A change raises `onValueChanged` whether a finger or code made it.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, BottomToTop };

    explicit Slider(Direction direction = Direction::LeftToRight) : _axis(int(direction)) {}

    float Value() const { return _value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const { return InverseLerp(_min, _max, _value); }
    void SetNormalizedValue(float fraction) { SetValue(Lerp(_min, _max, fraction)); }
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float min, float max, bool wholeNumbers = false);

    // Each moves within its parent; either may be missing. A fill with a Filled image is filled and not stretched.
    void SetParts(Ref<Node> fill, Ref<Node> handle);

    void OnPointerDown(PointerEvent& event) override;
    void OnInitializePotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
    void OnDrag(PointerEvent& event) override;

    Event<float> onValueChanged;

private:
    void Set(float value, bool notify);
    void ShowValue();

    int _axis;
    float _value = 0, _min = 0, _max = 1;
    bool _wholeNumbers = false;
    Ref<Node> _fill, _handle;
};

} // namespace engine
