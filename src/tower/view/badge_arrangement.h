#pragma once

#include <optional>
#include <vector>

#include "core/namespaces.h"
#include "engine/base/math.h"

namespace KVRT {

Rect Around(const Rect& a, const Rect& b); // the smallest rect around both; an empty one adds nothing
Rect Moved(Rect rect, Vec2 by);
Rect Grown(const Rect& rect, float by);
bool IsWithin(const Rect& rect, const Rect& room); // give or take rounding

// What a move of a badge or a bubble costs, for each unit it goes up, down or aside; and, where a part of it (`from`,
// where it stands unmoved) must stay near a rect (its own object), how near.
struct MoveCosts {
    float up = 1, down = 2, aside = 1;
    std::optional<Rect> near = {};
    Rect from;
    float reach = 0;
};

// The cheapest move that brings `home` inside `room`, apart from each of `others` by `gap` and, where asked, near
// enough. Where no place is clear, the one that covers the least of them. By default a move down costs twice one up or
// aside, since what stands over an object reads as its own.
Vec2 NearestClearMove(const Rect& home, const std::vector<Rect>& others, const Rect& room, float gap,
                      MoveCosts costs = {});

// What the badges of one room must keep clear of, in the floor's own units: the room is plain values, so that the
// same room is arranged once and not again at every frame.
struct BadgeRoom {
    enum class Kind {
        Panel,   // the lobby's bottom panel, and the sparkle above its Build button
        Hanging, // where a hanging object takes touches, far below its slot
        Placed,  // an object already placed: a label over it reads as that object's own
        Waiting, // the picture of one that waits for its tap, which a label over it would seem to place
        Middle,  // the middle of that picture, where the player taps to place it: a label there takes the tap
    };
    struct Taken {
        Rect rect;
        int owner = -1; // the badge that may stand over it, or none
        Kind kind = Kind::Panel;
        bool operator==(const Taken&) const = default;
    };
    struct Badge {
        Rect home;   // where it stands unmoved; empty while it shows nothing
        Rect words;  // its sign and words there, which the player reads as the object's, without the marks
        Rect object; // what its own object shows at rest
        bool clock = false;
        float wordsSide = 0; // 1 where its words stand right of its sign, -1 left of it, 0 without words
        bool operator==(const Badge&) const = default;
    };

    Rect inside;
    std::vector<Badge> badges;
    std::vector<Taken> taken;
    bool operator==(const BadgeRoom&) const = default;
    // The same but for what rounding leaves of a turning mark's bounds, which would otherwise weigh a room anew at
    // every frame.
    bool IsAbout(const BadgeRoom& other) const;
};

// Where each badge goes, how many found no clear place, and how many stand over another's object.
struct Arrangement {
    std::vector<Vec2> moves;
    std::vector<bool> overPlaced, overWaiting; // of each
    int crowded = 0, overMiddleCount = 0, overPlacedCount = 0, far = 0, overWaitingCount = 0;
    bool facingApart = false; // labels whose words face each other were kept well apart
    bool operator<(const Arrangement& other) const;
};

// Farther than this from its own object, in the floor's units, a badge reads as another's: about half a short label's
// height on the standard screen.
constexpr float kNearOwner = 40;
// How far apart two rects stand at their nearest; 0 where they meet.
float GapBetween(const Rect& a, const Rect& b);
// How far the words of a badge moved so far stand from its own object.
float GapFromObject(const BadgeRoom::Badge& badge, Vec2 move);

// Each badge, in an order, moves to the nearest place clear of those before it and of what the room holds, near its
// own object where it can. Where some stay crowded, far, or over another's object, other orders are tried and the
// best kept.
Arrangement Arrange(const BadgeRoom& room);
// More arrangements, no worse in crowding nor over another's placed object or middle than `Arrange`'s, each from
// another order (each badge placed first once): where the lines from that one cannot be routed clear, another may be.
std::vector<Arrangement> OtherArrangements(const BadgeRoom& room, const Arrangement& best);
// The same with facing words kept well apart, and with each badge first against either wall of the room: where two
// labels' words face each other, both may fit beside their own objects only where neither stays where it stands.
std::vector<Arrangement> ApartArrangements(const BadgeRoom& room, const Arrangement& best);

// How much a badge at `at` is in the way, with the others at `badges`: 0 clear of everything, higher the more
// that it stands over, in the order that `Arrange` gives things up.
int Blocking(const BadgeRoom& room, size_t badge, const Rect& at, const std::vector<Rect>& badges);

// Whether a badge at `at` stands over what another's object shows, placed or waiting for its tap.
bool StandsOverAnother(const BadgeRoom& room, size_t badge, const Rect& at);

} // namespace KVRT
