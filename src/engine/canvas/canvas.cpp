/*
 * Sizes, scales and centres an outermost canvas node over what the assigned camera sees, or over
 * the current viewpoint without one.
 */
#include "engine/canvas/canvas.h"

#include "engine/render/screen.h"
#include "engine/scene/node.h"

namespace engine {

void Canvas::SetCamera(Ref<Camera> camera) {
    _camera = camera;
    FitToScreen();
}

bool Canvas::IsOutermost() const {
    for (Ref<Node> node = GetNode().Parent(); node; node = node->Parent()) {
        if (node->Has(ComponentKind::Canvas)) return false;
    }
    return true;
}

void Canvas::FitToScreen() {
    // A canvas inside another one keeps the size and place it was given.
    if (!IsOutermost()) return;
    const Viewpoint view = _camera ? _camera->GetViewpoint() : Viewpoint::Current();
    Node& node = GetNode();
    node.SetPivot({0.5f, 0.5f});
    node.SetSize(Screen::CanvasSize());
    node.SetScale(Screen::CanvasScale() / view.PixelsPerUnit());
    node.SetPosition(view.center);
}

} // namespace engine
