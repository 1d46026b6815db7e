/*
 * Collects vertices, triangle indices and paint sections, and cuts single triangles to a
 * rectangle. Use opens a section at the present index count, so it has to come before the
 * triangles it paints; sprites call it themselves, while quads and polygons go into whichever
 * section is last. Shapes append their vertices and index them from the count before. Clipping
 * stands apart from the mesh: a triangle passes through four cuts, each working on the outline
 * that the one before left.
 */
#include "engine/render/mesh.h"

#include <utility>

namespace engine {

Mesh::Mesh() {
    vertices.reserve(16);
    // Nine cells of two triangles each, over the four by four vertices of AddSliced.
    indices.reserve(9 * 6);
    _sections.reserve(8);
}

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
    _sections.clear();
    _apart = false;
    snapToPixels = false;
}

Rect Mesh::Bounds() const {
    if (vertices.empty()) return {};
    Vec2 min = vertices.front().position, max = min;
    for (const Vertex& vertex : vertices) {
        min = {std::min(min.x, vertex.position.x), std::min(min.y, vertex.position.y)};
        max = {std::max(max.x, vertex.position.x), std::max(max.y, vertex.position.y)};
    }
    return Rect::Between(min, max);
}

void Mesh::Use(Paint paint) {
    // Equal paint in a row extends the last section. One that gets no triangles stays in the list,
    // and ForEachSection passes over it.
    if (_sections.empty() || _sections.back().paint != paint || _apart)
        _sections.push_back({paint, int(indices.size())});
    _apart = false;
}

int Mesh::AddVertex(const Vertex& vertex) {
    vertices.push_back(vertex);
    return int(vertices.size()) - 1;
}

void Mesh::AddTriangle(int a, int b, int c) {
    indices.insert(indices.end(), {a, b, c});
}

void Mesh::AddPolygon(std::span<const Vertex> corners) {
    const int first = int(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // A fan around the first corner: four corners give (0, 1, 2) and (0, 2, 3), fewer than three
    // give no triangle.
    for (int i = 2; i < int(corners.size()); ++i) AddTriangle(first, first + i - 1, first + i);
}

void Mesh::AddQuad(const Rect& rect, Vec2 uvMin, Vec2 uvMax, Color32 color) {
    const Vec2 min = rect.Min(), max = rect.Max();
    AddPolygon(std::array<Vertex, 4>{{{min, color, uvMin},
                                      {{min.x, max.y}, color, {uvMin.x, uvMax.y}},
                                      {max, color, uvMax},
                                      {{max.x, min.y}, color, {uvMax.x, uvMin.y}}}});
}

void Mesh::AddSprite(const Sprite& sprite, const Rect& rect, Color color, const Affine& transform, BlendMode blend) {
    Use({sprite.texture.get(), blend});
    // A picture mostly of clear pixels is drawn only where it shows: software rasterising pays for every pixel.
    const PixelRect region = sprite.region, shown = sprite.texture->Visible(region);
    Vec2 low{0}, high{1};
    // Cropped when at most three quarters show: 50 x 100 of 100 x 100 gives 20000 <= 30000. The
    // products are 64-bit so that large regions do not overflow.
    if (4 * std::int64_t(shown.width) * shown.height <= 3 * std::int64_t(region.width) * region.height) {
        const Vec2 size(region.width, region.height);
        // Texture rows run downwards and fractions upwards: rows 10 to 50 of 100 become 0.5 to
        // 0.9. The same fractions place the quad and its uvs, so cropping does not shift the
        // picture.
        low = {float(shown.x - region.x) / size.x, 1 - float(shown.y + shown.height - region.y) / size.y};
        high = {float(shown.x + shown.width - region.x) / size.x, 1 - float(shown.y - region.y) / size.y};
    }
    const Vec2 from = rect.Min(), across = rect.Max() - rect.Min();
    AddQuad(Rect::Between(from + across * low, from + across * high), sprite.Uv(low), sprite.Uv(high),
            Color32::From(color));
    // Only the quad just added moves; earlier vertices stay as they are.
    for (Vertex& vertex : std::span(vertices).last(4)) vertex.position = transform.Apply(vertex.position);
}

void Mesh::AddSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale, BlendMode blend) {
    if (rect.IsEmpty()) return;
    Use({sprite.texture.get(), blend});

    // A border that does not fit shrinks on both axes, so that round corners stay round.
    const Vec2 total = sprite.border.Total();
    for (int axis : {0, 1}) {
        // With 30 units for a border of 40, a scale of 1 drops to 0.75, and the middle column is
        // left without width.
        if (total[axis] > 0) borderScale = std::min(borderScale, rect.Size()[axis] / total[axis]);
    }
    const Vec2 low{sprite.border.left, sprite.border.bottom}, high{sprite.border.right, sprite.border.top};
    const std::array<Vec2, 4> stops{rect.Min(), rect.Min() + low * borderScale, rect.Max() - high * borderScale,
                                    rect.Max()};
    const std::array<Vec2, 4> uvs{sprite.Uv({0, 0}), sprite.Uv(low / sprite.size), sprite.Uv(1.f - high / sprite.size),
                                  sprite.Uv({1, 1})};

    const int first = int(vertices.size());
    const Color32 tint = Color32::From(color);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) AddVertex({{stops[x].x, stops[y].y}, tint, {uvs[x].x, uvs[y].y}});
    }
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Cells without area get no triangles, but all 16 vertices exist, so the index
            // arithmetic below still holds.
            if (stops[x + 1].x <= stops[x].x || stops[y + 1].y <= stops[y].y) continue;
            const int corner = first + y * 4 + x;
            AddTriangle(corner, corner + 4, corner + 5);
            AddTriangle(corner, corner + 5, corner + 1);
        }
    }
}

