#include "tower/view/badge_owners.h"

#include <algorithm>
#include <numeric>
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

// Moved the least that brings it inside the room, where one is given and it fits: a badge that trades for a smaller
// one's place, its marks above it, still stands in the room.
Rect Within(const Rect& rect, const Rect& room) {
    if (room.IsEmpty() || rect.width > room.width || rect.height > room.height) return rect;
    const Vec2 by = glm::max(room.Min() - rect.Min(), Vec2{0}) + glm::min(room.Max() - rect.Max(), Vec2{0});
    return Moved(rect, by);
}

// The lines of the tied badges as drawn, and what each badge covers with its marks: weighed once for the many
// questions that a search asks of the same places.
struct Drawn {
    std::vector<std::optional<TieWay>> ways;
    std::vector<Rect> around;
};
Drawn DrawnOf(const std::vector<OwnedBadge>& badges);
// What a line along those stretches from the one at `index` crosses of the others, drawn as they are.
// With `any`, it stops at the first.
int CrossingsWith(const std::vector<OwnedBadge>& badges, const Drawn& drawn, size_t index,
                  std::span<const std::pair<Vec2, Vec2>> stretches, bool any = false);

// What a line straight to its object crosses where it goes, or else at the best of a few of its ends: as it will be
// routed, without routing every line of every place tried, which would cost frames.
int StraightCrossings(const std::vector<OwnedBadge>& badges, const Drawn& drawn, size_t index) {
    constexpr size_t kEnds = 6;
    const OwnedBadge& owned = badges[index];
    int least = CrossingsWith(badges, drawn, index, *drawn.ways[index]);
    for (size_t k = 0; least > 0 && k < kEnds && !owned.ends.empty(); ++k) {
        const Vec2 end = owned.ends[k * owned.ends.size() / kEnds];
        const std::pair<Vec2, Vec2> straight[] = {{owned.From(), end}};
        least = std::min(least, CrossingsWith(badges, drawn, index, straight));
    }
    return least;
}

Standing StandingOf(const std::vector<OwnedBadge>& badges) {
    Standing standing;
    const Drawn drawn = DrawnOf(badges);
    for (size_t i = 0; i < badges.size(); ++i) {
        const OwnedBadge& owned = badges[i];
        if (owned.badge.IsEmpty() || owned.object.IsEmpty()) continue;
        // Over its own object is best; beside it, the nearer its middle the better.
        standing.distance +=
            GapBetween(owned.Read(), owned.object) + 0.1f * glm::length(owned.Read().Center() - owned.object.Center());
        if (IsTied(owned)) standing.crossings += StraightCrossings(badges, drawn, i);
        standing.far += IsFar(owned);
    }
    return standing;
}

