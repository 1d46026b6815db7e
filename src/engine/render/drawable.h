#pragma once

#include "engine/render/mesh.h"
#include "engine/render/sorting.h"
#include "engine/scene/component.h"

namespace engine {

// A component that shows a mesh. The mesh is kept, and built again only after a change.
class Drawable : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { Change(_color, color); }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }
    bool IsGrey() const { return _grey; }
    void SetGrey(bool grey) { _grey = grey; }

    // Something that moves by itself calls this every frame.
    void SetMeshDirty() { _dirty = true; }
    const Mesh& GetMesh();
    // Around the mesh, in the node's space.
    const Rect& MeshBounds();

protected:
    using Component::Component;

    // Fills the empty mesh in the node's space, with `GetColor` multiplied into the vertices.
    virtual void BuildMesh(Mesh& mesh) = 0;
    // Asked before each use: the place to notice an outside change and call `SetMeshDirty`.
    virtual void CheckMesh() {}
    virtual void FinishMesh(Mesh& mesh) {}

    // Sets a field that the mesh depends on.
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        _dirty = true;
    }

private:
    Mesh _mesh;
    Rect _bounds;
    Color _color;
    bool _grey = false, _dirty = true;
};

// A drawable in world units, sorted by its own layer and order. It takes no touches, and no mask cuts it.
class WorldRenderer : public Drawable, public Sortable {
public:
    WorldRenderer() : Drawable(ComponentKind::WorldRenderer) {}
};

} // namespace engine
