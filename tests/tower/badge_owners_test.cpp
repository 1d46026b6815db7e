#include "tower/view/badge_owners.h"

#include <gtest/gtest.h>

namespace KVRT {
namespace {

TEST(BadgeOwners, ALineCrossesWhatItPassesThroughNotWhatItRunsAlong) {
    const Rect box{0, 0, 100, 50};
    const struct {
        Vec2 from, to;
        bool crosses;
    } cases[] = {
        {{-50, 25}, {150, 25}, true},   // straight through
        {{50, -50}, {50, 100}, true},   // upright through
        {{-50, -50}, {150, 100}, true}, // corner to corner
        {{-50, 0}, {150, 0}, false},    // along its lower edge
        {{-50, 25}, {-1, 25}, false},   // stops short of it
        {{-50, 80}, {150, 60}, false},  // passes above it
        {{50, 25}, {200, 25}, true},    // starts inside it
    };
    for (const auto& [from, to, crosses] : cases) {
        EXPECT_EQ(Crosses(from, to, box), crosses) << from.x << "," << from.y << " to " << to.x << "," << to.y;
    }
}

// Two labels, each standing over the other's object: the room was crowded in an order that sent them astray.
std::vector<OwnedBadge> Astray() {
    return {{.badge = {300, 100, 80, 40}, .object = {0, 0, 100, 90}, .sign = {10, 20}},
            {.badge = {0, 100, 80, 40}, .object = {300, 0, 100, 90}, .sign = {10, 20}}};
}

TEST(BadgeOwners, LabelsStandingByEachOthersObjectsTradePlaces) {
    std::vector<OwnedBadge> badges = Astray();
    ASSERT_TRUE(IsFar(badges[0]) && IsFar(badges[1]));
    TradeTowardsOwners(badges, [](size_t, const Rect&, const std::vector<Rect>&) { return 0; });
    EXPECT_EQ(badges[0].badge, (Rect{0, 100, 80, 40}));
    EXPECT_EQ(badges[1].badge, (Rect{300, 100, 80, 40}));
    EXPECT_FALSE(IsFar(badges[0]) || IsFar(badges[1]));
}

TEST(BadgeOwners, APlaceMoreInTheWayIsNotTraded) {
    std::vector<OwnedBadge> badges = Astray();
    // Left of 200 the first would stand over something it must keep clear of.
    TradeTowardsOwners(badges,
                       [](size_t badge, const Rect& at, const std::vector<Rect>&) { return badge == 0 && at.x < 200; });
    // It may step aside, out of the other's line, but never into the way.
    EXPECT_GE(badges[0].badge.x, 200);
    EXPECT_EQ(badges[1].badge, Astray()[1].badge);
}

TEST(BadgeOwners, AFarLabelsLineIsKeptFromOtherLabels) {
    // The first label stands far above its object, and the second right between: its line would run under it.
    std::vector<OwnedBadge> badges{{.badge = {0, 300, 80, 40}, .object = {0, 0, 80, 90}, .sign = {10, 20}},
                                   {.badge = {0, 150, 80, 40}, .object = {200, 0, 80, 90}, .sign = {10, 20}}};
    ASSERT_GT(TieCrossings(badges, 0), 0);
    TradeTowardsOwners(badges, [](size_t, const Rect&, const std::vector<Rect>&) { return 0; });
    EXPECT_EQ(TieCrossings(badges, 0) + TieCrossings(badges, 1), 0);
}

TEST(BadgeOwners, TwoLinesCrossWhereEachPassesTheOther) {
    const struct {
        Vec2 a, b, c, d;
        bool crosses;
    } cases[] = {
        {{0, 0}, {100, 100}, {0, 100}, {100, 0}, true},    // an X
        {{0, 0}, {100, 0}, {0, 10}, {100, 10}, false},     // side by side
        {{0, 0}, {100, 100}, {100, 100}, {200, 0}, false}, // meet at an end
        {{0, 0}, {100, 100}, {60, 0}, {200, 0}, false},    // would cross further on
    };
    for (const auto& [a, b, c, d, crosses] : cases) {
        EXPECT_EQ(Crosses(a, b, c, d), crosses) << a.x << "," << a.y << " to " << b.x << "," << b.y;
    }
}

// A label far above its wide object, with another's sign right under it and the other's line beside it.
std::vector<OwnedBadge> SignInTheWay() {
    return {{.badge = {0, 300, 80, 40}, .object = {-200, 0, 400, 90}, .sign = {40, 20}},
            {.badge = {200, 150, 80, 40},
             .parts = {{20, 150, 40, 40}},
             .object = {200, 0, 80, 90},
             .sign = {10, 20},
             .over = true}};
}

TEST(BadgeOwners, ALineIsRoutedRoundAnothersSignAndClearOfItsLine) {
    std::vector<OwnedBadge> badges = SignInTheWay();
    ASSERT_GT(TieCrossings(badges, 0), 0); // straight down, across the sign
    RouteTies(badges);
    EXPECT_EQ(TieCrossings(badges, 0), 0);
    EXPECT_FALSE(Crosses(badges[0].From(), badges[0].To(), badges[1].From(), badges[1].To()));
    EXPECT_TRUE(badges[0].object.Contains(badges[0].To()));
}

} // namespace
} // namespace KVRT
