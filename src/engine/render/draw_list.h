#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

struct DrawCall {
    Paint paint;
    int firstIndex = 0, indexCount = 0;
};

// A frame's triangles in window pixels, y down, already cut to their masks and gathered into few calls.
// It keeps its memory from frame to frame, and is good until the game runs again.
class DrawList {
public:
    // How one mesh goes onto the screen.
    struct Placement {
        Affine toPixels;
        Rect clip; // in window pixels
        float alpha = 1;
        bool grey = false;
    };

    DrawList();

    void Begin(Color background);
    // Meshes come back to front. One joins an earlier call with its paint when it overlaps nothing drawn since.
    void Add(const Mesh& mesh, const Placement& placement);
    void End();

    Color Background() const { return _background; }
    std::span<const Vertex> Vertices() const { return _vertices; }
    // Into `Vertices`.
    std::span<const int> Indices(const DrawCall& call) const {
        return std::span(_indices).subspan(call.firstIndex, call.indexCount);
    }
    std::span<const DrawCall> Calls() const { return _calls; }

private:
    struct Box {
        float left, top, right, bottom;

        void Include(const Box& other);
        bool Overlaps(const Box& o) const {
            return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
        }
        bool Holds(const Box& o) const {
            return left <= o.left && o.right <= right && top <= o.top && o.bottom <= bottom;
        }
    };
    // One section of one mesh, chained to the next of its batch.
    struct Piece {
        Box box;
        int firstIndex, indexCount, next = -1;
    };
    struct Batch {
        Paint paint;
        Box box;
        int firstPiece, lastPiece;
    };

    void AddSection(Paint paint, std::span<const int> indices, int firstVertex, const Rect& clip);
    void AddClipped(std::span<const int> indices, int firstVertex, const Rect& clip);
    Batch* FindBatch(Paint paint, const Box& box);

    Color _background;
    std::vector<Vertex> _vertices;
    std::vector<int> _pieceIndices, _indices;
    std::vector<Piece> _pieces;
    std::vector<Batch> _batches;
    std::vector<DrawCall> _calls;
};

} // namespace engine
