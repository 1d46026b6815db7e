#include "tower/view/badge_arrangement.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>
#include <optional>
#include <tuple>

namespace KVRT {
namespace {

constexpr float kGap = 4;
constexpr float kClockApart = 28;   // between a build clock and another object's badges
constexpr float kWordsApart = 16;   // between two labels side by side
constexpr float kWordsFacing = 120; // between two labels side by side whose words face each other, where room allows
constexpr float kSlack = 0.01f;     // what rounding leaves of a place that only touches another

float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.width * rect.height;
}

bool IsClearOf(const Rect& at, const std::vector<Rect>& others, float gap = kGap) {
    return std::ranges::none_of(others, [&](const Rect& other) { return at.Overlaps(Grown(other, gap - kSlack)); });
}

// A build clock beside another object's badges, only a few units off, reads as that object's: it keeps wider. Two
// labels side by side, as near, read as one line of words: they keep wider across. Where their words face each other,
// with no sign between them, even that reads as one line ("Tap to place! Tap to place!"): there, where the room
// allows (`facing`), they keep far wider across, so that they stand one above the other, or their signs between them.
Rect Spaced(const BadgeRoom& room, size_t badge, const Rect& other, size_t otherBadge, bool facing) {
    if (room.badges[badge].clock || room.badges[otherBadge].clock) return Grown(other, kClockApart - kGap);
    Vec2 min = other.Min() - Vec2{kWordsApart - kGap, 0}, max = other.Max() + Vec2{kWordsApart - kGap, 0};
    if (const float words = room.badges[otherBadge].wordsSide;
        facing && words != 0 && room.badges[badge].wordsSide == -words) {
        (words > 0 ? max.x : min.x) += words * (kWordsFacing - kWordsApart);
    }
    return Rect::Between(min, max);
}

// What the badge keeps clear of besides the other badges and the panel, tier by tier, in the order given up: clear of
// everything where it can be. Else, over the pictures of those that wait, but for their middles, where the objects
// stand too close for every label to stand over its own (a label on a middle would take the tap that the player aims
// at the object). Else, where the strip above the panel is too short for every label beside a hanging object's
// touches (six done on a wide screen), a label stands over them: drawn and pressed above the objects, it is still
// pressed. Over a placed object only where no place is clear of them all.
struct Tier {
    bool hanging, placed, waiting, middles;
};
constexpr Tier kTiers[] = {
    {.hanging = true, .placed = true, .waiting = true, .middles = false},
    {.hanging = true, .placed = true, .waiting = false, .middles = true},
    {.hanging = false, .placed = true, .waiting = false, .middles = true},
    {.hanging = false, .placed = true, .waiting = false, .middles = false},
    {.hanging = true, .placed = false, .waiting = false, .middles = true},
    {.hanging = true, .placed = false, .waiting = false, .middles = false},
    {.hanging = false, .placed = false, .waiting = false, .middles = false},
};
// Past the last tier: over another badge or the panel.
constexpr int kPastTiers = int(std::size(kTiers));

struct Obstacles {
    std::vector<Rect> always, hanging, placed, waiting, middles;

