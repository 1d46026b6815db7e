#pragma once

#include "engine/canvas/graphic.h"
#include "engine/skeleton/skeleton.h"

namespace engine {

// A skeleton on a canvas, with its origin on the node's pivot. The node's size only decides where it takes touches.
//
//     node.Add<SkeletonGraphic>("Lobby/Badge", "Idle");
class SkeletonGraphic : public Graphic, public Skeleton {
public:
    using Skeleton::Skeleton;

    void OnFrame() override { AdvanceFrame(); }
    // Destroyed by one of its own events, it raises no more.
    void OnDestroy() override { State().ClearTracks(); }

protected:
    void CheckMesh() override {
        if (TakeChanges()) SetMeshDirty();
    }
    void BuildMesh(Mesh& mesh) override { Draw(mesh, GetColor(), 1); }
};

} // namespace engine
