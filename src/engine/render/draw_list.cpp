/*
 * Gathers a frame's meshes into few draw calls without changing what covers what. Begin empties
 * the buffers, each Add turns a mesh into window pixels, cuts its sections to their clip and links
 * them as pieces into batches of one paint, and End writes the batches out as calls. Calls index
 * one shared index buffer, which in turn points into one shared vertex buffer. AddReaching and
 * PaintedPixels read those calls, so they belong after End.
 */
#include "engine/render/draw_list.h"

#include <cmath>

#include "engine/render/texture.h"

namespace engine {

namespace {

// Room for a busy frame, so that none has to grow the buffers.
constexpr std::size_t kVertexRoom = 1 << 15, kIndexRoom = 1 << 16, kPieceRoom = 1 << 11, kBatchRoom = 1 << 8;
// The cells of a tall window, and the bare rows between its opaque pictures.
constexpr std::size_t kCellRoom = 1 << 12, kBareRoom = 1 << 8;
// The cells that the large pieces of a frame hold, a few screens' worth.
constexpr std::size_t kMemoCellRoom = 1 << 14;
// An opaque triangle among more translucent ones of its batch than this stays blended, in its place: looking for
// overlaps would cost more than it saves.
constexpr std::size_t kMostLooks = 256;

// The shoelace formula: each edge adds a cross product, and the sum is twice the area. The corners
// (0, 0), (4, 0), (0, 3) sum to 12 and give 6. The absolute value makes the winding irrelevant,
// and fewer than three corners give zero.
double Area(std::span<const Vertex> outline) {
    double twice = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i].position, b = outline[(i + 1) % outline.size()].position;
        twice += double(a.x) * b.y - double(b.x) * a.y;
    }
    return std::abs(twice) / 2;
}

} // namespace

// A box that starts with its low sides at infinity and its high sides at minus infinity is empty:
// the first box included replaces it whole.
void DrawList::Box::Include(const Box& other) {
    *this = {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
             std::max(bottom, other.bottom)};
}

DrawList::DrawList() {
    _vertices.reserve(kVertexRoom);
    _pieceIndices.reserve(kIndexRoom);
    _indices.reserve(kIndexRoom);
    _keptIndices.reserve(kIndexRoom);
    _addedIndices.reserve(kIndexRoom);
    _cover.reserve(kCellRoom);
    _covered.reserve(kCellRoom);
    _bare.reserve(kBareRoom);
    _pieces.reserve(kPieceRoom);
    _batches.reserve(kBatchRoom);
    // End makes at most two calls of a batch, an opaque one and a blended one.
    _calls.reserve(2 * kBatchRoom);
    _blended.reserve(kIndexRoom);
    _blendedBoxes.reserve(kIndexRoom / 3);
    _callBoxes.reserve(kIndexRoom / 3);
    for (PieceMemos* memos : {&_memos, &_lastMemos}) {
        memos->memos.reserve(kPieceRoom);
        memos->vertices.reserve(kVertexRoom);
        memos->cells.reserve(kMemoCellRoom);
        memos->kept.reserve(kIndexRoom);
        memos->hidden.reserve(kMemoCellRoom / 64);
        memos->made.reserve(kVertexRoom);
        memos->byKey.reserve(kPieceRoom);
    }
    _recalled.reserve(kPieceRoom);
    _greyIndices.reserve(kBareRoom);
}

void DrawList::Begin(Color background, Vec2 size) {
    _background = background;
    _size = size;
    // Clearing a vector keeps its capacity, so the room reserved at the start serves each frame.
    _vertices.clear();
    _pieceIndices.clear();
    _indices.clear();
    _pieces.clear();
    _batches.clear();
    _calls.clear();
    // AddReaching makes these boxes when it finds none, so boxes left from the last frame would be
    // taken for this one's.
    _callBoxes.clear();
}