// Where lines still cross, those of the far badges that cross may all trade places at once, each place going by the
// sign, in whichever order they then stand best, none more in the way: three can clear what no two could.
void TradeAllTheFar(std::vector<OwnedBadge>& badges, const std::vector<size_t>& shown, const std::vector<int>& was,
                    const BlockingOf& blocking, Standing& standing) {
    if (standing.crossings == 0) return;
    std::vector<size_t> far;
    for (const size_t i : shown) {
        if (IsFar(badges[i])) far.push_back(i);
    }
    constexpr size_t kMost = 5; // 120 orders
    if (far.size() < 3 || far.size() > kMost) return;
    std::vector<Vec2> signs;
    for (const size_t i : far) signs.push_back(badges[i].From());
    std::vector<size_t> order(far.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::optional<std::vector<OwnedBadge>> best;
    while (std::ranges::next_permutation(order).found) {
        std::vector<OwnedBadge> tried = badges;
        for (size_t k = 0; k < far.size(); ++k) {
            OwnedBadge& owned = tried[far[k]];
            owned.MoveTo(Moved(owned.badge, signs[order[k]] - owned.From()));
        }
        std::vector<Rect> at;
        for (const OwnedBadge& owned : tried) at.push_back(owned.badge);
        if (std::ranges::any_of(shown, [&](size_t k) { return blocking(k, at[k], at) > was[k]; })) continue;
        if (const Standing now = StandingOf(tried); now.BetterThan(standing)) {
            standing = now;
            best = std::move(tried);
        }
    }
    if (best) badges = std::move(*best);
}

// Where a line still crosses another's badge, any one badge moves to the place in the room, no more in anyone's way,
// from which they all stand best: out of a line's way, or to where its own line runs clear.
void MoveOneOffTheLines(std::vector<OwnedBadge>& badges, const std::vector<size_t>& shown, const std::vector<int>& was,
                        const BlockingOf& blocking, Standing& standing) {
    constexpr float kStep = 32, kFarthest = 320; // units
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

bool SeenPicture::SeenAt(Vec2 at) const {
    if (cell <= 0 || !area.Contains(at)) return false;
    const int column = std::min(columns - 1, int((at.x - area.x) / cell)),
              row = std::min(rows - 1, int((at.y - area.y) / cell));
    return seen[size_t(row * columns + column)];
}

bool IsFar(const OwnedBadge& badge) {
    return !badge.badge.IsEmpty() && !badge.object.IsEmpty() && GapBetween(badge.Read(), badge.object) > kNearOwner;
}

bool IsTied(const OwnedBadge& badge) {
    return !badge.badge.IsEmpty() && (badge.over || IsFar(badge));
}

TieWay OwnedBadge::Stretches() const {
    if (!bend) return {{{{From(), To()}}}, 1};
    return {{{{From(), *bend}, {*bend, To()}}}, 2};
}

namespace {

float DistanceTo(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float length = glm::dot(along, along);
    const float at = length > 0 ? std::clamp(glm::dot(point - from, along) / length, 0.f, 1.f) : 0.f;
    return glm::length(point - (from + along * at));
}

// Two lines that cross, or pass or end so close that they read as one that forks.
bool Meet(const std::pair<Vec2, Vec2>& a, const std::pair<Vec2, Vec2>& b) {
    constexpr float kApart = 10; // units
    return Crosses(a.first, a.second, b.first, b.second) || DistanceTo(a.first, b.first, b.second) < kApart ||
           DistanceTo(a.second, b.first, b.second) < kApart || DistanceTo(b.first, a.first, a.second) < kApart ||
           DistanceTo(b.second, a.first, a.second) < kApart;
}

// What a line along those stretches crosses of another's words and parts.
int CrossingsOf(const OwnedBadge& other, std::span<const std::pair<Vec2, Vec2>> stretches) {
    constexpr int kWords = 100;
    const auto crossed = [&](const Rect& part) {
        return std::ranges::any_of(stretches, [&](const auto& way) { return Crosses(way.first, way.second, part); });
    };
    return kWords * crossed(other.text.IsEmpty() ? other.Read() : other.text) +
           std::ranges::any_of(other.parts, crossed);
}

} // namespace

namespace {

Drawn DrawnOf(const std::vector<OwnedBadge>& badges) {
    Drawn drawn;
    drawn.ways.resize(badges.size());
    drawn.around.resize(badges.size());
    for (size_t i = 0; i < badges.size(); ++i) {
        const OwnedBadge& owned = badges[i];
        if (owned.badge.IsEmpty()) continue;
        Rect& around = drawn.around[i];
        around = Around(owned.badge, owned.text);
        for (const Rect& part : owned.parts) around = Around(around, part);
        if (IsTied(owned)) drawn.ways[i] = owned.Stretches();
    }
    return drawn;
}

int CrossingsWith(const std::vector<OwnedBadge>& badges, const Drawn& drawn, size_t index,
                  std::span<const std::pair<Vec2, Vec2>> stretches, bool any) {
    int crossings = 0;
    for (size_t i = 0; i < badges.size(); ++i) {
        const OwnedBadge& other = badges[i];
        if (i == index || other.badge.IsEmpty()) continue;
        // A line that misses all of it misses each.
        const Rect& around = drawn.around[i];
        const bool near = std::ranges::any_of(stretches, [&](const auto& way) {
            return around.Contains(way.first) || around.Contains(way.second) || Crosses(way.first, way.second, around);
        });
        if (near) crossings += CrossingsOf(other, stretches);
        if (any && crossings > 0) return crossings;
        if (!drawn.ways[i]) continue;
        const TieWay& theirs = *drawn.ways[i];
        crossings += std::ranges::any_of(stretches, [&](const auto& way) {
            return std::ranges::any_of(theirs, [&](const auto& their) { return Meet(way, their); });
        });
    }
    return crossings;
}

int CrossingsWith(const std::vector<OwnedBadge>& badges, const Drawn& drawn, size_t index, bool any = false) {
    const TieWay way = badges[index].Stretches();
    return CrossingsWith(badges, drawn, index, way, any);
}

} // namespace

int TieCrossings(const std::vector<OwnedBadge>& badges, size_t index) {
    return CrossingsWith(badges, DrawnOf(badges), index);
}

int TieCrossings(const std::vector<OwnedBadge>& badges, size_t index,
                 std::span<const std::pair<Vec2, Vec2>> stretches) {
    return CrossingsWith(badges, DrawnOf(badges), index, stretches);
}

namespace {

// Where a line may leave the badge, from its lower left corner: its sign, else the foot or a side of its words.
std::vector<Vec2> LeavingPoints(const OwnedBadge& owned) {
    const Rect& words = owned.Read();
    const Vec2 corner = owned.badge.Min();
    return {owned.sign, Vec2{words.Center().x, words.Min().y} - corner, Vec2{words.Min().x, words.Center().y} - corner,
            Vec2{words.Max().x, words.Center().y} - corner};
}

// What its own line crosses of its own words, away from its sign: a label that reads as crossed out.
bool CrossesOwnWords(const OwnedBadge& owned) {
    return std::ranges::any_of(owned.Stretches(),
                               [&](const auto& way) { return Crosses(way.first, way.second, owned.text); });
}

// How many other objects' pictures a line from the one at `index` passes over where they are seen, outside its badge.
int PicturesUnder(const std::vector<OwnedBadge>& badges, size_t index, const TieWay& way) {
    const Rect& from = badges[index].badge;
    int crossed = 0;
    for (size_t j = 0; j < badges.size(); ++j) {
        const SeenPicture& picture = badges[j].picture;
        if (j == index || picture.seen.empty()) continue;
        crossed += std::ranges::any_of(way, [&](const auto& stretch) {
            const auto [start, end] = stretch;
            if (!Crosses(start, end, picture.area)) return false;
            // Every half cell along it.
            const int steps = std::max(1, int(2 * glm::length(end - start) / picture.cell));
            for (int step = 0; step <= steps; ++step) {
                const Vec2 at = start + (end - start) * (float(step) / float(steps));
                if (!from.Contains(at) && picture.SeenAt(at)) return true;
            }
            return false;
        });
    }
    return crossed;
}

// A line from the badge to one of a few of its ends that turns once, at a point of a grid around the two, and crosses
// none of the others: the shortest such, or none.
void BendAround(std::vector<OwnedBadge>& badges, const Drawn& others, size_t index, const std::vector<Vec2>& ends,
                const Rect& room, bool pictures) {
    constexpr float kStep = 28, kAround = 120; // units
    constexpr size_t kEnds = 8;
    constexpr float kDetour = 1.6f;
    OwnedBadge& owned = badges[index];
    std::vector<Vec2> few;
    for (size_t k = 0; k < kEnds && !ends.empty(); ++k) few.push_back(ends[k * ends.size() / kEnds]);
    Rect area = Grown(Around(owned.badge, owned.object), kAround);
    if (!room.IsEmpty()) area = area.Intersection(room);
    struct Way {
        std::optional<Vec2> leave;
        Vec2 bend, end;
    };
    std::optional<Way> best;
    float shortest = 0;
    const std::vector<Vec2> leaving = LeavingPoints(owned);
    // From the sign where it can, else from the first place on its words that finds a way.
    for (size_t from = 0; from < leaving.size() && !best; ++from) {
        owned.leave = from == 0 ? std::nullopt : std::optional(leaving[from]);
        const Vec2 start = owned.From();
        for (float x = area.Min().x; x <= area.Max().x; x += kStep) {
            for (float y = area.Min().y; y <= area.Max().y; y += kStep) {
                const Vec2 bend{x, y};
                // Not back over its own words, which would read as crossed out.
                if (Crosses(start, bend, owned.text)) continue;
                for (const Vec2 end : few) {
                    const float length = glm::length(bend - start) + glm::length(end - bend);
                    if (best && length >= shortest) continue;
                    // A line that doubles back, or goes far out of its way, no longer reads as leading to its object.
                    const Vec2 first = bend - start, then = end - bend;
                    if (glm::dot(first, then) < 0 || length > kDetour * glm::length(end - start)) continue;
                    owned.bend = bend;
                    owned.end = end;
                    if (CrossingsWith(badges, others, index, true) == 0 && !CrossesOwnWords(owned) &&
                        (!pictures || PicturesUnder(badges, index, owned.Stretches()) == 0)) {
                        best = Way{owned.leave, bend, end};
                        shortest = length;
                    }
                }
            }
        }
    }
    owned.bend.reset();
    owned.leave.reset();
    if (best) {
        owned.leave = best->leave;
        owned.bend = best->bend;
        owned.end = best->end;
    }
}

// The straight way that crosses least, or else one that bends.
void RouteTie(std::vector<OwnedBadge>& badges, size_t i, const Rect& room, bool bends, bool offPictures = false) {
    OwnedBadge& owned = badges[i];
    owned.leave.reset();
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
    // Another point only where the nearest crosses something, and then the shortest way that crosses least: from its
    // sign, or else from the foot or a side of its words.
    owned.end = ends.front();
    // Only this one's line moves while it is routed.
    const Drawn others = DrawnOf(badges);
    // Off other objects' pictures too where asked, after the badges.
    const auto pictures = [&] { return offPictures ? PicturesUnder(badges, i, owned.Stretches()) : 0; };
    if (CrossingsWith(badges, others, i, true) == 0 && pictures() == 0) return;
    std::optional<std::tuple<int, int, float>> best;
    Vec2 chosen = ends.front();
    std::optional<Vec2> leave;
    const std::vector<Vec2> leaving = LeavingPoints(owned);
    for (size_t from = 0; from < leaving.size(); ++from) {
        owned.leave = from == 0 ? std::nullopt : std::optional(leaving[from]);
        for (const Vec2 end : ends) {
            owned.end = end;
            if (from > 0 && CrossesOwnWords(owned)) continue;
            const std::tuple<int, int, float> cost{CrossingsWith(badges, others, i), pictures(),
                                                   glm::length(end - owned.From())};
            // The sign first, where it does as well.
            const float worthIt = from == 0 ? 1.f : 40.f;
            const auto& [crossings, over, length] = cost;
            if (!best || std::tie(crossings, over) < std::tie(std::get<0>(*best), std::get<1>(*best)) ||
                (std::tie(crossings, over) == std::tie(std::get<0>(*best), std::get<1>(*best)) &&
                 length < std::get<2>(*best) - worthIt)) {
                best = cost;
                chosen = end;
                leave = owned.leave;
            }
        }
    }
    owned.end = chosen;
    owned.leave = leave;
    if (!bends) return;
    if (std::get<0>(*best) > 0) {
        BendAround(badges, others, i, ends, room, false);
    } else if (std::get<1>(*best) > 0) {
        // Clear of the badges but over another's picture: bent around it where a way runs clear of both.
        BendAround(badges, others, i, ends, room, true);
        if (!owned.bend) {
            owned.end = chosen;
            owned.leave = leave;
        }
    }
}

} // namespace

void RouteTies(std::vector<OwnedBadge>& badges, const Rect& room, BadgeSearch search) {
    for (OwnedBadge& owned : badges) {
        owned.end.reset();
        owned.bend.reset();
        owned.leave.reset();
    }
    // Again where one still crosses, each line meeting the others where they were routed, not where they would start,
    // the last routed first.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t k = 0; k < badges.size(); ++k) {
            const size_t i = pass % 2 == 0 ? k : badges.size() - 1 - k;
            OwnedBadge& owned = badges[i];
            if (!IsTied(owned) || owned.object.IsEmpty()) continue;
            if (pass > 0 && TieCrossings(badges, i) == 0) continue;
            owned.bend.reset();
            RouteTie(badges, i, room, search == BadgeSearch::Thorough);
        }
    }
}

