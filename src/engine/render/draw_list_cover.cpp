// What a frame need not draw. The screen is cut into cells; a cell is covered by the last piece whose opaque
// triangles hold it whole, and nothing drawn before that piece shows there. A triangle behind covered cells is left
// out, and a large one that is hidden only in part is cut down to the rows of cells where it shows.
#include <array>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// A triangle over fewer cells than this is drawn whole or not at all: cutting it would save too little.
constexpr int kCutCells = 8;
// Only a piece that covers this many cells hides anything. A small one would save little, and when it moves the
// large pictures cut around it would change far beyond it: a still screen is drawn again only where it moves.
constexpr std::size_t kLeastCover = 16;

// The first and last cells that a span from `from` to `to` may hold whole, the screen's last one cut short by its edge.
std::pair<int, int> CellsWithin(float from, float to, float size, int count) {
    const int first = std::max(int(std::ceil(from / DrawList::kCell)), 0);
    const int last = to >= size ? count - 1 : std::min(int(std::floor(to / DrawList::kCell)), count) - 1;
    return {first, last};
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Twice the signed area; positive when the outline turns one way throughout, negative the other, else 0.
float Turning(std::span<const Vertex> outline) {
    float sign = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i].position, b = outline[(i + 1) % outline.size()].position,
                   c = outline[(i + 2) % outline.size()].position;
        const float turn = Cross(b - a, c - b);
        if (turn == 0 || (sign != 0 && (turn > 0) != (sign > 0))) return 0;
        sign = turn;
    }
    return sign;
}

bool Holds(std::span<const Vertex> outline, float turning, Vec2 point) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i].position, b = outline[(i + 1) % outline.size()].position;
        if (Cross(b - a, point - a) * turning < 0) return false;
    }
    return true;
}

// The texture coordinate of a point, from the affine map that the triangle `corners` gives.
class UvMap {
public:
    explicit UvMap(const Vertex* corners) : _origin(corners[0]) {
        const Vec2 p1 = corners[1].position - _origin.position, p2 = corners[2].position - _origin.position;
        const float det = Cross(p1, p2);
        _valid = std::abs(det) > 1e-6f;
        if (!_valid) return;
        // The inverse of the matrix whose columns are p1 and p2.
        const Vec2 row0 = Vec2(p2.y, -p2.x) / det, row1 = Vec2(-p1.y, p1.x) / det;
        const Vec2 u1 = corners[1].uv - _origin.uv, u2 = corners[2].uv - _origin.uv;
        _du = {u1.x * row0.x + u2.x * row1.x, u1.x * row0.y + u2.x * row1.y};
        _dv = {u1.y * row0.x + u2.y * row1.x, u1.y * row0.y + u2.y * row1.y};
    }

    bool IsValid() const { return _valid; }
    Vec2 operator()(Vec2 point) const {
        const Vec2 d = point - _origin.position;
        return _origin.uv + Vec2(glm::dot(_du, d), glm::dot(_dv, d));
    }

private:
    Vertex _origin;
    Vec2 _du{0}, _dv{0};
    bool _valid = false;
};

} // namespace

Rect DrawList::Cell(int column, int row) const {
    const Vec2 min{float(column) * kCell, float(row) * kCell};
    return Rect::Between(min, glm::min(min + kCell, _size));
}

void DrawList::PieceMemos::Clear() {
    memos.clear();
    vertices.clear();
    cells.clear();
    kept.clear();
    hidden.clear();
    made.clear();
    byKey.clear();
}

