/*
 * Checks where layouts put their children and how wide or high they make them, with numbers small
 * enough to add up by hand. Nodes are built under the fixture's canvas, one layout pass is run,
 * and the results are read as rectangles around the parent's middle.
 */
#include "engine/canvas/layout.h"

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/text.h"

namespace engine {
namespace {

using LayoutTest = CanvasFixture;

// Shifts the node's own rectangle by its position, leaving scale and rotation out.
Rect InParent(const Node& node) {
    return Affine{.origin = Vec2(node.LocalPosition())}.Bounds(node.LocalRect());
}

TEST_F(LayoutTest, ARowCentresItsActiveChildren) {
    Node& row = Box(root, "Row", {400, 100});
    row.Add<HorizontalLayout>(20);
    Node &first = Box(row, "A", {100, 40}), &second = Box(row, "B", {60, 80}), &free = Box(row, "C", {10, 10});
    free.Add<LayoutElement>().ignoreLayout = true;
    Stage::Layout();
    // 100 + 20 + 60 makes 180, so the row starts at -90 and B at -90 + 120 = 30. C takes no part
    // and stays in the middle.
    EXPECT_THAT(InParent(first), IsRect(-90, -20, 100, 40));
    EXPECT_THAT(InParent(second), IsRect(30, -40, 60, 80));
    EXPECT_THAT(InParent(free), IsRect(-5, -5, 10, 10));

    first.SetActive(false);
    Stage::Layout();
    // Without A its gap goes too, and B alone is centred.
    EXPECT_THAT(InParent(second), IsRect(-30, -40, 60, 80));
}

TEST_F(LayoutTest, SpareRoomGoesToTheFlexibleAndALackIsShared) {
    Node& row = Box(root, "Row", {400, 100});
    row.Add<HorizontalLayout>().controlWidth = true;
    auto& fixed = row.AddChild("Fixed").Add<LayoutElement>();
    auto& flexible = row.AddChild("Flexible").Add<LayoutElement>();
    fixed.minWidth = fixed.preferredWidth = flexible.preferredWidth = 100;
    flexible.flexibleWidth = 1;
    // At 400 the spare 200 all goes to the flexible child. At 150 it gives up the missing 50, as
    // the fixed one is already at its minimum. At 50 it is down to 0 and the fixed one sticks out
    // of the row.
    for (const auto& [width, expected] : {std::pair(400.f, 300.f), {150, 50}, {50, 0}}) {
        row.SetSize({width, 100});
        Stage::Layout();
        EXPECT_FLOAT_EQ(fixed.GetNode().Size().x, 100);
        EXPECT_FLOAT_EQ(flexible.GetNode().Size().x, expected);
    }
}

TEST_F(LayoutTest, AFittedColumnFollowsWrappedTextAndAGridInOnePass) {
    Node& column = Box(root, "Column", {240, 0});
    auto& layout = column.Add<VerticalLayout>(10);
    layout.padding = Edges::All(10);
    layout.controlWidth = layout.controlHeight = layout.expandWidth = true;
    column.Add<ContentSizeFitter>(false, true);
    column.AddChild("Text").Add<Text>("wonderful wonderful wonderful", 30);
    Node& grid = column.AddChild("Grid");
    grid.Add<GridLayout>(Vec2(100, 50), Vec2(20, 4));
    for (int i = 0; i < 5; ++i) grid.AddChild("Cell");

    Stage::Layout();
    // Padding leaves 220 of the width: one word to a line, three lines of 36, and two 100-wide
    // cells with their gap of 20. Five cells then need three rows. These heights depend on the
    // widths, yet one pass must settle both.
    EXPECT_NEAR(column.Size().y, 10 + 3 * 36 + 10 + (3 * 50 + 2 * 4) + 10, 0.01f);
    // The fourth cell is the right one of the second row: the grid is 158 high, so that row runs
    // from 79 - 54 = 25 down to -25.
    EXPECT_THAT(InParent(grid.Child(3)), IsRect(10, -25, 100, 50));
}

} // namespace
} // namespace engine