void TradeTowardsOwners(std::vector<OwnedBadge>& badges, const BlockingOf& blocking, BadgeSearch search) {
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
                // Badges of other sizes, with their marks, trade by their middles, by their words or by their signs.
                for (const auto anchor : {+[](const OwnedBadge& owned) { return owned.badge.Center(); },
                                          +[](const OwnedBadge& owned) { return owned.Read().Center(); },
                                          +[](const OwnedBadge& owned) { return owned.From(); }}) {
                    // Weighed before the badges are copied, as most trades are given up.
                    std::vector<Rect> after = before;
                    after[a] = Moved(badges[a].badge, anchor(badges[b]) - anchor(badges[a]));
                    after[b] = Moved(badges[b].badge, anchor(badges[a]) - anchor(badges[b]));
                    if (blocking(a, after[a], after) > wasA || blocking(b, after[b], after) > wasB) continue;
                    std::vector<OwnedBadge> tried = badges;
                    tried[a].MoveTo(after[a]);
                    tried[b].MoveTo(after[b]);
                    if (const Standing now = StandingOf(tried); now.BetterThan(standing)) {
                        badges = std::move(tried);
                        standing = now;
                        traded = true;
                        break;
                    }
                }
            }
        }
        if (!traded) break;
    }
    // Trades of two can leave a line across a badge where three would have to trade together: one badge then moves.
    const std::vector<Rect> placed = rects();
    std::vector<int> was(badges.size());
    for (const size_t i : shown) was[i] = blocking(i, placed[i], placed);
    if (search == BadgeSearch::Quick) return;
    TradeAllTheFar(badges, shown, was, blocking, standing);
    MoveOneOffTheLines(badges, shown, was, blocking, standing);
}