void DrawList::HideCovered() {
    _columns = int(std::ceil(_size.x / kCell));
    _rows = int(std::ceil(_size.y / kCell));
    _bare.clear();
    if (_columns <= 0 || _rows <= 0) return;
    _cover.assign(std::size_t(_columns * _rows), -1);
    std::swap(_memos, _lastMemos);
    _memos.Clear();
    _memos.size = _size;
    if (_lastMemos.size != _size) _lastMemos.Clear();
    _coverSearches = _cuts = 0;
    _nextLast = 0;
    _recalled.assign(_pieces.size(), {-1, -1});
    for (int piece = 0; piece < int(_pieces.size()); ++piece) {
        if (MayCover(_pieces[piece])) Recall(piece);
    }
    for (int piece = 0; piece < int(_pieces.size()); ++piece) MarkCover(piece);

    for (int row = 0; row < _rows; ++row) {
        for (int column = 0; column < _columns;) {
            if (_cover[std::size_t(row * _columns + column)] >= 0) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < _columns && _cover[std::size_t(row * _columns + column)] < 0) ++column;
            _bare.push_back(Rect::Between(Cell(first, row).Min(), Cell(column - 1, row).Max()));
        }
    }

    // The last piece that covers a cell of each row: most pieces lie on rows that nothing later covers, and are kept
    // whole without asking of their cells.
    _rowCover.assign(std::size_t(_rows), -1);
    for (int row = 0; row < _rows; ++row) {
        const auto cells = std::span(_cover).subspan(std::size_t(row * _columns), std::size_t(_columns));
        _rowCover[std::size_t(row)] = std::ranges::max(cells);
    }

    _keptIndices.clear();
    for (int piece = 0; piece < int(_pieces.size()); ++piece) {
        Piece& each = _pieces[piece];
        const int first = int(_keptIndices.size()), firstMade = int(_vertices.size());
        const auto indices = std::span(_pieceIndices).subspan(each.firstIndex, each.indexCount);
        // Nothing later covers its rows, as for most pieces, or else its own cells are asked.
        const int firstRow = std::clamp(int(std::floor(each.box.top / kCell)), 0, _rows - 1);
        const int lastRow = std::clamp(int(std::ceil(each.box.bottom / kCell)) - 1, firstRow, _rows - 1);
        const bool coveredLater = std::ranges::max(std::span(_rowCover).subspan(
                                      std::size_t(firstRow), std::size_t(lastRow - firstRow + 1))) > piece;
        const bool hidden = coveredLater && HiddenCells(piece, CellsUnder(each.box)) > 0;
        // One that covers nothing is remembered only when something lies over it: most of a moving list is not.
        if (hidden && _recalled[std::size_t(piece)].first < 0) Recall(piece);
        if (!hidden) {
            // As most of a frame's pieces are, a text's many letters above all.
            _keptIndices.insert(_keptIndices.end(), indices.begin(), indices.end());
            RememberKept(piece, indices, first, firstMade);
        } else if (!KeepAsBefore(piece, indices)) {
            // The triangles to cut, one after another, are cut together.
            std::size_t cutFrom = 0, cutTo = 0;
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                const Span cells = CellsUnder(indices.subspan(i, 3));
                const int hidden = HiddenCells(piece, cells);
                if (hidden > 0 && hidden < cells.Count() && cells.Count() >= kCutCells) {
                    cutTo = i + 3;
                    continue;
                }
                Cut(piece, indices.subspan(cutFrom, cutTo - cutFrom));
                cutFrom = cutTo = i + 3;
                if (hidden < cells.Count()) {
                    _keptIndices.insert(_keptIndices.end(), indices.begin() + std::ptrdiff_t(i),
                                        indices.begin() + std::ptrdiff_t(i + 3));
                }
            }
            Cut(piece, indices.subspan(cutFrom, cutTo - cutFrom));
            _cuts += _recalled[std::size_t(piece)].first >= 0;
            RememberKept(piece, indices, first, firstMade);
        }
        each.firstIndex = first;
        each.indexCount = int(_keptIndices.size()) - first;
    }
    std::swap(_pieceIndices, _keptIndices);
}

bool DrawList::MayCover(const Piece& piece) const {
    return piece.paint.blend == BlendMode::Normal && piece.box.right - piece.box.left >= kCell &&
           piece.box.bottom - piece.box.top >= kCell;
}

