#include "tower/view/badge_owners.h"

#include <algorithm>
#include <tuple>

namespace KVRT {
namespace {

// What the badges' places cost together: lines through other badges first, then badges far from their own, then
// how far they stand.
struct Standing {
    int crossings = 0, far = 0;
    float distance = 0;

    bool BetterThan(const Standing& other) const {
        constexpr float kWorthIt = 1; // unit, lest two badges of equal standing trade back and forth
        if (std::tie(crossings, far) != std::tie(other.crossings, other.far)) {
            return std::tie(crossings, far) < std::tie(other.crossings, other.far);
        }
        return distance < other.distance - kWorthIt;
    }
};

Standing StandingOf(const std::vector<OwnedBadge>& badges) {
    Standing standing;
    for (size_t i = 0; i < badges.size(); ++i) {
        const OwnedBadge& owned = badges[i];
        if (owned.badge.IsEmpty() || owned.object.IsEmpty()) continue;
        // Over its own object is best; beside it, the nearer its middle the better.
        standing.distance +=
            GapBetween(owned.Read(), owned.object) + 0.1f * glm::length(owned.Read().Center() - owned.object.Center());
        if (!IsFar(owned)) continue;
        ++standing.far;
        standing.crossings += TieCrossings(badges, i);
    }
    return standing;
}

Rect CentredAt(const Rect& rect, Vec2 centre) {
    return {centre.x - rect.width / 2, centre.y - rect.height / 2, rect.width, rect.height};
}

} // namespace

// Clips the line to the rect's slabs, one axis after the other.
bool Crosses(Vec2 from, Vec2 to, const Rect& rect) {
    constexpr float kEdge = 1; // unit: a line along an edge passes by
    const Vec2 low = rect.Min() + Vec2{kEdge, kEdge}, high = rect.Max() - Vec2{kEdge, kEdge};
    if (low.x >= high.x || low.y >= high.y) return false;
    const Vec2 along = to - from;
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 2; ++axis) {
        if (along[axis] == 0) {
            if (from[axis] <= low[axis] || from[axis] >= high[axis]) return false;
            continue;
        }
        float a = (low[axis] - from[axis]) / along[axis], b = (high[axis] - from[axis]) / along[axis];
        if (a > b) std::swap(a, b);
        enter = std::max(enter, a);
        leave = std::min(leave, b);
        if (enter >= leave) return false;
    }
    return true;
}

Vec2 OwnedBadge::To() const {
    const float inset = std::min(object.width, object.height) / 4;
    return glm::clamp(From(), object.Min() + Vec2{inset, inset}, object.Max() - Vec2{inset, inset});
}

void OwnedBadge::MoveTo(const Rect& place) {
    const Vec2 by = place.Min() - badge.Min();
    if (!words.IsEmpty()) words = Moved(words, by);
    if (!text.IsEmpty()) text = Moved(text, by);
    badge = place;
}

bool IsFar(const OwnedBadge& badge) {
    return !badge.badge.IsEmpty() && !badge.object.IsEmpty() && GapBetween(badge.Read(), badge.object) > kNearOwner;
}

int TieCrossings(const std::vector<OwnedBadge>& badges, size_t index) {
    const OwnedBadge& tied = badges[index];
    int crossings = 0;
    for (size_t i = 0; i < badges.size(); ++i) {
        const Rect& words = badges[i].text.IsEmpty() ? badges[i].Read() : badges[i].text;
        if (i != index && !badges[i].badge.IsEmpty()) crossings += Crosses(tied.From(), tied.To(), words);
    }
    return crossings;
}

void TradeTowardsOwners(std::vector<OwnedBadge>& badges, const BlockingOf& blocking) {
    const auto rects = [&] {
        std::vector<Rect> all;
        for (const OwnedBadge& owned : badges) all.push_back(owned.badge);
        return all;
    };
    Standing standing = StandingOf(badges);
    // Each trade betters the standing, so the passes end; a few are enough for a room of six.
    constexpr int kPasses = 4;
    for (int pass = 0; pass < kPasses; ++pass) {
        bool traded = false;
        for (size_t a = 0; a < badges.size(); ++a) {
            for (size_t b = a + 1; b < badges.size(); ++b) {
                if (badges[a].badge.IsEmpty() || badges[b].badge.IsEmpty()) continue;
                const std::vector<Rect> before = rects();
                const int wasA = blocking(a, before[a], before), wasB = blocking(b, before[b], before);
                std::vector<OwnedBadge> tried = badges;
                tried[a].MoveTo(CentredAt(badges[a].badge, badges[b].badge.Center()));
                tried[b].MoveTo(CentredAt(badges[b].badge, badges[a].badge.Center()));
                std::vector<Rect> after = before;
                after[a] = tried[a].badge;
                after[b] = tried[b].badge;
                if (blocking(a, after[a], after) > wasA || blocking(b, after[b], after) > wasB) continue;
                if (const Standing now = StandingOf(tried); now.BetterThan(standing)) {
                    badges = std::move(tried);
                    standing = now;
                    traded = true;
                }
            }
        }
        if (!traded) break;
    }
}

} // namespace KVRT
