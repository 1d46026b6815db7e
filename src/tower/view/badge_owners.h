#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "core/namespaces.h"
#include "engine/base/math.h"
#include "tower/view/badge_arrangement.h"

namespace KVRT {

// A line as drawn: one stretch, or two where it bends. Held in place: a search weighs thousands of them.
struct TieWay {
    std::array<std::pair<Vec2, Vec2>, 2> stretches;
    size_t count = 1;

    const std::pair<Vec2, Vec2>* begin() const { return stretches.data(); }
    const std::pair<Vec2, Vec2>* end() const { return stretches.data() + count; }
};

// Where an object's picture is seen on top of the others, cell by cell across its rect, row after row.
struct SeenPicture {
    Rect area;
    float cell = 0;
    int columns = 0, rows = 0;
    std::vector<bool> seen;
    bool SeenAt(Vec2 at) const;
    bool operator==(const SeenPicture&) const = default;
};

// A badge is read as belonging to the object it stands by. Where the room is too crowded for each badge to stand by
// its own object, badges trade places towards their own, and a line ties one still far off to its object, routed clear
// of the others.
struct OwnedBadge {
    Rect badge;              // in the floor's own units; empty while it shows nothing
    Rect words;              // its sign and words, which move with it: what reads as the object's
    Rect text;               // its words alone, which no other's line may pass under
    std::vector<Rect> parts; // its sign, its clock and its marks, which no other's line may cross either
    Rect object;             // what its own object shows at rest
    // Points of that where the object itself is seen, not another drawn over it nor what shows through its pictures'
    // empty corners: a line that ends elsewhere reads as another's. None known: anywhere a little inside.
    std::vector<Vec2> ends;
    // Where its object is seen on top of the others: another's line across that reads as this one's. Known only to
    // the thorough search.
    SeenPicture picture;
    Vec2 sign;                // where a line from it starts, from the badge's lower left corner
    bool over = false;        // it stands over another's object: tied to its own, however near
    std::optional<Vec2> end;  // where its line meets its object, once routed
    std::optional<Vec2> bend; // where its line turns, where no straight way runs clear
    // Where its line leaves it, from its lower left corner, where not from its sign: the foot or a side of its words.
    std::optional<Vec2> leave;
    bool operator==(const OwnedBadge&) const = default;

    Vec2 From() const { return badge.Min() + leave.value_or(sign); }
    // Where its line was routed to, or else the point of its object nearest the sign, a little inside: the line stays
    // short and apart from the others.
    Vec2 To() const;
    Vec2 Nearest() const;
    const Rect& Read() const { return words.IsEmpty() ? badge : words; }
    // Its line as drawn.
    TieWay Stretches() const;
    void MoveTo(const Rect& place);
};

// Whether the line from `from` to `to` passes through the rect, not only along its edge.
bool Crosses(Vec2 from, Vec2 to, const Rect& rect);
// Whether two lines cross each other, not only meet at an end.
bool Crosses(Vec2 from, Vec2 to, Vec2 otherFrom, Vec2 otherTo);

bool IsFar(const OwnedBadge& badge);
// Whether a line ties it to its object.
bool IsTied(const OwnedBadge& badge);
// What the line of the one at `index` crosses of the other badges and their lines: a sign crossed out, or a line over
// another's, reads as another object's. Words passed under weigh most, lest a trade clear a sign by crossing words.
int TieCrossings(const std::vector<OwnedBadge>& badges, size_t index);
// The same for the line drawn along those stretches.
int TieCrossings(const std::vector<OwnedBadge>& badges, size_t index, std::span<const std::pair<Vec2, Vec2>> stretches);

// Gives each tied badge's line the end on its object that crosses the fewest others, the shortest of those. Where
// every straight way crosses something, and the search is thorough, the line bends once around it, within `room`
// where one is given.
// How hard badges look for their places: all the ways, or only those that cost no more than a frame can spare, for a
// room that changes at every frame.
enum class BadgeSearch { Thorough, Quick };

void RouteTies(std::vector<OwnedBadge>& badges, const Rect& room = {}, BadgeSearch search = BadgeSearch::Thorough);

// How much a badge at a place is in the way of the others at theirs: a trade of places never makes either worse.
using BlockingOf = std::function<int(size_t badge, const Rect& at, const std::vector<Rect>& badges)>;

// Trades the places of two badges, over and over, wherever both together then stand nearer their own objects, or
// their lines cross fewer badges, and neither is more in the way. Their lines are routed afterwards.
void TradeTowardsOwners(std::vector<OwnedBadge>& badges, const BlockingOf& blocking,
                        BadgeSearch search = BadgeSearch::Thorough);

// Whether a badge at a place stands over another's object, and must be tied to its own however near.
using OverOf = std::function<bool(size_t badge, const Rect& at)>;

// What the routed lines of all the tied badges cross.
int CrossingsOfAll(const std::vector<OwnedBadge>& badges);

// Each routed line that passes over another object's picture is routed again, straight or bent once, to keep off
// pictures where it can without crossing more: weighed once the search has settled, as it costs more than a frame of
// trades can spare.
void RouteOffPictures(std::vector<OwnedBadge>& badges, const Rect& room);

// How many of the routed lines pass over another object's picture where it is seen, outside their own badges: a line
// there reads as that object's.
int PicturesCrossed(const std::vector<OwnedBadge>& badges);

// Where routed lines still cross, a badge whose line crosses trades places, by their signs, with whichever other
// clears the most once all are routed again, neither more in the way.
void TradeWhereLinesCross(std::vector<OwnedBadge>& badges, const BlockingOf& blocking, const OverOf& over,
                          const Rect& room);

} // namespace KVRT