void DrawList::Add(const Mesh& mesh, const Placement& placement) {
    Affine toPixels = placement.toPixels;
    // Just the origin is rounded, so the mesh moves as a whole and keeps its shape and size.
    if (mesh.snapToPixels) toPixels.origin = {std::round(toPixels.origin.x), std::round(toPixels.origin.y)};

    const int firstVertex = int(_vertices.size());
    _vertices.insert(_vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    for (Vertex& vertex : std::span(_vertices).subspan(firstVertex)) {
        vertex.position = toPixels.Apply(vertex.position);
        // The half rounds to the nearest step: 255 at an alpha of 0.5 is 127.5 and becomes 128.
        if (placement.alpha < 1) vertex.color.a = std::uint8_t(vertex.color.a * placement.alpha + 0.5f);
        if (placement.grey) vertex.color = vertex.color.Grey();
    }
    int section = 0;
    mesh.ForEachSection([&](Paint paint, std::span<const int> indices) {
        // Without a texture the greyed vertex colours are enough. With one, the paint, a copy of
        // the section's own, is pointed at a grey picture.
        if (placement.grey && paint.texture) indices = PaintGrey(paint, indices, firstVertex);
        // The number goes up even for a section that is then dropped as unseen, so the others keep
        // theirs from frame to frame, and FindDamage can match them by source and section.
        AddSection(paint, indices, firstVertex, placement.clip, placement.source, section++);
    });
}

// A greyed picture is mostly one of many on its page: it is drawn from a grey copy of just its own part, so that the
// device holds that part twice rather than the whole page.
Texture* GreyPartSampled(Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices,
                         PixelRect* area) {
    const Vec2 size{float(texture.Width()), float(texture.Height())};
    Vec2 low{INFINITY}, high{-INFINITY};
    for (const int index : indices) {
        low = glm::min(low, vertices[index].uv * size);
        high = glm::max(high, vertices[index].uv * size);
    }
    // A texel more on each side, which filtering at the edges reaches.
    const int left = std::max(0, int(std::floor(low.x)) - 1), top = std::max(0, int(std::floor(low.y)) - 1);
    // On a texture 100 wide, a u from 0.25 to 0.5 covers texels 25 to 50, so left is 24, right is
    // 51 and the part is 27 wide.
    const int right = std::min(texture.Width(), int(std::ceil(high.x)) + 1);
    const int bottom = std::min(texture.Height(), int(std::ceil(high.y)) + 1);
    // Coordinates wholly off the texture end here: a u from 2 to 3 on a width of 100 gives a left
    // of 199 and a right of 100. PaintGrey then falls back to the whole texture in grey.
    if (left >= right || top >= bottom) return nullptr;
    const PixelRect sampled{left, top, right - left, bottom - top};
    if (area) *area = sampled;
    return texture.GreyPart(sampled);
}

// Its vertices are copied, mapped onto the part.
std::span<const int> DrawList::PaintGrey(Paint& paint, std::span<const int> indices, int firstVertex) {
    Texture& texture = *paint.texture;
    const Vec2 size{float(texture.Width()), float(texture.Height())};
    PixelRect area;
    Texture* part = GreyPartSampled(texture, std::span(_vertices).subspan(std::size_t(firstVertex)), indices, &area);
    if (!part) {
        // The coordinates still refer to the whole texture here, so vertices and indices stay as
        // they are.
        paint.texture = &texture.Grey();
        return indices;
    }
    paint.texture = part;
    const Vec2 origin{float(area.x), float(area.y)}, partSize{float(part->Width()), float(part->Height())};
    // The span returned looks into this buffer and holds until the next call, so AddSection has to
    // use it up before the next section is greyed.
    _greyIndices.clear();
    for (const int index : indices) {
        // One copy for each index. Mapped in place, a corner shared by two triangles would be
        // mapped twice. It is taken by value because the push below may move the buffer.
        Vertex vertex = _vertices[firstVertex + index];
        vertex.uv = (vertex.uv * size - origin) / partSize;
        // Counted from the mesh's first vertex, like the mesh's own indices, since AddSection adds
        // that offset again.
        _greyIndices.push_back(int(_vertices.size()) - firstVertex);
        _vertices.push_back(vertex);
    }
    return _greyIndices;
}

void DrawList::AddSection(Paint paint, std::span<const int> indices, int firstVertex, const Rect& clip,
                          const void* source, int section) {
    Box box{INFINITY, INFINITY, -INFINITY, -INFINITY};
    bool visible = false;
    for (int index : indices) {
        const Vertex& vertex = _vertices[firstVertex + index];
        box.Include({vertex.position.x, vertex.position.y, vertex.position.x, vertex.position.y});
        visible |= vertex.color.a > 0;
    }
    const Box limit{clip.x, clip.y, clip.x + clip.width, clip.y + clip.height};
    // A section is dropped when all its corners are fully transparent; a single visible corner
    // keeps it, as colours blend across a triangle.
    if (!visible || !limit.Overlaps(box)) return;

    const int firstIndex = int(_pieceIndices.size());
    if (limit.Holds(box)) {
        for (int index : indices) _pieceIndices.push_back(firstVertex + index);
    } else {
        AddClipped(indices, firstVertex, clip);
        // The cut box is an upper bound: it may be larger than what is left of the triangles,
        // which costs at most a missed chance to share a batch.
        box = {std::max(box.left, limit.left), std::max(box.top, limit.top), std::min(box.right, limit.right),
               std::min(box.bottom, limit.bottom)};
    }
    const int indexCount = int(_pieceIndices.size()) - firstIndex;
    // The boxes can overlap while no triangle reaches the clip, as with a slanting shape that
    // passes its corner.
    if (indexCount == 0) return;

    const int piece = int(_pieces.size());
    _pieces.push_back({paint, box, firstIndex, indexCount, -1, source, section});
    // The new piece is already in the list but linked to no batch yet, so the search can't find it
    // overlapping itself. Pieces of a batch are chained through their next index, in the order
    // they were added, and -1 ends the chain.
    if (Batch* batch = FindBatch(paint, box)) {
        _pieces[batch->lastPiece].next = piece;
        batch->lastPiece = piece;
        batch->box.Include(box);
    } else {
        _batches.push_back({paint, box, piece, piece});
    }
}

// Cutting the few triangles that cross a mask's edge costs less than the calls a scissor would split off. A figure
// that reaches past the screen is one section, most of whose triangles lie wholly inside or wholly out: those are
// kept or dropped as they are, with the same corners that cutting would give.
void DrawList::AddClipped(std::span<const int> indices, int firstVertex, const Rect& clip) {
    const Box limit{clip.x, clip.y, clip.x + clip.width, clip.y + clip.height};
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        // Looked up anew for each triangle, because the insertions below may move the vertices.
        const Vertex* source = &_vertices[firstVertex];
        Box box{INFINITY, INFINITY, -INFINITY, -INFINITY};
        for (std::size_t k = i; k < i + 3; ++k) {
            const Vec2 p = source[indices[k]].position;
            box.Include({p.x, p.y, p.x, p.y});
        }
        if (!limit.Overlaps(box)) continue;
        if (limit.Holds(box)) {
            // Copied as cutting copies them: a renderer may draw two triangles that share corners as one rectangle.
            const int first = int(_vertices.size());
            // Copied out first: a vector must not be given a range of its own elements to insert.
            const std::array corners{source[indices[i]], source[indices[i + 1]], source[indices[i + 2]]};
            _vertices.insert(_vertices.end(), corners.begin(), corners.end());
            _pieceIndices.insert(_pieceIndices.end(), {first, first + 1, first + 2});
            continue;
        }
        const ClippedTriangle clipped(source[indices[i]], source[indices[i + 1]], source[indices[i + 2]], clip);
        const auto corners = clipped.Corners();
        const int first = int(_vertices.size());
        _vertices.insert(_vertices.end(), corners.begin(), corners.end());
        // The cut shape is convex and is split as a fan around its first corner: five corners give
        // 0 1 2, 0 2 3 and 0 3 4. Fewer than three give no triangle.
        for (int k = 2; k < int(corners.size()); ++k) {
            _pieceIndices.insert(_pieceIndices.end(), {first, first + k - 1, first + k});
        }
    }
}