    std::vector<std::vector<Rect>> Tiers() const {
        std::vector<std::vector<Rect>> tiers;
        for (const Tier& tier : kTiers) {
            std::vector<Rect>& all = tiers.emplace_back(always);
            for (const auto& [keeps, rects] : {std::pair{tier.hanging, &hanging}, std::pair{tier.placed, &placed},
                                               std::pair{tier.waiting, &waiting}, std::pair{tier.middles, &middles}}) {
                if (keeps) all.insert(all.end(), rects->begin(), rects->end());
            }
        }
        return tiers;
    }
};

Obstacles ObstaclesOf(const BadgeRoom& room, size_t badge, const std::vector<std::pair<size_t, Rect>>& badges,
                      bool facing) {
    Obstacles of;
    for (const auto& [other, rect] : badges) {
        if (other != badge && !rect.IsEmpty()) of.always.push_back(Spaced(room, badge, rect, other, facing));
    }
    for (const auto& [rect, owner, kind] : room.taken) {
        if (owner == int(badge)) continue;
        switch (kind) {
            case BadgeRoom::Kind::Panel: of.always.push_back(rect); break;
            case BadgeRoom::Kind::Hanging: of.hanging.push_back(rect); break;
            case BadgeRoom::Kind::Placed: of.placed.push_back(rect); break;
            case BadgeRoom::Kind::Waiting: of.waiting.push_back(rect); break;
            case BadgeRoom::Kind::Middle: of.middles.push_back(rect); break;
        }
    }
    return of;
}

Arrangement ArrangeInOrder(const BadgeRoom& room, const std::vector<size_t>& order, bool facing = false) {
    const size_t count = room.badges.size();
    Arrangement made{std::vector<Vec2>(count), std::vector<bool>(count), std::vector<bool>(count)};
    made.facingApart = facing;
    std::vector<std::pair<size_t, Rect>> placed;
    for (const size_t i : order) {
        const Rect& home = room.badges[i].home;
        if (home.IsEmpty()) continue;
        const Obstacles obstacles = ObstaclesOf(room, i, placed, facing);
        const auto tiers = obstacles.Tiers();
        const Rect& object = room.badges[i].object;
        // Near its own object first, clear of everything, or else over the pictures of those that wait; then
        // anywhere, in the order of the tiers.
        std::vector<std::pair<const std::vector<Rect>*, MoveCosts>> tries;
        if (!object.IsEmpty()) {
            for (size_t tier = 0; tier < 2; ++tier) {
                tries.push_back({&tiers[tier], {.near = object, .from = room.badges[i].words, .reach = kNearOwner}});
            }
        }
        for (const auto& tier : tiers) tries.push_back({&tier, {}});
        Vec2 move{};
        bool found = false;
        for (const auto& [tier, costs] : tries) {
            const Vec2 tried = NearestClearMove(home, *tier, room.inside, kGap, costs);
            const Rect at = Moved(home, tried);
            if (IsClearOf(at, *tier) && (!costs.near || GapFromObject(room.badges[i], tried) <= costs.reach)) {
                move = tried;
                found = true;
                break;
            }
            if (!costs.near) move = tried;
        }
        const Rect at = Moved(home, move);
        made.far += !object.IsEmpty() && GapFromObject(room.badges[i], move) > kNearOwner;
        made.crowded += !found;
        made.overMiddleCount += !IsClearOf(at, obstacles.middles);
        made.overPlaced[i] = !IsClearOf(at, obstacles.placed);
        made.overWaiting[i] = !IsClearOf(at, obstacles.waiting);
        made.overPlacedCount += made.overPlaced[i];
        made.overWaitingCount += made.overWaiting[i];
        made.moves[i] = move;
        placed.emplace_back(i, at);
    }
    return made;
}

} // namespace

