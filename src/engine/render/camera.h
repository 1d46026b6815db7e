#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

// The part of the world that fills the screen.
struct Viewpoint {
    Vec2 center{0};
    float halfHeight = 6.4f;

    // The main camera's. Without one it looks at the origin, with 100 canvas pixels to the unit.
    static Viewpoint Current();

    float PixelsPerUnit() const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
    Rect WorldRectToScreen(const Rect& world) const;
    Rect WorldRect() const;
};

// An orthographic camera at its node's position. The one enabled last is the main one, and draws everything.
class Camera : public Component {
public:
    static Ref<Camera> Main();

    // Half the visible height, in world units.
    float OrthographicSize() const { return _halfHeight; }
    void SetOrthographicSize(float halfHeight) { _halfHeight = halfHeight; }
    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }

    Viewpoint GetViewpoint() const;
    Vec2 ScreenToWorld(Vec2 screen) const { return GetViewpoint().ScreenToWorld(screen); }
    Vec2 WorldToScreen(Vec2 world) const { return GetViewpoint().WorldToScreen(world); }

    void OnEnable() override;
    void OnDisable() override;

private:
    float _halfHeight = 6.4f;
    Color _background = Color::Black();
};

} // namespace engine
