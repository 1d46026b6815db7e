/*
 * Widens a graphic's touch area by its margin and passes its built mesh through the enabled
 * effects on its node, each working on the result of the one before. Outline asks the graphic
 * itself for the rim, so a subclass can draw its own.
 */
#include "engine/canvas/graphic.h"

#include <cmath>
#include <numbers>

#include "engine/scene/node.h"

namespace engine {

Rect Graphic::TouchRect() const {
    const Rect rect = GetNode().LocalRect();
    return Rect::Between(rect.Min() - Vec2(_touchMargin.left, _touchMargin.bottom),
                         rect.Max() + Vec2(_touchMargin.right, _touchMargin.top));
}

void Graphic::BuildOutline(const Mesh& shape, Color color, float width, Mesh& rim) {
    constexpr int kDirections = 8;
    // Eight copies, 45 degrees apart, form the rim; at zero width a single unmoved copy is enough
    // for a shadow.
    const int copies = width > 0 ? kDirections : 1;
    for (int i = 0; i < copies; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * i / kDirections;
        rim.Append(shape);
        for (Vertex& vertex : std::span(rim.vertices).last(shape.vertices.size())) {
            vertex.position += Vec2(std::cos(angle), std::sin(angle)) * width;
            // Alphas multiply: a rim of 0.5 on a vertex of 0.5 gets 0.25.
            vertex.color = Color32::From(color.WithAlpha(color.a * vertex.color.ToColor().a));
        }
    }
}

void Graphic::CheckMesh() {
    Change(_builtFor, GetNode().LocalRect());
}

void Graphic::FinishMesh(Mesh& mesh) {
    for (Component& component : GetNode().Components()) {
        if (component.Kind() != ComponentKind::MeshEffect || !component.IsEnabled() || mesh.IsEmpty()) continue;
        static_cast<MeshEffect&>(component).ModifyMesh(*this, mesh);
    }
}

void MeshEffect::SetMeshDirty() {
    if (const auto graphic = GetComponent<Graphic>()) graphic->SetMeshDirty();
}

void Outline::SetColor(Color color) {
    _color = color;
    SetMeshDirty();
}

void Outline::SetWidth(float width) {
    _width = width;
    SetMeshDirty();
}

void Outline::ModifyMesh(Graphic& graphic, Mesh& mesh) {
    static Mesh combined;
    combined.Clear();
    graphic.BuildOutline(mesh, _color, _width, combined);
    for (Vertex& vertex : combined.vertices) vertex.position += _offset;
    // Appended after the rim, so that the graphic is drawn over it.
    combined.Append(mesh);
    combined.snapToPixels = mesh.snapToPixels;
    // Copied, not moved, so `combined` keeps its memory for the next call.
    mesh = combined;
}

} // namespace engine
