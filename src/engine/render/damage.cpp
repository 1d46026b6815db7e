#include "engine/render/damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

#include "engine/render/texture.h"

namespace engine {
namespace {

// Linear filtering and soft edges reach a little beyond a triangle.
constexpr float kBleed = 2;
// Damage is gathered in squares of this side, so that what changes in many small places is drawn in few rectangles.
constexpr int kSquare = 8;
constexpr int kSquaresPerCell = int(DrawList::kCell) / kSquare;
// Each rectangle has the triangles that cross its edges cut and its bare ground filled, and leaves seams where
// triangles are cut: two rectangles become one while joining them adds fewer pixels than this. Runs of squares beyond
// the first count are taken two by two before they are joined.
constexpr float kPassPixels = 32 * 32;
constexpr size_t kMostAreas = 32, kMostRuns = 96;

bool Same(const Vertex& a, const Vertex& b) {
    return a.position == b.position && a.uv == b.uv && std::memcmp(&a.color, &b.color, sizeof(a.color)) == 0;
}

Rect Around(const Rect& a, const Rect& b) {
    return Rect::Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

bool IsNew(const Paint& paint) {
    return paint.texture && (!paint.texture->deviceCopy || paint.texture->HasChanges());
}

// Which squares of the screen change.
class Marks {
public:
    Marks(Vec2 size, float wholeFrom)
        : _columns(int(std::ceil(size.x / kSquare))),
          _rows(int(std::ceil(size.y / kSquare))),
          _size(size),
          _most(wholeFrom * size.x * size.y) {
        _marked.assign(size_t(std::max(_columns, 0) * std::max(_rows, 0)), false);
    }

    // Whether the squares marked already cover so much that the whole screen is drawn again, whatever else changed:
    // the rectangles hold every square marked.
    bool Full() const { return _markedArea > _most; }

    // Where the triangle shows in `list`: a square that opaque pictures drawn later hide has not changed.
    void Triangle(const DrawList& list, int part, std::span<const int> corners) {
        const auto vertices = list.Vertices();
        Vec2 low = vertices[corners[0]].position, high = low;
        for (const int corner : corners.subspan(1)) {
            low = glm::min(low, vertices[corner].position);
            high = glm::max(high, vertices[corner].position);
        }
        low -= kBleed;
        high += kBleed;
        if (high.x <= 0 || high.y <= 0 || low.x >= _size.x || low.y >= _size.y) return;
        const int firstColumn = std::max(int(std::floor(low.x / kSquare)), 0);
        const int lastColumn = std::min(int(std::ceil(high.x / kSquare)), _columns) - 1;
        const int firstRow = std::max(int(std::floor(low.y / kSquare)), 0);
        const int lastRow = std::min(int(std::ceil(high.y / kSquare)), _rows) - 1;
        for (int row = firstRow; row <= lastRow; ++row) {
            const float height = std::min(float(kSquare), _size.y - float(row * kSquare));
            int cell = -1;
            bool hidden = false;
            for (int column = firstColumn; column <= lastColumn; ++column) {
                // The squares of a cell are hidden alike.
                if (column / kSquaresPerCell != cell) {
                    cell = column / kSquaresPerCell;
                    hidden = list.HidesPart(part, cell, row / kSquaresPerCell);
                }
                if (hidden || std::exchange(_marked[size_t(row * _columns + column)], true)) continue;
                _markedArea += std::min(float(kSquare), _size.x - float(column * kSquare)) * height;
            }
        }
    }

    void Part(const DrawList& list, int part) {
        const auto indices = list.PartAt(part).indices;
        for (size_t i = 0; i + 2 < indices.size(); i += 3) Triangle(list, part, indices.subspan(i, 3));
    }

    // The marked squares as a few rectangles, in window pixels: runs along each row, and runs alike in rows one above
    // another as one, with the squares' side doubled while there are very many; then the two whose joining adds
    // least become one, while that costs less than a rectangle or too many are left.
    std::vector<Rect> Areas() const {
        std::vector<Rect> areas;
        for (int scale = 1;; scale *= 2) {
            areas = AreasAt(scale);
            if (areas.size() <= kMostRuns || scale * kSquare >= std::max(_size.x, _size.y)) break;
        }
        const auto added = [](const Rect& a, const Rect& b) {
            const Rect both = Around(a, b);
            return both.width * both.height - a.width * a.height - b.width * b.height;
        };
        while (areas.size() > 1) {
            size_t first = 0, second = 1;
            float least = added(areas[0], areas[1]);
            for (size_t i = 0; i < areas.size(); ++i) {
                for (size_t j = i + 1; j < areas.size(); ++j) {
                    if (const float cost = added(areas[i], areas[j]); cost < least) {
                        least = cost;
                        std::tie(first, second) = std::tuple(i, j);
                    }
                }
            }
            if (least >= kPassPixels && areas.size() <= kMostAreas) break;
            areas[first] = Around(areas[first], areas[second]);
            areas.erase(areas.begin() + std::ptrdiff_t(second));
        }
        return areas;
    }

private:
    bool MarkedAt(int scale, int column, int row) const {
        for (int r = row * scale; r < std::min((row + 1) * scale, _rows); ++r) {
            for (int c = column * scale; c < std::min((column + 1) * scale, _columns); ++c) {
                if (_marked[size_t(r * _columns + c)]) return true;
            }
        }
        return false;
    }

    std::vector<Rect> AreasAt(int scale) const {
        const int columns = (_columns + scale - 1) / scale, rows = (_rows + scale - 1) / scale;
        const float side = float(kSquare * scale);
        struct Open {
            int first, last, top;
        };
        std::vector<Open> open, runs;
        std::vector<Rect> areas;
        const auto close = [&](const Open& run, int bottom) {
            areas.push_back(Rect::Between({float(run.first) * side, float(run.top) * side},
                                          glm::min(Vec2(float(run.last + 1) * side, float(bottom) * side), _size)));
        };
        for (int row = 0; row <= rows; ++row) {
            runs.clear();
            for (int column = 0; row < rows && column < columns;) {
                if (!MarkedAt(scale, column, row)) {
                    ++column;
                    continue;
                }
                const int first = column;
                while (column < columns && MarkedAt(scale, column, row)) ++column;
                runs.push_back({first, column - 1, row});
            }
            for (const Open& run : open) {
                const auto same = std::ranges::find_if(
                    runs, [&](const Open& next) { return next.first == run.first && next.last == run.last; });
                if (same == runs.end()) {
                    close(run, row);
                } else {
                    same->top = run.top;
                }
            }
            open.swap(runs);
        }
        return areas;
    }

    int _columns, _rows;
    Vec2 _size;
    float _most, _markedArea = 0;
    std::vector<std::uint8_t> _marked;
};

// Where one frame's parts differ from the last's.
class Differ {
public:
    Differ(const DrawList& before, const DrawList& now, Marks& marks) : _before(before), _now(now), _marks(marks) {}

    void Compare() {
        struct Key {
            const void* source;
            int section, part;
            auto Tuple() const { return std::tuple(source, section); }
        };
        std::vector<Key> old;
        old.reserve(size_t(_before.PartCount()));
        for (int part = 0; part < _before.PartCount(); ++part) {
            const DrawList::Part each = _before.PartAt(part);
            old.push_back({each.source, each.section, part});
        }
        std::ranges::sort(old, {}, [](const Key& key) { return std::tuple(key.source, key.section, key.part); });
        std::vector<bool> matched(old.size(), false);

        // A part drawn in another order among the others than before counts in both places; where a pair has swapped,
        // one of the two is enough.
        int lastInOrder = -1;
        for (int part = 0; part < _now.PartCount() && !_marks.Full(); ++part) {
            const DrawList::Part each = _now.PartAt(part);
            const Key key{each.source, each.section, 0};
            auto found = std::ranges::lower_bound(old, key.Tuple(), {}, &Key::Tuple);
            while (found != old.end() && found->Tuple() == key.Tuple() && matched[size_t(found - old.begin())]) {
                ++found;
            }
            if (found == old.end() || found->Tuple() != key.Tuple()) {
                _marks.Part(_now, part);
                continue;
            }
            matched[size_t(found - old.begin())] = true;
            if (found->part < lastInOrder) {
                _marks.Part(_now, part);
                _marks.Part(_before, found->part);
                continue;
            }
            lastInOrder = found->part;
            ComparePart(part, found->part);
        }
        if (_marks.Full()) return;
        for (size_t i = 0; i < old.size(); ++i) {
            if (!matched[i]) _marks.Part(_before, old[i].part);
        }
    }

private:
    bool SameTriangle(std::span<const int> now, size_t at, std::span<const int> old, size_t oldAt) const {
        for (int corner = 0; corner < 3; ++corner) {
            if (!Same(_now.Vertices()[now[at * 3 + corner]], _before.Vertices()[old[oldAt * 3 + corner]])) return false;
        }
        return true;
    }

    // A triangle that changed counts in both places; where triangles came or went, all those between the alike start
    // and the alike end. Only the new list's textures are looked at: the old one's may be gone.
    void ComparePart(int part, int oldPart) {
        const DrawList::Part each = _now.PartAt(part), old = _before.PartAt(oldPart);
        if (!(each.paint == old.paint) || IsNew(each.paint)) {
            _marks.Part(_now, part);
            _marks.Part(_before, oldPart);
            return;
        }
        const auto now = each.indices, was = old.indices;
        const size_t count = now.size() / 3, oldCount = was.size() / 3;
        const auto mark = [&](size_t from, size_t to, size_t oldFrom, size_t oldTo) {
            for (size_t i = from; i < to; ++i) _marks.Triangle(_now, part, now.subspan(i * 3, 3));
            for (size_t i = oldFrom; i < oldTo; ++i) _marks.Triangle(_before, oldPart, was.subspan(i * 3, 3));
        };
        if (count == oldCount) {
            for (size_t i = 0; i < count; ++i) {
                if (!SameTriangle(now, i, was, i)) mark(i, i + 1, i, i + 1);
            }
            return;
        }
        size_t front = 0, back = 0;
        while (front < count && front < oldCount && SameTriangle(now, front, was, front)) ++front;
        while (back < count - front && back < oldCount - front &&
               SameTriangle(now, count - 1 - back, was, oldCount - 1 - back)) {
            ++back;
        }
        mark(front, count - back, front, oldCount - back);
    }

    const DrawList &_before, &_now;
    Marks& _marks;
};

} // namespace

Damage FindDamage(const DrawList& before, const DrawList& now, Vec2 size, float wholeFrom) {
    const Damage whole{.whole = true};
    const Color background = now.Background(), oldBackground = before.Background();
    if (std::memcmp(&background, &oldBackground, sizeof(Color)) != 0) return whole;
    Marks marks(size, wholeFrom);
    Differ(before, now, marks).Compare();
    if (marks.Full()) return whole;
    Damage damage{.areas = marks.Areas()};
    float total = 0;
    for (const Rect& area : damage.areas) total += area.width * area.height;
    if (total > wholeFrom * size.x * size.y) return whole;
    return damage;
}

} // namespace engine
