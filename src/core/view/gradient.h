#pragma once

#include "core/namespaces.h"
#include "engine/canvas/color_gradient.h"
#include "engine/canvas/graphic.h"

namespace KVRT {

// Shades the vertices of the graphic on its node, from left to right or from bottom to top.
class Gradient : public MeshEffect {
public:
    enum class Type { Horizontal, Vertical };
    enum class Blend { Override, Add, Multiply };

    // To be called after a field has changed.
    void RefreshGradient() { SetMeshDirty(); }
    Color BlendColor(Color vertex, Color gradient) const;

    void ModifyMesh(Graphic& graphic, Mesh& mesh) override;

    Type GradientType = Type::Horizontal;
    Blend BlendMode = Blend::Multiply;
    float Offset = 0;
    ColorGradient EffectGradient = ColorGradient::Between(Color::Black(), Color::White());

protected:
    int Axis() const { return GradientType == Type::Horizontal ? 0 : 1; }
};

// Replaces the graphic by a plain strip with an edge at every colour key, so that the keys between the ends show too.
class GradientImage : public Gradient {
public:
    void ModifyMesh(Graphic& graphic, Mesh& mesh) override;

    bool AutoCreateLine = false, _createLine = false; // kept for a developer's tool; the mesh ignores them
};

} // namespace KVRT
