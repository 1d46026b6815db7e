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
    EXPECT_EQ(badges, Astray());
}

TEST(BadgeOwners, AFarLabelsLineIsKeptFromOtherLabels) {
    // The first label stands far above its object, and the second right between: its line would run under it.
    std::vector<OwnedBadge> badges{{.badge = {0, 300, 80, 40}, .object = {0, 0, 80, 90}, .sign = {10, 20}},
                                   {.badge = {0, 150, 80, 40}, .object = {200, 0, 80, 90}, .sign = {10, 20}}};
    ASSERT_EQ(TieCrossings(badges, 0), 1);
    TradeTowardsOwners(badges, [](size_t, const Rect&, const std::vector<Rect>&) { return 0; });
    EXPECT_EQ(TieCrossings(badges, 0) + TieCrossings(badges, 1), 0);
}

} // namespace
} // namespace KVRT
