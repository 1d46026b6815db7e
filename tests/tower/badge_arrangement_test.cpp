#include "tower/view/badge_arrangement.h"

#include <gtest/gtest.h>

namespace KVRT {
namespace {

BadgeRoom Room() {
    return {
        .inside = {-280, 0, 560, 600},
        .badges = {{.home = {59.5f, 264, 222.5f, 123.76f}, .words = {60, 266, 150, 80}, .object = {100, 70, 180, 160}},
                   {.home = {-260, 264, 222, 124}, .object = {-160, 20, 140, 140}}},
        .taken = {{.rect = {100, 70, 180, 160}, .owner = 0, .kind = BadgeRoom::Kind::Waiting}}};
}

// A jumping mark's bounds, turned through the floor's transform, differ in their last digits from one frame to the
// next: the room is not weighed anew for that, only for a change that shows.
TEST(BadgeArrangement, ARoomIsTheSameButForRounding) {
    BadgeRoom rounded = Room();
    rounded.badges[0].home.height += 0.00003f;
    rounded.taken[0].rect.y -= 0.00002f;
    EXPECT_TRUE(rounded.IsAbout(Room()));

    const struct {
        const char* change;
        void (*apply)(BadgeRoom&);
    } changes[] = {
        {"a badge moved", [](BadgeRoom& room) { room.badges[1].home.x += 1; }},
        {"a badge shows no more", [](BadgeRoom& room) { room.badges[1].home = {}; }},
        {"a clock started", [](BadgeRoom& room) { room.badges[0].clock = true; }},
        {"an object placed", [](BadgeRoom& room) { room.taken[0].kind = BadgeRoom::Kind::Placed; }},
        {"the panel came",
         [](BadgeRoom& room) {
             room.taken.push_back({.rect = {-400, -900, 800, 1000}});
         }},
    };
    for (const auto& [change, apply] : changes) {
        BadgeRoom changed = Room();
        apply(changed);
        EXPECT_FALSE(changed.IsAbout(Room())) << change;
    }
}

} // namespace
} // namespace KVRT
