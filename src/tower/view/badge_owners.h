#pragma once

#include <functional>
#include <vector>

#include "core/namespaces.h"
#include "engine/base/math.h"
#include "tower/view/badge_arrangement.h"

namespace KVRT {

// A badge is read as belonging to the object it stands by. Where the room is too crowded for each badge to stand by
// its own object, badges trade places towards their own, and a line ties one still far off to its object.
struct OwnedBadge {
    Rect badge;  // in the floor's own units; empty while it shows nothing
    Rect words;  // its sign and words, which move with it: what reads as the object's
    Rect text;   // its words alone, which no other's line may pass under
    Rect object; // what its own object shows at rest
    Vec2 sign;   // where a line from it starts, from the badge's lower left corner
    bool operator==(const OwnedBadge&) const = default;

    Vec2 From() const { return badge.Min() + sign; }
    // The point of its object nearest the sign, a little inside: the line stays short and apart from the others.
    Vec2 To() const;
    const Rect& Read() const { return words.IsEmpty() ? badge : words; }
    void MoveTo(const Rect& place);
};

// Whether the line from `from` to `to` passes through the rect, not only along its edge.
bool Crosses(Vec2 from, Vec2 to, const Rect& rect);

bool IsFar(const OwnedBadge& badge);
// How many of the other badges' words the line of the one at `index` would pass under.
int TieCrossings(const std::vector<OwnedBadge>& badges, size_t index);

// How much a badge at a place is in the way of the others at theirs: a trade of places never makes either worse.
using BlockingOf = std::function<int(size_t badge, const Rect& at, const std::vector<Rect>& badges)>;

// Trades the places of two badges, over and over, wherever both together then stand nearer their own objects, or
// their lines cross fewer badges, and neither is more in the way.
void TradeTowardsOwners(std::vector<OwnedBadge>& badges, const BlockingOf& blocking);

} // namespace KVRT
