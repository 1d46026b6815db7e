#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/app/common_behaviour.h"
#include "tower/view/badge_arrangement.h"
#include "tower/view/badge_owners.h"

namespace engine {
class SkeletonGraphic;
} // namespace engine

namespace KVRT {

class TowerInteriorItem;

// Keeps the badges of a floor's objects apart, and inside their own room. Objects stand close, and the label and timer
// of one ("Tap to place!", the clock of one still building) would stand over a neighbour's: each badge that meets one
// placed before it moves to the nearest place clear of those, and comes back again when they are gone. Badges also
// rise above the lobby's bottom panel, and step aside from where a hanging object takes touches, but never over the
// ceiling or the walls of their room: the floor above has marks of its own. Behind the open sheet, those that find no
// place above it are hidden until it goes.
class BadgeSpacing : public CommonBehaviour {
public:
    void OnLateFrame() override;
    // Between the floor's boards and its ceiling, inside its walls.
    Rect RoomInWorld() const;
    // How much higher the floor would have to stand, in its own units, for the clock of each object that builds and
    // the words of each that waits for its tap to stand above the bottom panel; below zero, what it could give up.
    // None while there are none, the panel is away, or the room's top lies below the panel's foot, off the screen.
    std::optional<float> ShortOfSight() const;
    // Where a mark of one of its objects is drawn, with the most that its jump has reached.
    Rect MarkInWorld(SkeletonGraphic& mark) const;
    // Whether some floor's labels, at rest, still try other orders of arranging after the last frame: one a frame.
    static bool Searching();

    std::vector<Ref<TowerInteriorItem>> slots; // the first keeps its place, unless that order crowds some
    // One to each slot: a line from its badges, where they stand over another's object, to the one they belong to.
    std::vector<Ref<Node>> ties;
    std::vector<Ref<Node>> bends; // one to each tie: where it turns, its way on to the object
    Ref<Node> room;

    WIRED(slots, ties, bends, room)

private:
    BadgeRoom RoomNow(const Affine& toFloor);
    std::vector<OwnedBadge> Owned(const Affine& toFloor, const BadgeRoom& plan) const;
    void Rearrange(const Affine& toFloor, const BadgeRoom& plan, BadgeSearch search);
    void TryAnother(const BadgeRoom& plan);
    void Settled(const BadgeRoom& plan, std::vector<OwnedBadge> from, const std::vector<OwnedBadge>& owned);
    void Show(const BadgeRoom& plan, const std::vector<OwnedBadge>& owned);
    bool KeepsTrades(const std::vector<OwnedBadge>& owned, const BadgeRoom& plan) const;
    void ChooseCompact(const BadgeRoom& plan, int crossings);
    void Tie(size_t slot, bool shown, Vec2 from, std::optional<Vec2> bend, Vec2 to);
    void HideUnderSheet(const Affine& toFloor);

    std::vector<Vec2> _moves;
    BadgeRoom _arranged; // the room as last arranged
    // The badges as last arranged, before and after their trades and ties, and the room they were tied in.
    std::vector<OwnedBadge> _tradedFrom, _traded;
    Rect _tradedIn;
    // Where the thorough search left lines crossing, or over other objects' pictures: the other orders of arranging
    // still to try, and the best so far.
    struct Trying {
        std::vector<OwnedBadge> unmoved, from, owned;
        Arrangement best;
        std::vector<Arrangement> others;
        bool listed = false;
        size_t next = 0;
        int least = 0, leastOverPictures = 0; // crossings, and lines over other objects' pictures
        std::vector<int> most;
    };
    std::optional<Trying> _trying;
    inline static std::int64_t _searchingIn = -1; // the last frame that left some tries to come
    bool _changedLast = false;                    // the room changed in the frame before
    bool _thorough = true;                        // its arrangement was searched thoroughly
    // Objects that wait for their tap, from how many their labels take two lines each, and how many may take one or
    // two.
    static constexpr std::ptrdiff_t kCompactFrom = 4, kCompactWhere = 3;
    std::ptrdiff_t _waiting = 0;
    bool _compact = false; // their labels take two lines each
    // What their lines crossed on one line each and on two, in the room as it was then.
    std::array<std::optional<int>, 2> _crossedAs;
    std::vector<Rect> _compactIn;
    std::vector<bool> _tied;
    std::vector<bool> _underSheet;
    std::vector<Vec2> _tieFrom, _tieTo;           // in the floor's own units
    std::vector<std::optional<Vec2>> _bendAt;     // the same
    std::unordered_map<const Node*, Rect> _reach; // of each mark, in its own units
};

} // namespace KVRT