// A large piece is remembered, and found among the last frame's if it was there alike.
void DrawList::Recall(int piece) {
    const Piece& each = _pieces[piece];
    const Span cells = CellsUnder(each.box);
    if (!each.source || (!MayCover(each) && cells.Count() < kCutCells)) return;
    const auto indices = std::span(_pieceIndices).subspan(each.firstIndex, each.indexCount);
    const Texture* texture = each.paint.texture;
    const PieceMemo memo{.source = each.source,
                         .section = each.section,
                         .texture = texture,
                         .version = texture ? texture->OpacityVersion() : 0,
                         .firstVertex = int(_memos.vertices.size()),
                         .vertexCount = int(indices.size()),
                         .cells = cells};
    for (const int index : indices) _memos.vertices.push_back(_vertices[index]);
    _recalled[std::size_t(piece)] = {int(_memos.memos.size()), LastAlike(memo)};
    _memos.memos.push_back(memo);
}

// The piece's opaque triangles, and the quads that pairs of them make, cover the cells that they hold whole.
void DrawList::MarkCover(int piece) {
    const Piece& each = _pieces[piece];
    if (!MayCover(each)) return;
    const auto indices = std::span(_pieceIndices).subspan(each.firstIndex, each.indexCount);
    const Texture* texture = each.paint.texture;
    const auto [now, before] = _recalled[std::size_t(piece)];
    const auto remember = [&] {
        if (now >= 0) {
            PieceMemo& memo = _memos.memos[std::size_t(now)];
            memo.firstCell = int(_memos.cells.size());
            memo.cellCount = int(_covered.size());
            // Looking may have mapped the texture's opacity first.
            memo.version = texture ? texture->OpacityVersion() : 0;
            _memos.cells.insert(_memos.cells.end(), _covered.begin(), _covered.end());
        }
        if (_covered.size() < kLeastCover) return;
        for (const int cell : _covered) _cover[std::size_t(cell)] = piece;
    };
    _covered.clear();
    if (before >= 0) {
        const PieceMemo& last = _lastMemos.memos[std::size_t(before)];
        if (last.cellCount >= 0 && last.version == _memos.memos[std::size_t(now)].version) {
            const auto cells =
                std::span(_lastMemos.cells).subspan(std::size_t(last.firstCell), std::size_t(last.cellCount));
            _covered.assign(cells.begin(), cells.end());
            return remember();
        }
    }
    // Too small to hold the least cover that counts, as most parts of a moving figure are, it is not searched.
    const auto [firstColumn, lastColumn] = CellsWithin(each.box.left, each.box.right, _size.x, _columns);
    const auto [firstRow, lastRow] = CellsWithin(each.box.top, each.box.bottom, _size.y, _rows);
    if (lastColumn < firstColumn || lastRow < firstRow ||
        std::size_t(lastColumn - firstColumn + 1) * std::size_t(lastRow - firstRow + 1) < kLeastCover) {
        return remember();
    }
    ++_coverSearches;
    const auto opaque = [&](int index) { return _vertices[index].color.a == 255; };
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (!opaque(a) || !opaque(b) || !opaque(c)) continue;
        const Vertex triangle[]{_vertices[a], _vertices[b], _vertices[c]};
        // A quad drawn as two triangles shares its diagonal, so the cells across that are held by neither alone.
        if (i + 5 < indices.size()) {
            const int next[]{indices[i + 3], indices[i + 4], indices[i + 5]};
            const int corners[]{a, b, c};
            int shared = 0, other = -1;
            for (const int index : next) {
                if (std::ranges::find(corners, index) != std::end(corners)) {
                    ++shared;
                } else {
                    other = index;
                }
            }
            const UvMap map(triangle);
            if (shared == 2 && opaque(other) && map.IsValid() &&
                glm::all(glm::lessThan(glm::abs(map(_vertices[other].position) - _vertices[other].uv), Vec2(1e-4f)))) {
                // The new corner goes into the edge that the two share.
                Vertex quad[4];
                int count = 0;
                for (int k = 0; k < 3; ++k) {
                    quad[count++] = triangle[k];
                    const int from = corners[k], to = corners[(k + 1) % 3];
                    if (std::ranges::find(next, from) != std::end(next) &&
                        std::ranges::find(next, to) != std::end(next)) {
                        quad[count++] = _vertices[other];
                    }
                }
                if (Turning(quad) != 0) {
                    MarkCover(quad, triangle, each.paint.texture);
                    i += 3;
                    continue;
                }
            }
        }
        MarkCover(triangle, triangle, each.paint.texture);
    }
    remember();
}

