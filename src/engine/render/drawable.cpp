/*
 * Rebuilds the mesh and its bounds together, on demand.
 */
#include "engine/render/drawable.h"

namespace engine {

const Mesh& Drawable::GetMesh() {
    CheckMesh();
    if (_dirty) {
        // Cleared first, so a change made during the build is kept for the next call.
        _dirty = false;
        _mesh.Clear();
        BuildMesh(_mesh);
        FinishMesh(_mesh);
        _bounds = _mesh.Bounds();
    }
    return _mesh;
}

const Rect& Drawable::MeshBounds() {
    GetMesh();
    return _bounds;
}

} // namespace engine