DrawList::Batch* DrawList::FindBatch(Paint paint, const Box& box) {
    // The earliest batch that it may join, so that the rows of a list share their calls instead of stacking them.
    Batch* earliest = nullptr;
    // Joining a batch means being drawn before all later ones, so the walk goes from the last
    // batch backwards and stops at the first that holds an overlapping piece. That batch itself
    // may still be joined, as the piece goes at its end; hence the paint is compared before the
    // overlap. Null means that a new batch is needed.
    for (auto batch = _batches.rbegin(); batch != _batches.rend(); ++batch) {
        if (batch->paint == paint) earliest = &*batch;
        if (!batch->box.Overlaps(box)) continue;
        // A batch's box also spans the gaps between its pieces, such as those between the rows of
        // a list, so an overlap with it has to be confirmed piece by piece.
        for (int piece = batch->firstPiece; piece >= 0; piece = _pieces[piece].next) {
            if (_pieces[piece].box.Overlaps(box)) return earliest;
        }
    }
    return earliest;
}

void DrawList::End() {
    // Copied before HideCovered runs, along with each piece's range, so that these describe the
    // pieces as they were added.
    _addedIndices = _pieceIndices;
    for (Piece& piece : _pieces) {
        piece.addedFirst = piece.firstIndex;
        piece.addedCount = piece.indexCount;
    }
    HideCovered();
    for (const Batch& batch : _batches) {
        // The opaque triangles go first, in a call of their own drawn without blending, each one that overlaps no
        // translucent triangle before it in the batch: so a stretched panel's middle is not blended.
        const int firstIndex = int(_indices.size());
        _blended.clear();
        _blendedBoxes.clear();
        Box blendedAround{INFINITY, INFINITY, -INFINITY, -INFINITY}, opaqueAround = blendedAround;
        bool allOpaque = true;
        for (int piece = batch.firstPiece; piece >= 0; piece = _pieces[piece].next) {
            const auto indices = std::span(_pieceIndices).subspan(_pieces[piece].firstIndex, _pieces[piece].indexCount);
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                const auto corners = indices.subspan(i, 3);
                const bool opaque = IsOpaque(batch.paint, corners);
                const Box box = BoxOf(corners);
                // Moved forward over a translucent triangle that it should cover, an opaque one
                // would end up beneath it. The box around them all settles most cases cheaply
                // before the single boxes are tried.
                if (opaque && (!blendedAround.Overlaps(box) ||
                               (_blendedBoxes.size() <= kMostLooks &&
                                std::ranges::none_of(_blendedBoxes, [&](const Box& b) { return b.Overlaps(box); })))) {
                    _indices.insert(_indices.end(), corners.begin(), corners.end());
                    opaqueAround.Include(box);
                    continue;
                }
                allOpaque &= opaque;
                _blended.insert(_blended.end(), corners.begin(), corners.end());
                // An opaque triangle that has to wait is recorded too, so a later one that
                // overlaps it can't slip ahead of it.
                _blendedBoxes.push_back(box);
                blendedAround.Include(box);
            }
        }
        const auto bounds = [](const Box& box) {
            return Rect{box.left, box.top, box.right - box.left, box.bottom - box.top};
        };
        if (const int count = int(_indices.size()) - firstIndex; count > 0)
            _calls.push_back({batch.paint, firstIndex, count, true, bounds(opaqueAround)});
        if (_blended.empty()) continue;
        // The call is added before its indices, while the size of the buffer is still where they
        // will start. Whole triangles are appended throughout, so each call's first index is a
        // multiple of three, which AddReaching relies on.
        _calls.push_back({batch.paint, int(_indices.size()), int(_blended.size()), allOpaque, bounds(blendedAround)});
        _indices.insert(_indices.end(), _blended.begin(), _blended.end());
    }
}

