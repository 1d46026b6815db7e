/*
 * Turns a key into a place on the screen, by finding an enabled point with that key and projecting
 * its world position through the current viewpoint.
 */
#include "engine/input/key_touch_point.h"

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"

namespace engine {

Vec2 KeyTouchPoint::WorldPoint() const {
    return GetNode().Position();
}

std::optional<Vec2> KeyTouchPoint::ScreenPointOf(char key) {
    for (const auto& point : Scenes::FindAllByType<KeyTouchPoint>()) {
        if (point->IsEnabled() && point->Key() == key) return Viewpoint::Current().WorldToScreen(point->WorldPoint());
    }
    return {};
}

} // namespace engine