Rect Around(const Rect& a, const Rect& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return Rect::Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

Rect Moved(Rect rect, Vec2 by) {
    rect.x += by.x;
    rect.y += by.y;
    return rect;
}

Rect Grown(const Rect& rect, float by) {
    return Rect::Between(rect.Min() - Vec2{by, by}, rect.Max() + Vec2{by, by});
}

float GapBetween(const Rect& a, const Rect& b) {
    const Vec2 apart = glm::max(glm::max(a.Min() - b.Max(), b.Min() - a.Max()), Vec2{0, 0});
    return glm::length(apart);
}

float GapFromObject(const BadgeRoom::Badge& badge, Vec2 move) {
    return GapBetween(Moved(badge.words.IsEmpty() ? badge.home : badge.words, move), badge.object);
}

// Tried: where it stands, and each place just beside one of the others or against a wall of the room.
Vec2 NearestClearMove(const Rect& home, const std::vector<Rect>& others, const Rect& room, float gap, MoveCosts costs) {
    std::vector<float> xs{0, room.Min().x - home.Min().x, room.Max().x - home.Max().x};
    std::vector<float> ys{0, room.Min().y - home.Min().y, room.Max().y - home.Max().y};
    for (const Rect& other : others) {
        xs.push_back(other.Max().x + gap - home.Min().x);
        xs.push_back(other.Min().x - gap - home.Max().x);
        ys.push_back(other.Max().y + gap - home.Min().y);
        ys.push_back(other.Min().y - gap - home.Max().y);
    }
    // Over the middle of what it must stay near, level with either side, and just above it.
    if (const auto& near = costs.near) {
        xs.insert(xs.end(),
                  {near->Center().x - home.Center().x, near->Min().x - home.Min().x, near->Max().x - home.Max().x,
                   near->Max().x + gap - home.Min().x, near->Min().x - gap - home.Max().x});
        ys.insert(ys.end(), {near->Max().y + gap - home.Min().y, near->Max().y - home.Max().y,
                             near->Center().y - home.Center().y});
    }
    // A room too small for it does not hold it.
    const bool held = !room.IsEmpty() && home.width <= room.width + kSlack && home.height <= room.height + kSlack;
    struct Choice {
        bool clear = false;
        float covered = 0, cost = 0;
        Vec2 move{};
    };
    std::optional<Choice> best;
    for (const float dx : xs) {
        for (const float dy : ys) {
            const Rect at = Moved(home, {dx, dy});
            if (held && !IsWithin(at, room)) continue;
            if (costs.near && GapBetween(Moved(costs.from, {dx, dy}), *costs.near) > costs.reach) continue;
            Choice choice{.clear = true,
                          .cost = std::abs(dx) * costs.aside + std::abs(dy) * (dy < 0 ? costs.down : costs.up),
                          .move = {dx, dy}};
            for (const Rect& other : others) {
                choice.covered += Area(at.Intersection(other));
                if (choice.clear && at.Overlaps(Grown(other, gap - kSlack))) choice.clear = false;
            }
            const auto better = [](const Choice& a, const Choice& b) {
                if (a.clear != b.clear) return a.clear;
                if (std::abs(a.covered - b.covered) > 1) return a.covered < b.covered;
                return a.cost < b.cost;
            };
            if (!best || better(choice, *best)) best = choice;
        }
    }
    return best ? best->move : Vec2{};
}

bool IsWithin(const Rect& rect, const Rect& room) {
    return rect.Min().x >= room.Min().x - kSlack && rect.Max().x <= room.Max().x + kSlack &&
           rect.Min().y >= room.Min().y - kSlack && rect.Max().y <= room.Max().y + kSlack;
}

bool BadgeRoom::IsAbout(const BadgeRoom& other) const {
    constexpr float kRounding = 0.05f; // unit
    const auto near = [](const Rect& a, const Rect& b) {
        return a.IsEmpty() == b.IsEmpty() &&
               glm::all(glm::lessThanEqual(glm::abs(a.Min() - b.Min()), Vec2{kRounding})) &&
               glm::all(glm::lessThanEqual(glm::abs(a.Max() - b.Max()), Vec2{kRounding}));
    };
    if (!near(inside, other.inside) || badges.size() != other.badges.size() || taken.size() != other.taken.size()) {
        return false;
    }
    for (size_t i = 0; i < badges.size(); ++i) {
        const Badge &a = badges[i], &b = other.badges[i];
        if (!near(a.home, b.home) || !near(a.words, b.words) || !near(a.object, b.object) || a.clock != b.clock ||
            a.wordsSide != b.wordsSide) {
            return false;
        }
    }
    for (size_t i = 0; i < taken.size(); ++i) {
        const Taken &a = taken[i], &b = other.taken[i];
        if (!near(a.rect, b.rect) || a.owner != b.owner || a.kind != b.kind) return false;
    }
    return true;
}

bool Arrangement::operator<(const Arrangement& other) const {
    return std::tie(crowded, overPlacedCount, overMiddleCount, far, overWaitingCount) <
           std::tie(other.crowded, other.overPlacedCount, other.overMiddleCount, other.far, other.overWaitingCount);
}

namespace {

Arrangement ArrangeAll(const BadgeRoom& room, bool facing) {
    std::vector<size_t> order(room.badges.size());
    std::iota(order.begin(), order.end(), size_t{0});
    Arrangement best = ArrangeInOrder(room, order, facing);
    // Where the badges' own order leaves some crowded, far, or over another's object, those that stand highest are
    // placed first, or else the lowest: whichever does better is kept.
    const auto done = [&] {
        return best.crowded == 0 && best.overMiddleCount == 0 && best.overPlacedCount == 0 && best.far == 0 &&
               best.overWaitingCount == 0;
    };
    if (done()) return best;
    std::ranges::stable_sort(
        order, [&](size_t a, size_t b) { return room.badges[a].home.Max().y > room.badges[b].home.Max().y; });
    for (int pass = 0; pass < 2 && !done(); ++pass) {
        if (pass == 1) std::ranges::reverse(order);
        if (Arrangement other = ArrangeInOrder(room, order, facing); other < best) best = std::move(other);
    }
    return best;
}

} // namespace

// Facing words kept well apart where that leaves the room no worse arranged; else as near as other labels.
Arrangement Arrange(const BadgeRoom& room) {
    const bool words =
        std::ranges::any_of(room.badges, [](const BadgeRoom::Badge& badge) { return badge.wordsSide != 0; });
    if (!words) return ArrangeAll(room, false);
    Arrangement apart = ArrangeAll(room, true);
    const Arrangement none{};
    if (!(none < apart)) return apart;
    Arrangement near = ArrangeAll(room, false);
    // Over the faint picture of one that waits is given up before words that read as one line.
    const auto rank = [](const Arrangement& made) {
        return std::tie(made.crowded, made.overPlacedCount, made.overMiddleCount, made.far);
    };
    return rank(near) < rank(apart) ? near : apart;
}

namespace {

// The badges' own order, those highest first and lowest first; a few badges also in every order, more each first and
// each last.
std::vector<std::vector<size_t>> OrdersOf(const BadgeRoom& room, std::vector<size_t>& shown) {
    std::vector<size_t> own(room.badges.size());
    std::iota(own.begin(), own.end(), size_t{0});
    std::vector<std::vector<size_t>> orders;
    std::vector<size_t> top = own;
    std::ranges::stable_sort(
        top, [&](size_t a, size_t b) { return room.badges[a].home.Max().y > room.badges[b].home.Max().y; });
    orders.push_back(own);
    orders.push_back(top);
    orders.emplace_back(top.rbegin(), top.rend());
    for (const size_t i : own) {
        if (!room.badges[i].home.IsEmpty()) shown.push_back(i);
    }
    constexpr size_t kEveryOrder = 4; // 24 orders
    std::vector<size_t> every = shown;
    if (every.size() <= kEveryOrder) {
        while (std::ranges::next_permutation(every).found) orders.push_back(every);
    } else {
        for (const size_t one : shown) {
            std::vector<size_t> rest;
            for (const size_t i : shown) {
                if (i != one) rest.push_back(i);
            }
            std::vector<size_t> first{one}, last = rest;
            first.insert(first.end(), rest.begin(), rest.end());
            last.push_back(one);
            orders.push_back(std::move(first));
            orders.push_back(std::move(last));
        }
    }
    return orders;
}

// Kept where no worse in crowding nor over another's placed object or middle than `best`, and unlike the others.
void Consider(std::vector<Arrangement>& others, Arrangement made, const Arrangement& best) {
    if (std::tie(made.crowded, made.overPlacedCount, made.overMiddleCount) >
            std::tie(best.crowded, best.overPlacedCount, best.overMiddleCount) ||
        made.moves == best.moves ||
        std::ranges::any_of(others, [&](const Arrangement& other) { return other.moves == made.moves; })) {
        return;
    }
    others.push_back(std::move(made));
}

} // namespace

std::vector<Arrangement> OtherArrangements(const BadgeRoom& room, const Arrangement& best) {
    std::vector<size_t> shown;
    std::vector<Arrangement> others;
    for (const auto& order : OrdersOf(room, shown)) Consider(others, ArrangeInOrder(room, order), best);
    std::ranges::stable_sort(others, std::less<>{});
    return others;
}

std::vector<Arrangement> ApartArrangements(const BadgeRoom& room, const Arrangement& best) {
    std::vector<size_t> shown;
    std::vector<Arrangement> others;
    for (const auto& order : OrdersOf(room, shown)) Consider(others, ArrangeInOrder(room, order, true), best);
    for (const size_t one : room.inside.IsEmpty() ? std::vector<size_t>{} : shown) {
        std::vector<size_t> order{one};
        for (const size_t i : shown) {
            if (i != one) order.push_back(i);
        }
        const Rect& home = room.badges[one].home;
        for (const float by : {room.inside.Min().x - home.Min().x, room.inside.Max().x - home.Max().x}) {
            BadgeRoom walled = room;
            BadgeRoom::Badge& badge = walled.badges[one];
            badge.home = Moved(badge.home, {by, 0});
            badge.words = Moved(badge.words, {by, 0});
            Arrangement made = ArrangeInOrder(walled, order, true);
            made.moves[one].x += by;
            Consider(others, std::move(made), best);
        }
    }
    std::ranges::stable_sort(others, std::less<>{});
    return others;
}

// As the first of the tiers that it is clear of, without gathering their rects: it is asked for every place that a
// trade tries.
int Blocking(const BadgeRoom& room, size_t badge, const Rect& at, const std::vector<Rect>& badges) {
    if (!room.inside.IsEmpty() && !IsWithin(at, room.inside)) return 99;
    const auto clear = [&](const Rect& rect) { return !at.Overlaps(Grown(rect, kGap - kSlack)); };
    for (size_t i = 0; i < badges.size(); ++i) {
        if (i != badge && !badges[i].IsEmpty() && !clear(Spaced(room, badge, badges[i], i, false))) {
            return kPastTiers;
        }
    }
    bool hanging = true, placed = true, waiting = true, middles = true;
    for (const auto& [rect, owner, kind] : room.taken) {
        if (owner == int(badge) || clear(rect)) continue;
        switch (kind) {
            case BadgeRoom::Kind::Panel: return kPastTiers;
            case BadgeRoom::Kind::Hanging: hanging = false; break;
            case BadgeRoom::Kind::Placed: placed = false; break;
            case BadgeRoom::Kind::Waiting: waiting = false; break;
            case BadgeRoom::Kind::Middle: middles = false; break;
        }
    }
    const auto clearOf = [&](const Tier& tier) {
        return (!tier.hanging || hanging) && (!tier.placed || placed) && (!tier.waiting || waiting) &&
               (!tier.middles || middles);
    };
    return int(std::ranges::find_if(kTiers, clearOf) - std::begin(kTiers));
}

bool StandsOverAnother(const BadgeRoom& room, size_t badge, const Rect& at) {
    const Obstacles obstacles = ObstaclesOf(room, badge, {}, false);
    return !IsClearOf(at, obstacles.placed) || !IsClearOf(at, obstacles.waiting);
}

} // namespace KVRT