// Appends to what `out` already holds. Triangles come whole and are chosen by their boxes, so some
// may reach past the area or miss it narrowly: the drawing still has to be limited to the area.
void DrawList::AddReaching(const DrawCall& call, const Rect& area, std::vector<int>& out) const {
    if (!call.bounds.Overlaps(area)) return;
    const auto indices = Indices(call);
    const Box within{area.x, area.y, area.x + area.width, area.y + area.height};
    if (within.Holds(
            {call.bounds.x, call.bounds.y, call.bounds.x + call.bounds.width, call.bounds.y + call.bounds.height})) {
        out.insert(out.end(), indices.begin(), indices.end());
        return;
    }
    // Made for all calls at once, the first time a call crosses an area's edge, and then kept
    // until Begin. Triangle n has box n, so a call whose first index is 12 starts at box 4.
    if (_callBoxes.empty()) {
        for (std::size_t i = 0; i + 2 < _indices.size(); i += 3)
            _callBoxes.push_back(BoxOf(std::span(_indices).subspan(i, 3)));
    }
    const Box* boxes = &_callBoxes[std::size_t(call.firstIndex) / 3];
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (within.Overlaps(boxes[i / 3]))
            out.insert(out.end(), indices.begin() + std::ptrdiff_t(i), indices.begin() + std::ptrdiff_t(i + 3));
    }
}

