#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Color32 kGlass{255, 255, 255, 128};

// Every corner that the list draws, in its calls' order.
std::vector<Vec2> DrawnCorners(const DrawList& list) {
    std::vector<Vec2> corners;
    for (const DrawCall& call : list.Calls()) {
        for (const int index : list.Indices(call)) corners.push_back(list.Vertices()[std::size_t(index)].position);
    }
    return corners;
}

// A mask's edge cuts only the triangles that cross it: one section that reaches past it keeps those inside as they
// are, drops those outside, also one that only touches the edge from outside, and draws exactly the part inside of
// those that cross.
TEST(DrawList, AMaskCutsOnlyTheTrianglesThatCrossItsEdge) {
    const Rect clip{0, 0, 100, 100};
    Mesh before, figure;
    before.AddQuad({20, 20, 10, 10}, {0, 1}, {1, 0}, kGlass);
    figure.AddQuad({10, 10, 10, 10}, {0, 1}, {1, 0}, kGlass);   // inside
    figure.AddQuad({200, 200, 10, 10}, {0, 1}, {1, 0}, kGlass); // outside
    figure.AddQuad({100, 0, 20, 10}, {0, 1}, {1, 0}, kGlass);   // touching the edge from outside
    figure.AddQuad({90, 50, 20, 10}, {0, 1}, {1, 0}, kGlass);   // across the edge
    figure.AddQuad({0, 90, 100, 10}, {0, 1}, {1, 0}, kGlass);   // along the edge, inside

    DrawList list;
    list.Begin(Color::Black(), {100, 100});
    // Another mesh first, so that the figure's vertices do not start the list.
    list.Add(before, {.clip = clip});
    list.Add(figure, {.clip = clip});
    list.End();

    const std::vector<Vec2> corners = DrawnCorners(list);
    for (const Vec2 corner : corners) {
        EXPECT_TRUE(corner.x >= 0 && corner.x <= 100 && corner.y >= 0 && corner.y <= 100)
            << corner.x << ", " << corner.y;
    }
    // The other mesh's quad, the inside and the edge's whole, and of the crossing quad its half inside.
    EXPECT_DOUBLE_EQ(PaintedPixels(list) - 100 * 100, 100 + 100 + 1000 + 100);
    const auto count = [&](Vec2 corner) { return std::ranges::count(corners, corner); };
    EXPECT_GT(count({10, 10}) + count({20, 20}), 0) << "the quad inside, as it was added";
    EXPECT_EQ(count({120, 0}) + count({210, 210}), 0);
}

// A picture narrower than a cell hides nothing, except at the screen's far edge, where the last column of cells is cut
// short and a narrow one can hold it.
TEST(DrawList, ANarrowPictureHidesOnlyTheShortCellsAtTheFarEdge) {
    constexpr Color32 kOpaque{255, 255, 255, 255};
    const Vec2 screen{100, 600}; // the last column 4 pixels wide, the last row 24 high
    Mesh behind, strips;
    behind.AddQuad({0, 0, 100, 600}, {0, 1}, {1, 0}, kGlass);
    strips.AddQuad({0, 0, 10, 600}, {0, 1}, {1, 0}, kOpaque);
    strips.AddQuad({90, 0, 10, 600}, {0, 1}, {1, 0}, kOpaque);

    DrawList list;
    list.Begin(Color::Black(), screen);
    const Rect everywhere{0, 0, screen.x, screen.y};
    list.Add(behind, {.clip = everywhere});
    list.Add(strips, {.clip = everywhere});
    list.End();

    ASSERT_EQ(list.PartCount(), 2);
    for (int row = 0; row < 19; ++row) {
        EXPECT_TRUE(list.HidesPart(0, 3, row)) << "row " << row;
        EXPECT_FALSE(list.HidesPart(0, 0, row)) << "row " << row;
    }
}

} // namespace
} // namespace engine
