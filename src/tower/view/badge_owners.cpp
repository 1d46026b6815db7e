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

// Weighed with each line as it is routed, to its object's nearest point while places are tried: routing every line of
// every place tried would cost frames.
Standing StandingOf(const std::vector<OwnedBadge>& badges) {
    Standing standing;
    for (size_t i = 0; i < badges.size(); ++i) {
        const OwnedBadge& owned = badges[i];
        if (owned.badge.IsEmpty() || owned.object.IsEmpty()) continue;
        // Over its own object is best; beside it, the nearer its middle the better.
        standing.distance +=
            GapBetween(owned.Read(), owned.object) + 0.1f * glm::length(owned.Read().Center() - owned.object.Center());
        if (IsTied(owned)) standing.crossings += TieCrossings(badges, i);
        standing.far += IsFar(owned);
    }
    return standing;
}

Rect CentredAt(const Rect& rect, Vec2 centre) {
    return {centre.x - rect.width / 2, centre.y - rect.height / 2, rect.width, rect.height};
}

// Where a line still crosses another's badge, any one badge moves to the place in the room, no more in anyone's way,
// from which they all stand best: out of a line's way, or to where its own line runs clear.
void MoveOneOffTheLines(std::vector<OwnedBadge>& badges, const std::vector<size_t>& shown, const std::vector<int>& was,
                        const BlockingOf& blocking, Standing& standing) {
    constexpr float kStep = 24, kFarthest = 312; // units
    if (standing.crossings == 0) return;
    for (const size_t i : shown) {
        std::vector<Rect> at;
        for (const OwnedBadge& owned : badges) at.push_back(owned.badge);
        const Rect from = at[i];
        std::optional<Rect> best;
        for (float dx = -kFarthest; dx <= kFarthest; dx += kStep) {
            for (float dy = -kFarthest; dy <= kFarthest; dy += kStep) {
                at[i] = Moved(from, {dx, dy});
                // Over another badge it is in the way whatever else it does.
                if (std::ranges::any_of(shown, [&](size_t k) { return k != i && at[i].Overlaps(at[k]); })) continue;
                badges[i].MoveTo(at[i]);
                const Standing now = StandingOf(badges);
                if (!now.BetterThan(standing)) continue;
                if (std::ranges::any_of(shown, [&](size_t k) { return blocking(k, at[k], at) > was[k]; })) continue;
                standing = now;
                best = at[i];
            }
        }
        badges[i].MoveTo(best ? *best : from);
        if (standing.crossings == 0) return;
    }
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

bool Crosses(Vec2 from, Vec2 to, Vec2 otherFrom, Vec2 otherTo) {
    const auto side = [](Vec2 a, Vec2 b, Vec2 c) {
        const float turn = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        return turn > 0 ? 1 : turn < 0 ? -1 : 0;
    };
    return side(from, to, otherFrom) * side(from, to, otherTo) < 0 &&
           side(otherFrom, otherTo, from) * side(otherFrom, otherTo, to) < 0;
}

Vec2 OwnedBadge::To() const {
    return end ? *end : Nearest();
}

Vec2 OwnedBadge::Nearest() const {
    if (!ends.empty()) {
        return *std::ranges::min_element(ends, {}, [from = From()](Vec2 end) { return glm::length(end - from); });
    }
    const float inset = std::min(object.width, object.height) / 4;
    return glm::clamp(From(), object.Min() + Vec2{inset, inset}, object.Max() - Vec2{inset, inset});
}

void OwnedBadge::MoveTo(const Rect& place) {
    const Vec2 by = place.Min() - badge.Min();
    if (!words.IsEmpty()) words = Moved(words, by);
    if (!text.IsEmpty()) text = Moved(text, by);
    for (Rect& part : parts) part = Moved(part, by);
    badge = place;
}

bool IsFar(const OwnedBadge& badge) {
    return !badge.badge.IsEmpty() && !badge.object.IsEmpty() && GapBetween(badge.Read(), badge.object) > kNearOwner;
}

bool IsTied(const OwnedBadge& badge) {
    return !badge.badge.IsEmpty() && (badge.over || IsFar(badge));
}

int TieCrossings(const std::vector<OwnedBadge>& badges, size_t index) {
    const OwnedBadge& tied = badges[index];
    int crossings = 0;
    for (size_t i = 0; i < badges.size(); ++i) {
        const OwnedBadge& other = badges[i];
        if (i == index || other.badge.IsEmpty()) continue;
        constexpr int kWords = 100;
        const auto crossed = [&](const Rect& part) { return Crosses(tied.From(), tied.To(), part); };
        crossings += kWords * crossed(other.text.IsEmpty() ? other.Read() : other.text);
        crossings += std::ranges::any_of(other.parts, crossed);
        crossings += IsTied(other) && Crosses(tied.From(), tied.To(), other.From(), other.To());
    }
    return crossings;
}

void RouteTies(std::vector<OwnedBadge>& badges) {
    for (OwnedBadge& owned : badges) owned.end.reset();
    for (size_t i = 0; i < badges.size(); ++i) {
        OwnedBadge& owned = badges[i];
        if (!IsTied(owned) || owned.object.IsEmpty()) continue;
        // Its nearest point first, then points across the object: where it is seen, or else a little inside its edges.
        std::vector<Vec2> ends{owned.Nearest()};
        if (!owned.ends.empty()) {
            ends.insert(ends.end(), owned.ends.begin(), owned.ends.end());
        } else {
            const float inset = std::min(owned.object.width, owned.object.height) / 8;
            const Vec2 low = owned.object.Min() + Vec2{inset, inset}, high = owned.object.Max() - Vec2{inset, inset};
            constexpr int kAcross = 5;
            for (int x = 0; x < kAcross; ++x) {
                for (int y = 0; y < kAcross; ++y) {
                    ends.push_back(low + (high - low) * Vec2{float(x), float(y)} / float(kAcross - 1));
                }
            }
        }
        // Another point only where the nearest crosses something, and then the shortest way that crosses least.
        owned.end = ends.front();
        if (TieCrossings(badges, i) == 0) continue;
        std::optional<std::pair<int, float>> best;
        Vec2 chosen = ends.front();
        for (const Vec2 end : ends) {
            owned.end = end;
            const std::pair<int, float> cost{TieCrossings(badges, i), glm::length(end - owned.From())};
            if (!best || cost.first < best->first || (cost.first == best->first && cost.second < best->second - 1)) {
                best = cost;
                chosen = end;
            }
        }
        owned.end = chosen;
    }
}

void TradeTowardsOwners(std::vector<OwnedBadge>& badges, const BlockingOf& blocking) {
    const auto rects = [&] {
        std::vector<Rect> all;
        for (const OwnedBadge& owned : badges) all.push_back(owned.badge);
        return all;
    };
    Standing standing = StandingOf(badges);
    std::vector<size_t> shown;
    for (size_t i = 0; i < badges.size(); ++i) {
        if (!badges[i].badge.IsEmpty()) shown.push_back(i);
    }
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
    // Trades of two can leave a line across a badge where three would have to trade together: one badge then moves.
    const std::vector<Rect> placed = rects();
    std::vector<int> was(badges.size());
    for (const size_t i : shown) was[i] = blocking(i, placed[i], placed);
    MoveOneOffTheLines(badges, shown, was, blocking, standing);
    RouteTies(badges);
}

} // namespace KVRT
