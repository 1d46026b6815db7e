#pragma once

#include "engine/render/drawable.h"
#include "engine/skeleton/skeleton.h"

namespace engine {

// A skeleton in the world, as large there as it would be on a canvas.
class SkeletonRenderer : public WorldRenderer, public Skeleton {
public:
    using Skeleton::Skeleton;

    void OnFrame() override { AdvanceFrame(); }
    // Destroyed by one of its own events, it raises no more.
    void OnDestroy() override { State().ClearTracks(); }

protected:
    void CheckMesh() override {
        if (TakeChanges()) SetMeshDirty();
    }
    void BuildMesh(Mesh& mesh) override { Draw(mesh, GetColor(), 1 / Sprite::kPixelsPerUnit); }
};

} // namespace engine
