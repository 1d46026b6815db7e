#pragma once

#include "engine/render/camera.h"
#include "engine/render/sorting.h"

namespace engine {

// The ground that graphics stand on; disabled, it hides them. The outermost canvas keeps its node covering the camera's
// view, at least 720 x 1280 in its own pixels.
class Canvas : public Component, public Sortable {
public:
    Canvas() : Component(ComponentKind::Canvas) {}
    // Sorts by itself even inside another canvas.
    Canvas(SortingLayer layer, int order) : Canvas() {
        SetSorting(layer, order);
        _overrideSorting = true;
    }
    explicit Canvas(SortKey key) : Canvas(key.layer, key.order) {}

    // Whether an inner canvas has its own place in the drawing order, free of the masks around it.
    bool OverridesSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrides) { _overrideSorting = overrides; }
    // Without one it follows the main camera.
    Ref<Camera> GetCamera() const { return _camera; }
    void SetCamera(Ref<Camera> camera);

    bool IsOutermost() const;
    void FitToScreen();

    void OnCreate() override { FitToScreen(); }
    void OnEnable() override { FitToScreen(); }

private:
    Ref<Camera> _camera;
    bool _overrideSorting = false;
};

// Fades everything from its node down, and can make it deaf to touches.
class CanvasGroup : public Component {
public:
    explicit CanvasGroup(float alpha = 1) : Component(ComponentKind::CanvasGroup), _alpha(alpha) {}

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    // If not, its controls still stop touches but do not answer them.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // If not, touches pass through.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

private:
    float _alpha;
    bool _interactable = true, _blocksRaycasts = true;
};

// Draws the graphics from its node down in front of everything else under its ancestor `levels` up, as if they came
// last there, and so they take touches first; a touch on them still goes up through their own parents. Words that
// stand over a neighbour drawn later stay readable.
class InFront : public Component {
public:
    explicit InFront(int levels = 1) : Component(ComponentKind::InFront), _levels(levels) {}

    int Levels() const { return _levels; }

private:
    int _levels;
};

// Cuts the graphics below its node, and their touches, to the upright box around its rectangle.
class RectMask : public Component {
public:
    RectMask() : Component(ComponentKind::Mask) {}
};

} // namespace engine