// The last frame's memo of a piece alike in every vertex, of the same source and texture; `memo` holds this frame's
// vertices.
int DrawList::LastAlike(const PieceMemo& memo) {
    const auto vertices = std::span(_memos.vertices).subspan(std::size_t(memo.firstVertex));
    const auto same = [](const Vertex& a, const Vertex& b) {
        return a.position == b.position && a.uv == b.uv && a.color == b.color;
    };
    const auto& memos = _lastMemos.memos;
    const auto alike = [&](std::size_t last) {
        const PieceMemo& before = memos[last];
        _nextLast = last + 1;
        return before.texture == memo.texture && before.vertexCount == memo.vertexCount &&
               std::ranges::equal(std::span(_lastMemos.vertices)
                                      .subspan(std::size_t(before.firstVertex), std::size_t(before.vertexCount)),
                                  vertices, same);
    };
    if (_nextLast < memos.size() && memos[_nextLast].Key() == memo.Key()) {
        const std::size_t last = _nextLast;
        if (alike(last)) return int(last);
    }
    auto& byKey = _lastMemos.byKey;
    if (byKey.empty()) {
        for (int i = 0; i < int(memos.size()); ++i) byKey.push_back(i);
        std::ranges::sort(byKey, {}, [&](int i) { return memos[std::size_t(i)].Key(); });
    }
    const auto key = [&](int i) { return memos[std::size_t(i)].Key(); };
    for (auto last = std::ranges::lower_bound(byKey, memo.Key(), {}, key);
         last != byKey.end() && key(*last) == memo.Key(); ++last) {
        if (alike(std::size_t(*last))) return *last;
    }
    return -1;
}

// Notes which of the cells under a remembered piece are hidden; when the piece and those are as they were, it keeps
// the triangles that it kept the frame before, with new indices.
bool DrawList::KeepAsBefore(int piece, std::span<const int> indices) {
    const auto [now, before] = _recalled[std::size_t(piece)];
    if (now < 0) return false;
    PieceMemo& memo = _memos.memos[std::size_t(now)];
    memo.firstHidden = int(_memos.hidden.size());
    std::uint64_t word = 0;
    int bit = 0;
    for (int row = memo.cells.firstRow; row <= memo.cells.lastRow; ++row) {
        for (int column = memo.cells.firstColumn; column <= memo.cells.lastColumn; ++column) {
            word |= std::uint64_t(IsHidden(piece, column, row)) << bit;
            if (++bit < 64) continue;
            _memos.hidden.push_back(std::exchange(word, 0));
            bit = 0;
        }
    }
    if (bit > 0) _memos.hidden.push_back(word);
    memo.hiddenCount = int(_memos.hidden.size()) - memo.firstHidden;
    if (before < 0) return false;
    const PieceMemo& last = _lastMemos.memos[std::size_t(before)];
    const auto hidden = [](const PieceMemos& memos, const PieceMemo& of) {
        return std::span(memos.hidden).subspan(std::size_t(of.firstHidden), std::size_t(of.hiddenCount));
    };
    if (last.cells != memo.cells || !std::ranges::equal(hidden(_lastMemos, last), hidden(_memos, memo))) return false;

    const auto kept = std::span(_lastMemos.kept).subspan(std::size_t(last.firstKept), std::size_t(last.keptCount));
    const int firstMade = int(_vertices.size());
    int made = 0;
    for (const int code : kept) made = std::max(made, -code);
    const auto vertices = std::span(_lastMemos.made).subspan(std::size_t(last.firstMade), std::size_t(made));
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    for (const int code : kept) _keptIndices.push_back(code >= 0 ? indices[std::size_t(code)] : firstMade - 1 - code);
    memo.firstKept = int(_memos.kept.size());
    memo.keptCount = last.keptCount;
    memo.firstMade = int(_memos.made.size());
    _memos.kept.insert(_memos.kept.end(), kept.begin(), kept.end());
    _memos.made.insert(_memos.made.end(), vertices.begin(), vertices.end());
    return true;
}