int CrossingsOfAll(const std::vector<OwnedBadge>& badges) {
    int crossings = 0;
    const Drawn drawn = DrawnOf(badges);
    for (size_t i = 0; i < badges.size(); ++i) {
        if (IsTied(badges[i])) crossings += CrossingsWith(badges, drawn, i, *drawn.ways[i]);
    }
    return crossings;
}

void RouteOffPictures(std::vector<OwnedBadge>& badges, const Rect& room) {
    for (size_t i = 0; i < badges.size(); ++i) {
        OwnedBadge& owned = badges[i];
        if (!IsTied(owned) || owned.object.IsEmpty()) continue;
        const int over = PicturesUnder(badges, i, owned.Stretches());
        if (over == 0) continue;
        const OwnedBadge was = owned;
        const int crossings = CrossingsOfAll(badges);
        owned.bend.reset();
        RouteTie(badges, i, room, true, true);
        if (CrossingsOfAll(badges) > crossings || PicturesUnder(badges, i, owned.Stretches()) >= over) owned = was;
    }
}

int PicturesCrossed(const std::vector<OwnedBadge>& badges) {
    int crossed = 0;
    for (size_t i = 0; i < badges.size(); ++i) {
        if (IsTied(badges[i]) && !badges[i].object.IsEmpty()) {
            crossed += PicturesUnder(badges, i, badges[i].Stretches());
        }
    }
    return crossed;
}

