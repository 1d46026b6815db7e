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

} // namespace

Damage FindDamage(const DrawList& before, const DrawList& now, Vec2 size) {
    const Damage whole{.whole = true};
    const auto calls = now.Calls(), oldCalls = before.Calls();
    const auto vertices = now.Vertices(), oldVertices = before.Vertices();
    const Color background = now.Background(), oldBackground = before.Background();
    if (std::memcmp(&background, &oldBackground, sizeof(Color)) != 0 || calls.size() != oldCalls.size() ||
        vertices.size() != oldVertices.size()) {
        return whole;
    }
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].paint != oldCalls[i].paint || IsNew(calls[i].paint) ||
            !std::ranges::equal(now.Indices(calls[i]), before.Indices(oldCalls[i]))) {
            return whole;
        }
    }

    Damage damage;
    for (const DrawCall& call : calls) {
        const auto indices = now.Indices(call);
        for (size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
            const int a = indices[corner], b = indices[corner + 1], c = indices[corner + 2];
            if (Same(vertices[a], oldVertices[a]) && Same(vertices[b], oldVertices[b]) &&
                Same(vertices[c], oldVertices[c])) {
                continue;
            }
            Vec2 low = vertices[a].position, high = low;
            for (const int index : {a, b, c}) {
                for (const Vec2 at : {vertices[index].position, oldVertices[index].position}) {
                    low = glm::min(low, at);
                    high = glm::max(high, at);
                }
            }
            Include(damage.areas, Rect::Between(low - kBleed, high + kBleed));
        }
    }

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
