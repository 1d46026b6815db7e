#pragma once

#include "engine/render/drawable.h"

namespace engine {

// A drawable on a canvas, in canvas pixels and hierarchy order. While enabled it takes the touches inside its node's
// rectangle, however transparent it is.
class Graphic : public Drawable {
public:
    Graphic() : Drawable(ComponentKind::Graphic) {}

    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    // How far beyond the rectangle a touch still counts.
    Edges TouchMargin() const { return _touchMargin; }
    void SetTouchMargin(Edges margin) { _touchMargin = margin; }
    Rect TouchRect() const;

    // The size it would like from a layout.
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight() const { return 0; }

    // Adds a rim of `width` around `shape`, this graphic's own mesh, to `rim`.
    virtual void BuildOutline(const Mesh& shape, Color color, float width, Mesh& rim);

protected:
    void CheckMesh() override;
    void FinishMesh(Mesh& mesh) override;

private:
    Rect _builtFor;
    Edges _touchMargin;
    bool _raycastTarget = true;
};

// Rewrites the mesh of the graphic on its node. Effects run in the order they were added.
class MeshEffect : public Component {
public:
    MeshEffect() : Component(ComponentKind::MeshEffect) {}

    virtual void ModifyMesh(Graphic& graphic, Mesh& mesh) = 0;
    // Has the mesh built again.
    void SetMeshDirty();

    void OnEnable() override { SetMeshDirty(); }
    void OnDisable() override { SetMeshDirty(); }
};

// A rim around a graphic, fading with it. A text gets a true stroke. With an offset it serves as a shadow.
class Outline : public MeshEffect {
public:
    explicit Outline(Color color = Color::Black(), float width = 2, Vec2 offset = {0, 0})
        : _color(color), _width(width), _offset(offset) {}

    Color GetColor() const { return _color; }
    void SetColor(Color color);
    float Width() const { return _width; }
    void SetWidth(float width);

    void ModifyMesh(Graphic& graphic, Mesh& mesh) override;

private:
    Color _color;
    float _width;
    Vec2 _offset;
};

} // namespace engine
