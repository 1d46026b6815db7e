/*
 * Colours mesh vertices by their place along one axis. `GradientImage` first rebuilds the mesh as
 * a strip, because colours are set at vertices alone and a plain quad has none between its ends.
 */
#include "core/view/gradient.h"

namespace KVRT {

Color Gradient::BlendColor(Color vertex, Color gradient) const {
    switch (BlendMode) {
        case Blend::Add: return vertex + gradient;
        case Blend::Multiply: return vertex * gradient;
        default: return gradient;
    }
}

void Gradient::ModifyMesh(Graphic&, Mesh& mesh) {
    const Rect bounds = mesh.Bounds();
    const int axis = Axis();
    for (Vertex& vertex : mesh.vertices) {
        // The share runs from 0 to 1 across the bounds; a positive `Offset` moves the colours
        // towards the far end.
        const float share = InverseLerp(bounds.Min()[axis], bounds.Max()[axis], vertex.position[axis]);
        vertex.color = Color32::From(BlendColor(vertex.color.ToColor(), EffectGradient.Evaluate(share - Offset)));
    }
}

void GradientImage::ModifyMesh(Graphic& graphic, Mesh& mesh) {
    if (mesh.vertices.empty()) return;
    const Rect bounds = mesh.Bounds();
    const Color32 color = Color32::From(graphic.GetColor());
    const int axis = Axis();
    mesh.Clear();
    for (const auto& key : EffectGradient.colorKeys) {
        // The loop overwrites one coordinate with the key's place, leaving two points on opposite
        // sides of the strip.
        for (Vec2 corner : {Vec2{bounds.x, bounds.Max().y}, Vec2{bounds.Max().x, bounds.y}}) {
            corner[axis] = Lerp(bounds.Min()[axis], bounds.Max()[axis], key.time);
            mesh.AddVertex({.position = corner, .color = color});
        }
    }
    // Neighbouring keys share an edge: three keys make six vertices, two quads and four triangles.
    for (int i = 0; i + 3 < int(mesh.vertices.size()); i += 2) {
        mesh.AddTriangle(i, i + 1, i + 2);
        mesh.AddTriangle(i + 1, i + 3, i + 2);
    }
    // Must come last, since it colours the vertices just added.
    Gradient::ModifyMesh(graphic, mesh);
}

} // namespace KVRT
