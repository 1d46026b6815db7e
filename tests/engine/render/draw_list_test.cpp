#include "engine/render/draw_list.h"

#include <array>
#include <atomic>
#include <thread>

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

// Each list works out what is hidden from its own frame alone, so two lists can be built at once on two threads: one
// where an opaque picture hides rows of glass, one where nothing hides anything, on a screen of another height.
TEST(DrawList, TwoListsBuiltAtOnceHideEachItsOwn) {
    constexpr int kRows = 40;
    const auto frame = [](DrawList& list, Vec2 screen, bool covered) {
        constexpr Color32 kOpaque{255, 255, 255, 255};
        std::array<Mesh, kRows> glass;
        Mesh front;
        const Rect everywhere{0, 0, screen.x, screen.y};
        list.Begin(Color::Black(), screen);
        for (int row = 0; row < kRows; ++row) {
            glass[row].AddQuad({0, row * DrawList::kCell, screen.x, DrawList::kCell}, {0, 1}, {1, 0}, kGlass);
            list.Add(glass[row], {.clip = everywhere, .source = &glass[row]});
        }
        front.AddQuad({0, 0, screen.x, screen.y}, {0, 1}, {1, 0}, covered ? kOpaque : kGlass);
        list.Add(front, {.clip = everywhere, .source = &front});
        list.End();
        return PaintedPixels(list);
    };
    const Vec2 tall{320, kRows * DrawList::kCell}, short_{320, kRows / 2 * DrawList::kCell};
    DrawList alone;
    const double hidden = frame(alone, tall, true), open = frame(alone, short_, false);
    ASSERT_DOUBLE_EQ(hidden, tall.x * tall.y) << "the opaque picture alone";

    constexpr int kFrames = 3000;
    std::atomic<int> ready = 0;
    int wrong[2] = {0, 0};
    const auto run = [&](int which) {
        DrawList list;
        for (++ready; ready < 2;) std::this_thread::yield();
        for (int i = 0; i < kFrames; ++i) {
            wrong[which] += which == 0 ? frame(list, tall, true) != hidden : frame(list, short_, false) != open;
        }
    };
    std::thread other(run, 1);
    run(0);
    other.join();
    EXPECT_EQ(wrong[0], 0) << "frames that drew the hidden glass";
    EXPECT_EQ(wrong[1], 0);
}

} // namespace
} // namespace engine