namespace {

// Where a line still crosses after those trades, another badge takes the place of the one whose line crosses, which
// moves anywhere on a grid of the room: the few places from which all stand best are routed, and the one that crosses
// least kept.
void MoveWhereLinesCross(std::vector<OwnedBadge>& badges, const BlockingOf& blocking, const OverOf& over,
                         const Rect& room) {
    constexpr float kStep = 48, kFarthest = 336; // units
    constexpr size_t kRouted = 3;
    int least = CrossingsOfAll(badges);
    std::vector<Rect> placed;
    for (const OwnedBadge& owned : badges) placed.push_back(owned.badge);
    // How much each is in the way where it stands, which no try may make worse.
    std::vector<int> was(badges.size());
    for (size_t k = 0; k < badges.size(); ++k) {
        if (!placed[k].IsEmpty()) was[k] = blocking(k, placed[k], placed);
    }
    std::optional<std::vector<OwnedBadge>> best;
    for (size_t a = 0; a < badges.size() && least > 0; ++a) {
        if (!IsTied(badges[a]) || TieCrossings(badges, a) == 0) continue;
        for (size_t b = 0; b < badges.size(); ++b) {
            if (b == a || badges[b].badge.IsEmpty()) continue;
            std::vector<std::pair<Standing, std::vector<OwnedBadge>>> tries;
            // Either takes the other's place, and the other goes anywhere. The places are weighed before the badges
            // are copied, as most are given up.
            for (const auto& [taking, going] : {std::pair{b, a}, std::pair{a, b}}) {
                const Rect taken =
                    Within(Moved(badges[taking].badge, badges[going].From() - badges[taking].From()), room);
                for (float dx = -kFarthest; dx <= kFarthest; dx += kStep) {
                    for (float dy = -kFarthest; dy <= kFarthest; dy += kStep) {
                        std::vector<Rect> after = placed;
                        after[taking] = taken;
                        after[going] = Moved(badges[going].badge, {dx, dy});
                        if (after[a].Overlaps(after[b])) continue;
                        bool worse = false;
                        for (size_t k = 0; k < badges.size() && !worse; ++k) {
                            worse = !after[k].IsEmpty() && blocking(k, after[k], after) > was[k];
                        }
                        if (worse) continue;
                        std::vector<OwnedBadge> tried = badges;
                        tried[taking].MoveTo(taken);
                        tried[going].MoveTo(after[going]);
                        tried[a].over = over(a, after[a]);
                        tried[b].over = over(b, after[b]);
                        tries.emplace_back(StandingOf(tried), std::move(tried));
                    }
                }
            }
            const auto better = [](const auto& x, const auto& y) { return x.first.BetterThan(y.first); };
            const size_t routed = std::min(kRouted, tries.size());
            std::partial_sort(tries.begin(), tries.begin() + routed, tries.end(), better);
            for (size_t k = 0; k < routed; ++k) {
                RouteTies(tries[k].second, room);
                if (const int crossings = CrossingsOfAll(tries[k].second); crossings < least) {
                    least = crossings;
                    best = std::move(tries[k].second);
                }
            }
        }
    }
    if (best) badges = std::move(*best);
}

} // namespace

