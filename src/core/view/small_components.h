// Independent helpers that a layout puts on its nodes.
#pragma once

#include "core/view/event_delegate_list.h"
#include "engine/canvas/pointer_event.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace KVRT {

// Makes a line as wide as a text.
class UnderLineText : public Component {
public:
    void UpdateLine();
    void OnStart() override { UpdateLine(); }

    Ref<Text> _text;
    Ref<Node> _rt;
    float _heightOffset = 0; // the line's height
    float _widthOffset = 0;
};

// Lets through the touches outside the box collider on its node, whose offset counts from the node's centre.
class RayCastFilter : public Component, public IRaycastFilter {
public:
    bool IsRaycastLocationValid(Vec2 screenPosition, const Viewpoint& viewpoint) override;
};

// A camera flash, each time its node is shown; then it hides the node.
class ScreenShotEf : public Component {
public:
    void OnEnable() override;

    Ref<Image> _bg;
    float _duration = 0.2f;
    EventDelegateList _completeEvent;

private:
    void Finish();

    Tween _fade;
};

// Circles a target for half a second, shrinking and upright.
class RotateAround : public Component {
public:
    void StartRotate();
    void OnStart() override;
    void OnFrame() override;

    Ref<Node> _target;

private:
    Vec2 _pos{0};
    bool _isRotate = false;
};

// Makes a drag begin after the same distance on every screen.
class DragThreshold : public Component {
public:
    void OnCreate() override;

    float dragThresholdCM = 0.5f;
};

// Markers with no behaviour.
class MusicSpecialScrollController : public Component {};
class MusicSpecialScrollItem : public Component {};
class SpecialShopUI : public Component {};
class HighlightUtility : public Component {};

} // namespace KVRT