// What a remembered piece kept of its triangles, from `firstKept` in the kept indices and `firstMade` in the vertices.
void DrawList::RememberKept(int piece, std::span<const int> indices, int firstKept, int firstMade) {
    const int now = _recalled[std::size_t(piece)].first;
    if (now < 0) return;
    PieceMemo& memo = _memos.memos[std::size_t(now)];
    memo.firstKept = int(_memos.kept.size());
    memo.firstMade = int(_memos.made.size());
    // A triangle kept whole is one of its own, and those come in their order.
    std::size_t own = 0;
    const auto kept = std::span(_keptIndices).subspan(std::size_t(firstKept));
    for (std::size_t i = 0; i + 2 < kept.size(); i += 3) {
        if (kept[i] >= firstMade) {
            for (std::size_t k = 0; k < 3; ++k) _memos.kept.push_back(firstMade - 1 - kept[i + k]);
            continue;
        }
        while (own + 3 < indices.size() && !std::ranges::equal(indices.subspan(own, 3), kept.subspan(i, 3))) own += 3;
        for (std::size_t k = 0; k < 3; ++k) _memos.kept.push_back(int(own + k));
        own += 3;
    }
    memo.keptCount = int(_memos.kept.size()) - memo.firstKept;
    _memos.made.insert(_memos.made.end(), _vertices.begin() + firstMade, _vertices.end());
}

// `mapped` names the triangle that gives the texture's place for the whole outline.
void DrawList::MarkCover(std::span<const Vertex> outline, const Vertex* mapped, const Texture* texture) {
    const float turning = Turning(outline);
    if (turning == 0) return;
    Vec2 low = outline[0].position, high = low;
    for (const Vertex& corner : outline) {
        low = glm::min(low, corner.position);
        high = glm::max(high, corner.position);
    }
    // Narrower or shorter than a cell, it holds none, unless it reaches the screen's far edge, where the last cells
    // are cut short: a figure's many sparks and specks are not looked up in their pictures.
    if ((high.x - low.x < kCell && high.x < _size.x) || (high.y - low.y < kCell && high.y < _size.y)) return;
    const UvMap map(mapped);
    if (texture && !map.IsValid()) return;
    // The texels under the corners, and those that linear filtering reaches beyond them.
    const auto texels = [&](std::span<const Vec2> corners) {
        Vec2 uvLow = map(corners[0]), uvHigh = uvLow;
        for (const Vec2 corner : corners) {
            uvLow = glm::min(uvLow, map(corner));
            uvHigh = glm::max(uvHigh, map(corner));
        }
        const Vec2 size(texture->Width(), texture->Height());
        const glm::ivec2 from = glm::ivec2(glm::floor(uvLow * size)) - 1;
        const glm::ivec2 to = glm::ivec2(glm::ceil(uvHigh * size)) + 1;
        return PixelRect{from.x, from.y, to.x - from.x, to.y - from.y};
    };
    const auto opaque = [&](std::span<const Vec2> corners) { return texture->IsOpaque(texels(corners)); };
    // An upright rectangle, as most pictures are, holds the cells that lie within its bounds; and when the outline is
    // opaque all over, so is each cell that it holds. Neither is asked again of every cell.
    const bool upright = outline.size() == 4 && std::ranges::all_of(outline, [&](const Vertex& corner) {
                             return (corner.position.x == low.x || corner.position.x == high.x) &&
                                    (corner.position.y == low.y || corner.position.y == high.y);
                         });
    std::array<Vec2, 12> points;
    for (std::size_t i = 0; i < outline.size() && i < points.size(); ++i) points[i] = outline[i].position;
    const auto ends = std::span(points).first(std::min(outline.size(), points.size()));
    const bool opaqueAll = !texture || opaque(ends);
    // A cell that it holds lies on texels within those under its corners: with no opaque block there, none is held. A
    // glow or a soft edge, as most of a moving skeleton is, is not searched cell by cell.
    if (!opaqueAll && !texture->IsOpaqueAnywhere(texels(ends))) return;
    // Only a cell within the bounds can be held.
    const auto [firstColumn, lastColumn] = CellsWithin(low.x, high.x, _size.x, _columns);
    const auto [firstRow, lastRow] = CellsWithin(low.y, high.y, _size.y, _rows);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const Rect cell = Cell(column, row);
            const Vec2 corners[]{cell.Min(), {cell.Max().x, cell.y}, cell.Max(), {cell.x, cell.Max().y}};
            if (upright ? cell.x < low.x || cell.y < low.y || cell.Max().x > high.x || cell.Max().y > high.y
                        : !std::ranges::all_of(corners, [&](Vec2 corner) { return Holds(outline, turning, corner); }))
                continue;
            if (!opaqueAll && !opaque(corners)) continue;
            _covered.push_back(row * _columns + column);
        }
    }
}