DrawList::Box DrawList::BoxOf(std::span<const int> triangle) const {
    Box box{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const int index : triangle) {
        const Vec2 p = _vertices[index].position;
        box.Include({p.x, p.y, p.x, p.y});
    }
    return box;
}

// A doubtful triangle counts as translucent, which costs blending but leaves the picture right.
// The texture is asked last, about the whole rectangle around the triangle's coordinates, so a
// clear pixel beside the triangle is enough for a no.
bool DrawList::IsOpaque(Paint paint, std::span<const int> triangle) const {
    if (paint.blend != BlendMode::Normal) return false;
    if (!std::ranges::all_of(triangle, [&](int index) { return _vertices[index].color.a == 255; })) return false;
    const Texture* texture = paint.texture;
    if (!texture) return true;
    const Vec2 size(texture->Width(), texture->Height());
    Vec2 low = _vertices[triangle[0]].uv, high = low;
    for (const int index : triangle.subspan(1)) {
        low = glm::min(low, _vertices[index].uv);
        high = glm::max(high, _vertices[index].uv);
    }
    // Linear filtering reaches the next pixel out.
    const glm::ivec2 from = glm::ivec2(glm::floor(low * size)) - 1, to = glm::ivec2(glm::ceil(high * size)) + 1;
    // At a u of 0 the rectangle starts at -1, so Texture::IsOpaque gets rectangles that reach past
    // the picture.
    return texture->IsOpaque({from.x, from.y, to.x - from.x, to.y - from.y});
}

// Adds up the pixels filled, counting a place again for each layer drawn there: a square of 10 by
// 10 drawn twice counts 200. Areas that overlap each other are counted separately as well.
double PaintedPixels(const DrawList& list, std::span<const Rect> areas) {
    constexpr float kFar = 1e9f;
    const Rect everywhere[]{{-kFar, -kFar, 2 * kFar, 2 * kFar}};
    // No areas means no limit, so that one huge rectangle stands in and the loop below needs no
    // second case.
    if (areas.empty()) areas = everywhere;
    double painted = 0;
    for (const Rect& area : areas) {
        for (const Rect& bare : list.Bare()) {
            const Rect inside = bare.Intersection(area);
            if (!inside.IsEmpty()) painted += double(inside.width) * inside.height;
        }
        for (const DrawCall& call : list.Calls()) {
            const auto indices = list.Indices(call);
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                const auto& v = list.Vertices();
                const Vertex &a = v[indices[i]], &b = v[indices[i + 1]], &c = v[indices[i + 2]];
                painted += Area(ClippedTriangle(a, b, c, area).Corners());
            }
        }
    }
    return painted;
}

} // namespace engine
