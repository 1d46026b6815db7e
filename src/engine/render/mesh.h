#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

enum class BlendMode : std::uint8_t { Normal, Additive };

struct Vertex {
    Vec2 position{0};
    Color32 color;
    Vec2 uv{0}; // (0, 0) is the texture's upper left corner
};

// What triangles are painted with; no texture means plain colour. Whoever made the mesh keeps the texture alive.
struct Paint {
    Texture* texture = nullptr;
    BlendMode blend = BlendMode::Normal;

    bool operator==(const Paint&) const = default;
};

// Triangles in their node's space. Clearing keeps the memory, so rebuilding one every frame allocates nothing.
class Mesh {
public:
    // The triangles from `firstIndex` up to the next section's.
    struct Section {
        Paint paint;
        int firstIndex = 0;
    };

    // New or copied, it has room for a sliced sprite, so a pooled object allocates nothing when it first shows.
    Mesh();
    Mesh(const Mesh& other) : Mesh() { *this = other; }
    Mesh& operator=(const Mesh&) = default;

    void Clear();
    bool IsEmpty() const { return indices.empty(); }
    Rect Bounds() const;

    // Sets the paint of the triangles added from now on.
    void Use(Paint paint);
    // The triangles added from now on make a section of their own, whatever their paint: a draw list leaves out what
    // opaque triangles hide only in the sections before theirs.
    void Split() { _apart = true; }
    // Room for as many sections, so that splitting in mid-animation allocates nothing.
    void ReserveSections(std::size_t count) { _sections.reserve(count); }
    int AddVertex(const Vertex& vertex);
    void AddTriangle(int a, int b, int c);
    // A convex outline, in either direction.
    void AddPolygon(std::span<const Vertex> corners);
    // `uvMin` belongs to the lower left corner.
    void AddQuad(const Rect& rect, Vec2 uvMin, Vec2 uvMax, Color32 color);
    // The whole sprite over `rect`, which `transform` then moves.
    void AddSprite(const Sprite& sprite, const Rect& rect, Color color, const Affine& transform = {},
                   BlendMode blend = BlendMode::Normal);
    // The same with an unstretched border, `borderScale` units to the sprite's pixel.
    void AddSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale,
                   BlendMode blend = BlendMode::Normal);
    void Append(const Mesh& other);

    // Calls `visit(paint, indices)` for each run of triangles with one paint.
    template <class Visit>
    void ForEachSection(Visit visit) const {
        Section current;
        const auto flush = [&](int end) {
            if (end <= current.firstIndex) return;
            visit(current.paint, std::span(indices).subspan(current.firstIndex, end - current.firstIndex));
        };
        for (const Section& next : _sections) {
            flush(next.firstIndex);
            current = next;
        }
        flush(int(indices.size()));
    }

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    // Moves the origin onto a whole screen pixel when drawn, which keeps text sharp.
    bool snapToPixels = false;

private:
    std::vector<Section> _sections;
    bool _apart = false;
};

// What is left of a triangle inside a rectangle: a convex outline, possibly empty.
class ClippedTriangle {
public:
    ClippedTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Rect& clip);
    std::span<const Vertex> Corners() const { return {_corners.data(), _count}; }

private:
    void Cut(int axis, float limit, float side);

    std::array<Vertex, 12> _corners;
    std::size_t _count = 3;
};

} // namespace engine