void Mesh::Append(const Mesh& other) {
    const int first = int(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    other.ForEachSection([&](Paint paint, std::span<const int> section) {
        Use(paint);
        for (int index : section) indices.push_back(first + index);
    });
}

ClippedTriangle::ClippedTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Rect& clip)
    : _corners{a, b, c} {
    for (int axis : {0, 1}) {
        Cut(axis, clip.Min()[axis], 1);
        Cut(axis, clip.Max()[axis], -1);
    }
}

// Keeps the part on the given side of the line.
void ClippedTriangle::Cut(int axis, float limit, float side) {
    const auto depth = [&](const Vertex& vertex) { return (vertex.position[axis] - limit) * side; };
    const auto corners = Corners();
    // Corners on the line count as inside here. An outline that is already empty also returns at
    // this point.
    if (std::all_of(corners.begin(), corners.end(), [&](const Vertex& vertex) { return depth(vertex) >= 0; })) return;

    const auto old = _corners;
    const std::size_t count = std::exchange(_count, 0);
    // A step adds up to two corners, so it starts only with room for both.
    for (std::size_t i = 0; i < count && _count + 2 <= _corners.size(); ++i) {
        const Vertex &from = old[i], &to = old[(i + 1) % count];
        // A corner on the line is not kept itself; an edge to it from inside yields it as the cut
        // point. A triangle that only touches the line from outside ends up empty.
        if (depth(from) > 0) _corners[_count++] = from;
        if ((depth(from) > 0) == (depth(to) > 0)) continue;
        // Walked the same way round whichever triangle it belongs to, an edge shared by two is cut at the same point
        // in both, so that their pieces meet without a seam.
        const bool turn = std::pair(to.position.x, to.position.y) < std::pair(from.position.x, from.position.y);
        const Vertex &a = turn ? to : from, &b = turn ? from : to;
        // Depths 3 and -1 give 0.75. Just one of the two is above zero, so the divisor is never
        // zero.
        const float t = depth(a) / (depth(a) - depth(b));
        const Color32 color =
            a.color == b.color ? a.color : Color32::From(Lerp(a.color.ToColor(), b.color.ToColor(), t));
        Vec2 position = Lerp(a.position, b.position, t);
        // Interpolation may round to either side of the line, so the coordinate is set exactly.
        position[axis] = limit;
        _corners[_count++] = {position, color, Lerp(a.uv, b.uv, t)};
    }
}

} // namespace engine
