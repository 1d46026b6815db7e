#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "core/app/common_behaviour.h"

namespace engine {
class SkeletonGraphic;
} // namespace engine

namespace KVRT {

class TowerInteriorItem;

// What a move of a badge or a bubble costs, for each unit it goes up, down or aside.
struct MoveCosts {
    float up = 1, down = 2, aside = 1;
};

// The cheapest move that brings `home` inside `room` and apart from each of `others` by `gap`. Where no place is
// clear, the one that covers the least of them. By default a move down costs twice one up or aside, since what stands
// over an object reads as its own.
Vec2 NearestClearMove(const Rect& home, const std::vector<Rect>& others, const Rect& room, float gap,
                      MoveCosts costs = {});

// Keeps the badges of a floor's objects apart, and inside their own room. Objects stand close, and the label and timer
// of one ("Tap to place!", the clock of one still building) would stand over a neighbour's: each badge that meets one
// placed before it moves to the nearest place clear of those, and comes back again when they are gone. Badges also
// rise above the lobby's bottom panel, and step aside from where a hanging object takes touches, but never over the
// ceiling or the walls of their room: the floor above has marks of its own.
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

    std::vector<Ref<TowerInteriorItem>> slots; // the first keeps its place, unless that order crowds some
    // One to each slot: a line from its badges, where they stand over another's object, to the one they belong to.
    std::vector<Ref<Node>> ties;
    Ref<Node> room;

    WIRED(slots, ties, room)

private:
    void Tie(size_t slot, bool shown);

    std::vector<Vec2> _moves;
    std::unordered_map<const Node*, Rect> _reach; // of each mark, in its own units
};

} // namespace KVRT