DrawList::Span DrawList::CellsUnder(std::span<const int> triangle) const {
    Box box{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const int index : triangle) {
        const Vec2 p = _vertices[index].position;
        box.Include({p.x, p.y, p.x, p.y});
    }
    return CellsUnder(box);
}

DrawList::Span DrawList::CellsUnder(const Box& box) const {
    const Vec2 low{box.left, box.top}, high{box.right, box.bottom};
    Span cells;
    cells.firstColumn = std::clamp(int(std::floor(low.x / kCell)), 0, _columns - 1);
    cells.lastColumn = std::clamp(int(std::ceil(high.x / kCell)) - 1, cells.firstColumn, _columns - 1);
    cells.firstRow = std::clamp(int(std::floor(low.y / kCell)), 0, _rows - 1);
    cells.lastRow = std::clamp(int(std::ceil(high.y / kCell)) - 1, cells.firstRow, _rows - 1);
    return cells;
}

bool DrawList::IsHidden(int piece, int column, int row) const {
    return _cover[std::size_t(row * _columns + column)] > piece;
}

int DrawList::HiddenCells(int piece, const Span& cells) const {
    int hidden = 0;
    for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
        for (int column = cells.firstColumn; column <= cells.lastColumn; ++column)
            hidden += IsHidden(piece, column, row);
    }
    return hidden;
}

// Row by row of cells, each triangle's stretches that show. Within a row the triangles keep their order, and the
// rows do not overlap, so the picture stays the same; a change in a few rows leaves the others' triangles alike.
void DrawList::Cut(int piece, std::span<const int> triangles) {
    if (triangles.empty()) return;
    Span all = CellsUnder(triangles.first(3));
    for (std::size_t i = 3; i < triangles.size(); i += 3) {
        const Span cells = CellsUnder(triangles.subspan(i, 3));
        all.firstRow = std::min(all.firstRow, cells.firstRow);
        all.lastRow = std::max(all.lastRow, cells.lastRow);
    }
    for (int row = all.firstRow; row <= all.lastRow; ++row) {
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            const Span cells = CellsUnder(triangles.subspan(i, 3));
            if (row < cells.firstRow || row > cells.lastRow) continue;
            const Vertex a = _vertices[triangles[i]], b = _vertices[triangles[i + 1]], c = _vertices[triangles[i + 2]];
            for (int column = cells.firstColumn; column <= cells.lastColumn;) {
                if (IsHidden(piece, column, row)) {
                    ++column;
                    continue;
                }
                const int first = column;
                while (column <= cells.lastColumn && !IsHidden(piece, column, row)) ++column;
                const ClippedTriangle part(a, b, c, Rect::Between(Cell(first, row).Min(), Cell(column - 1, row).Max()));
                const auto corners = part.Corners();
                if (corners.size() < 3) continue;
                const int start = int(_vertices.size());
                _vertices.insert(_vertices.end(), corners.begin(), corners.end());
                for (int k = 2; k < int(corners.size()); ++k) {
                    _keptIndices.insert(_keptIndices.end(), {start, start + k - 1, start + k});
                }
            }
        }
    }
}

} // namespace engine