void TradeWhereLinesCross(std::vector<OwnedBadge>& badges, const BlockingOf& blocking, const OverOf& over,
                          const Rect& room) {
    int least = CrossingsOfAll(badges);
    if (least == 0) return;
    std::vector<Rect> placed;
    for (const OwnedBadge& owned : badges) placed.push_back(owned.badge);
    std::optional<std::vector<OwnedBadge>> best;
    for (size_t a = 0; a < badges.size(); ++a) {
        if (!IsTied(badges[a]) || TieCrossings(badges, a) == 0) continue;
        for (size_t b = 0; b < badges.size(); ++b) {
            if (b == a || badges[b].badge.IsEmpty()) continue;
            std::vector<OwnedBadge> tried = badges;
            tried[a].MoveTo(Within(Moved(badges[a].badge, badges[b].From() - badges[a].From()), room));
            tried[b].MoveTo(Within(Moved(badges[b].badge, badges[a].From() - badges[b].From()), room));
            std::vector<Rect> after = placed;
            after[a] = tried[a].badge;
            after[b] = tried[b].badge;
            if (blocking(a, after[a], after) > blocking(a, placed[a], placed) ||
                blocking(b, after[b], after) > blocking(b, placed[b], placed)) {
                continue;
            }
            tried[a].over = over(a, after[a]);
            tried[b].over = over(b, after[b]);
            RouteTies(tried, room);
            if (const int crossings = CrossingsOfAll(tried); crossings < least) {
                least = crossings;
                best = std::move(tried);
            }
        }
    }
    if (best) badges = std::move(*best);
    if (least > 0) MoveWhereLinesCross(badges, blocking, over, room);
}

} // namespace KVRT
