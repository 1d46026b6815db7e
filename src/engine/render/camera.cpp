/*
 * Converts between window pixels and world units for the camera enabled last, or for a fixed view
 * of the canvas when none is. Cameras enter and leave a shared list as they are enabled and
 * disabled, and each conversion works from a Viewpoint made of the node's position and the half
 * height.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

constexpr float kCanvasPixelsPerUnit = 100;

std::vector<Ref<Camera>> enabledCameras;

} // namespace

Viewpoint Viewpoint::Current() {
    if (const auto camera = Camera::Main()) return camera->GetViewpoint();
    // A canvas 1280 high gives 1280 / 2 / 100 = 6.4 units.
    return {.halfHeight = Screen::CanvasSize().y / 2 / kCanvasPixelsPerUnit};
}

float Viewpoint::PixelsPerUnit() const {
    // The height alone sets the scale, so a wider window shows more world at the sides. The half
    // height must not be zero.
    return Screen::Size().y / 2 / halfHeight;
}

Vec2 Viewpoint::ScreenToWorld(Vec2 screen) const {
    return center + (screen - Screen::Size() / 2.f) / PixelsPerUnit();
}

Vec2 Viewpoint::WorldToScreen(Vec2 world) const {
    return (world - center) * PixelsPerUnit() + Screen::Size() / 2.f;
}

Rect Viewpoint::WorldRectToScreen(const Rect& world) const {
    return Rect::Between(WorldToScreen(world.Min()), WorldToScreen(world.Max()));
}

Rect Viewpoint::WorldRect() const {
    return Rect::Between(ScreenToWorld({0, 0}), ScreenToWorld(Screen::Size()));
}

Ref<Camera> Camera::Main() {
    return enabledCameras.empty() ? Ref<Camera>() : enabledCameras.back();
}

Viewpoint Camera::GetViewpoint() const {
    return {Vec2(GetNode().Position()), _halfHeight};
}

void Camera::OnEnable() {
    enabledCameras.push_back(this);
}

void Camera::OnDisable() {
    // References whose camera is gone are dropped along the way.
    std::erase_if(enabledCameras, [this](const Ref<Camera>& camera) { return !camera || camera.Get() == this; });
}

} // namespace engine
