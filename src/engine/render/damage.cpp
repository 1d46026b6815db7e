#include "engine/render/damage.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "engine/render/texture.h"

namespace engine {
namespace {

// Linear filtering and soft edges reach a little beyond a triangle.
constexpr float kBleed = 2;
// Nearby changes are drawn as one, which costs less than a call for each.
constexpr float kGather = 24;
constexpr size_t kMostAreas = 8;
constexpr float kMostShare = 0.6f;

bool Same(const Vertex& a, const Vertex& b) {
    return a.position == b.position && a.uv == b.uv && std::memcmp(&a.color, &b.color, sizeof(a.color)) == 0;
}

bool Near(const Rect& a, const Rect& b) {
    return a.x - kGather < b.x + b.width && b.x - kGather < a.x + a.width && a.y - kGather < b.y + b.height &&
           b.y - kGather < a.y + a.height;
}

Rect Around(const Rect& a, const Rect& b) {
    return Rect::Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

void Include(std::vector<Rect>& areas, Rect area) {
    for (auto near = areas.begin();
         (near = std::ranges::find_if(areas, [&](const Rect& r) { return Near(r, area); })) != areas.end();) {
        area = Around(*near, area);
        areas.erase(near);
    }
    areas.push_back(area);
}

bool IsNew(const Paint& paint) {
    return paint.texture && (!paint.texture->deviceCopy || paint.texture->HasChanges());
}

// The areas of one frame's draw list that another's differs in.
class Differ {
public:
    Differ(const DrawList& before, const DrawList& now) : _before(before), _now(now) {}

    void Compare() {
        const auto calls = _now.Calls(), old = _before.Calls();
        // The calls that begin and end both lists alike are matched; those between them are new or gone.
        size_t front = 0, back = 0;
        while (front < calls.size() && front < old.size() && calls[front].paint == old[front].paint) ++front;
        while (back < calls.size() - front && back < old.size() - front &&
               calls[calls.size() - 1 - back].paint == old[old.size() - 1 - back].paint) {
            ++back;
        }
        for (size_t i = 0; i < front; ++i) CompareCall(calls[i], old[i]);
        for (size_t i = 0; i < back; ++i) CompareCall(calls[calls.size() - 1 - i], old[old.size() - 1 - i]);
        for (size_t i = front; i < calls.size() - back; ++i) AddAll(_now, _now.Indices(calls[i]));
        for (size_t i = front; i < old.size() - back; ++i) AddAll(_before, _before.Indices(old[i]));
    }

    std::vector<Rect> areas;

private:
    Vec2 Corner(const DrawList& list, std::span<const int> indices, size_t triangle, int corner) const {
        return list.Vertices()[indices[triangle * 3 + corner]].position;
    }

    bool SameTriangle(std::span<const int> now, size_t at, std::span<const int> old, size_t oldAt) const {
        for (int corner = 0; corner < 3; ++corner) {
            if (!Same(_now.Vertices()[now[at * 3 + corner]], _before.Vertices()[old[oldAt * 3 + corner]])) return false;
        }
        return true;
    }

    void AddTriangle(const DrawList& list, std::span<const int> indices, size_t triangle) {
        Vec2 low = Corner(list, indices, triangle, 0), high = low;
        for (int corner = 1; corner < 3; ++corner) {
            low = glm::min(low, Corner(list, indices, triangle, corner));
            high = glm::max(high, Corner(list, indices, triangle, corner));
        }
        Include(areas, Rect::Between(low - kBleed, high + kBleed));
    }

    void AddAll(const DrawList& list, std::span<const int> indices) {
        for (size_t triangle = 0; triangle < indices.size() / 3; ++triangle) AddTriangle(list, indices, triangle);
    }

    // Two calls of one paint: a triangle that changed counts in both places; where triangles came or went, all those
    // between the alike start and the alike end.
    void CompareCall(const DrawCall& call, const DrawCall& oldCall) {
        const auto now = _now.Indices(call), old = _before.Indices(oldCall);
        if (IsNew(call.paint)) {
            AddAll(_now, now);
            AddAll(_before, old);
            return;
        }
        const size_t count = now.size() / 3, oldCount = old.size() / 3;
        if (count == oldCount) {
            for (size_t i = 0; i < count; ++i) {
                if (SameTriangle(now, i, old, i)) continue;
                AddTriangle(_now, now, i);
                AddTriangle(_before, old, i);
            }
            return;
        }
        size_t front = 0, back = 0;
        while (front < count && front < oldCount && SameTriangle(now, front, old, front)) ++front;
        while (back < count - front && back < oldCount - front &&
               SameTriangle(now, count - 1 - back, old, oldCount - 1 - back)) {
            ++back;
        }
        for (size_t i = front; i < count - back; ++i) AddTriangle(_now, now, i);
        for (size_t i = front; i < oldCount - back; ++i) AddTriangle(_before, old, i);
    }

    const DrawList &_before, &_now;
};

} // namespace

Damage FindDamage(const DrawList& before, const DrawList& now, Vec2 size) {
    const Damage whole{.whole = true};
    const Color background = now.Background(), oldBackground = before.Background();
    if (std::memcmp(&background, &oldBackground, sizeof(Color)) != 0) return whole;
    Differ differ(before, now);
    differ.Compare();
    Damage damage{.areas = std::move(differ.areas)};

    const Rect screen{0, 0, size.x, size.y};
    float covered = 0;
    std::erase_if(damage.areas, [&](Rect& area) {
        area = screen.Intersection(area);
        covered += area.width * area.height;
        return area.IsEmpty();
    });
    if (covered > kMostShare * size.x * size.y) return whole;
    // Too many calls cost more than they save: the two whose joining adds least become one, until few are left.
    auto& areas = damage.areas;
    const auto added = [](const Rect& a, const Rect& b) {
        const Rect both = Around(a, b);
        return both.width * both.height - a.width * a.height - b.width * b.height;
    };
    while (areas.size() > kMostAreas) {
        size_t first = 0, second = 1;
        for (size_t i = 0; i < areas.size(); ++i) {
            for (size_t j = i + 1; j < areas.size(); ++j) {
                if (added(areas[i], areas[j]) < added(areas[first], areas[second])) std::tie(first, second) = {i, j};
            }
        }
        areas[first] = Around(areas[first], areas[second]);
        areas.erase(areas.begin() + std::ptrdiff_t(second));
    }
    float total = 0;
    for (const Rect& area : areas) total += area.width * area.height;
    if (total > kMostShare * size.x * size.y) return whole;
    return damage;
}

} // namespace engine
