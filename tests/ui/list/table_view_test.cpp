/*
 * Scrolls lists whose records are plain sizes and checks which cells are shown, where they lie and
 * how many exist. SizeList works out for itself where each record should start, and IsWhole
 * compares the cells with those places after a scroll or a load. MakeList builds the list in
 * either direction, and each test then loads its sizes and moves the content. Scrolling runs
 * frames, because the cells are looked at only after the list has had time to follow.
 */
#include <gmock/gmock.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/scene/template.h"
#include "support/frames.h"
#include "ui/list/table_view_controller.h"

namespace KVRT {
namespace {

// MakeList hands the padding to the list but not the spacing, so kSpacing has to equal the one the
// controller starts with.
constexpr float kView = 800, kSpacing = 4, kPadding = 10;

// A record is its own size.
class SizeCell : public TableViewCell<int> {
public:
    void UpdateContent(const int& size) override { shown = size; }
    void RefreshContent() override { ++refreshes; }
    void DisableContent() override { shown = 0; }

    // The sizes used are above zero, so 0 marks a cell that has been put away.
    int shown = 0, refreshes = 0;
};

class SizeList : public TableViewController<int> {
public:
    float CellHeightAtIndex(int index) const override { return float(_tableData.at(index)); }
    float CellWidthAtIndex(int index) const override { return CellHeightAtIndex(index); }

    void Load(std::vector<int> sizes) {
        _tableData = std::move(sizes);
        // One entry more than there are records, the last being where another would start. Sizes
        // 60, 200 and 90 give 10, 74, 278 and 372.
        _starts.assign(1, kPadding);
        for (int size : _tableData) _starts.push_back(_starts.back() + float(size) + kSpacing);
        UpdateContents();
    }

    Node& Content() const { return *CachedScrollRect()->content; }
    // The content moves up in a vertical list and left in a horizontal one, hence the sign: the
    // distance grows towards the end in both.
    float Scrolled() const { return _isVertical ? Content().AnchoredPosition().y : -Content().AnchoredPosition().x; }
    // The flag serves as the index of the axis: true picks y, false picks x.
    float Range() const { return Content().Size()[_isVertical] - kView; }
    void ScrollTo(float distance) {
        // The distance is not limited here, so tests can also pull the content beyond its ends.
        Content().SetAnchoredPosition(_isVertical ? Vec2{0, distance} : Vec2{-distance, 0});
        test::RunFrames();
    }

    std::vector<int> ShownIndices() const {
        std::vector<int> indices;
        for (const auto& cell : Cells()) {
            if (cell->IsActiveSelf()) indices.push_back(cell->DataIndex());
        }
        return indices;
    }

    // Every record in view has a cell, and every shown cell lies where its record belongs.
    testing::AssertionResult IsWhole() const {
        for (const auto& cell : Cells()) {
            if (!cell->IsActiveSelf()) continue;
            const int index = cell->DataIndex();
            const float start = _isVertical ? -cell->Top().y : cell->Left().x;
            // Exact comparison of floats works because sizes, spacing and padding are whole
            // numbers, well within what a float holds exactly. It does not suit a wrapping list,
            // where a cell may lie a full round away from its record's start.
            if (start != _starts[index] || cell.As<SizeCell>()->shown != _tableData[index]) {
                return testing::AssertionFailure() << index << " lies at " << start << ", not " << _starts[index];
            }
        }
        const auto shown = ShownIndices();
        // Finds the last record that starts no later than the view's edge plus one spacing, so a
        // record of which only the gap behind it is left does not count. With rows of 100 scrolled
        // by 110, row 0 ends at 110 and row 1 starts at 114: the result is 1. Before the first
        // start it is -1, which the loop raises to 0.
        const auto firstInView = std::ranges::upper_bound(_starts, Scrolled() + kSpacing) - _starts.begin() - 1;
        for (int index = std::max(int(firstInView), 0); HasRecord(index) && _starts[index] < Scrolled() + kView;
             ++index) {
            // Two cells for one record are as wrong as none.
            if (std::ranges::count(shown, index) != 1) return testing::AssertionFailure() << "no cell for " << index;
        }
        return testing::AssertionSuccess();
    }

private:
    std::vector<float> _starts;
};

SizeList& MakeList(bool vertical = true) {
    Node& canvas = Node::Create("Canvas");
    canvas.Add<Canvas>();
    // Content and cells are anchored at the edge where the list begins, so that their positions
    // count from there.
    const Vec2 start = vertical ? Vec2{0.5f, 1} : Vec2{0, 0.5f};
    const Node& node = BuildNode("List", canvas, [&](Node& root) {
        root.SetSize(vertical ? Vec2{600, kView} : Vec2{kView, 600});
        root.Add<Image>();
        auto& scroll = root.Add<ScrollRect>();
        scroll.vertical = vertical;
        scroll.horizontal = !vertical;
        scroll.content = root.AddChild("Content");
        scroll.content->SetAnchors(start, start);
        scroll.content->SetPivot(start);

        auto& list = root.Add<SizeList>();
        list._isVertical = vertical;
        list._padding = Edges::All(kPadding);
        list._cellBase = scroll.content->AddChild("Row");
        list._cellBase->SetAnchors(start, start);
        list._cellBase->SetSize({100, 100});
        list._cellBase->Add<SizeCell>();
    });
    test::RunFrames();
    return *node.Get<SizeList>();
}

// Runs of short rows among tall ones, the same every 50 rows.
std::vector<int> MixedSizes(int count) {
    std::vector<int> sizes;
    // Short rows run from 40 to 72 and tall ones from 90 to 324: row 3 is 40 + 3 * 8 = 64, row 27
    // is 90 + 7 * 26 = 272.
    for (int i = 0; i < count; ++i) sizes.push_back(i % 50 < 20 ? 40 + i % 5 * 8 : 90 + i % 10 * 26);
    return sizes;
}

TEST(TableView, TenThousandMixedRowsScrollToTheEndAndBackWithoutGapOrGrowth) {
    auto& list = MakeList();
    list.Load(MixedSizes(10'000));
    const auto sweep = [&](float from, float to) {
        // Steps of about 333 are less than half the view, so successive views overlap. A failed
        // ASSERT leaves only this lambda, and the test goes on.
        for (int step = 0, steps = int(std::abs(to - from) / 333); step <= steps; ++step) {
            list.ScrollTo(std::round(Lerp(from, to, float(step) / float(steps))));
            ASSERT_TRUE(list.IsWhole()) << "at " << list.Scrolled();
            // As many as the shortest rows need to cover the view.
            ASSERT_LE(list.Cells().size(), 16u);
        }
    };
    sweep(0, list.Range());
    EXPECT_EQ(list.ShownIndices().back(), 9999);
    // Taken after the way down, when the cells needed exist: the way back may not leave a single
    // node more.
    const std::size_t nodes = Node::LiveCount();
    sweep(list.Range(), 0);
    EXPECT_EQ(list.ShownIndices().front(), 0);
    EXPECT_EQ(Node::LiveCount(), nodes);
}

TEST(TableView, JumpsAndPullsBeyondTheEndsLeaveNoGap) {
    for (const bool vertical : {true, false}) {
        auto& list = MakeList(vertical);
        list.Load(MixedSizes(200));
        // These jumps are longer than the view, so hardly a cell can stay where it was. -2000 and
        // the range plus 2000 lie beyond the two ends.
        for (const float distance : {9000.f, 100.f, -2000.f, 0.f, list.Range() + 2000, list.Range(), 6000.f}) {
            list.ScrollTo(distance);
            EXPECT_TRUE(list.IsWhole()) << distance << (vertical ? " down" : " across");
        }
        EXPECT_LE(list.Cells().size(), 16u);
    }
}

TEST(TableView, OpenedAmongTallRowsItFillsInTheShortOnesBefore) {
    auto& list = MakeList();
    // Set before the load, so the first cells are made here. Rows 0 to 19 are short and end before
    // 1210, so 4000 lies among the tall ones, and the jump to 200 needs more cells than were made.
    list.Content().SetAnchoredPosition({0, 4000});
    list.Load(MixedSizes(200));
    EXPECT_TRUE(list.IsWhole());
    list.ScrollTo(200);
    EXPECT_TRUE(list.IsWhole());
}

TEST(TableView, FollowsAFingerAndFindsARow) {
    auto& list = MakeList();
    list.Load(std::vector(100, 100));
    EXPECT_EQ(list.Content().Size().y, 100 * 100 + 99 * kSpacing + 2 * kPadding);
    test::Drag(list, {0, 500});
    EXPECT_GE(list.GetCellsFirstIndex(), 3);
    EXPECT_TRUE(list.IsWhole());

    list.ScrollTo(list.GetContentRectPos(40));
    EXPECT_TRUE(list.Content().Find("Row40"));
    // Row 40 starts at 10 + 40 * 104; the position leaves out the padding, which stays visible
    // above the row.
    EXPECT_EQ(list.Scrolled(), 40 * 104);
    // Row 99 would ask for 99 * 104 = 10296, but the list ends at 10416 - 800 = 9616, and the
    // position is limited to that.
    EXPECT_EQ(list.GetContentRectPos(99), list.Range());
}

TEST(TableView, NewRecordsReuseTheCellsWhereverTheListStands) {
    auto& list = MakeList();
    list.Load(std::vector(20, 100));
    const std::size_t cells = list.Cells().size();
    list.Load(std::vector(5, 100));
    EXPECT_EQ(list.Cells().size(), cells);
    EXPECT_THAT(list.ShownIndices(), testing::ElementsAre(0, 1, 2, 3, 4));
    // A cell left without a record is kept, hidden and cleared, for the next load.
    EXPECT_EQ(list.Cells().back().As<SizeCell>()->shown, 0);

    list.Load(MixedSizes(200));
    list.ScrollTo(5000);
    list.Load(std::vector(200, 150));
    EXPECT_TRUE(list.IsWhole());
    // These three rows take 378 with spacing and padding, less than the view, while the list still
    // stands near 5000. The seconds that follow let it come back.
    list.Load({60, 200, 90});
    test::RunSeconds(3);
    EXPECT_THAT(list.ShownIndices(), testing::ElementsAre(0, 1, 2));
    EXPECT_TRUE(list.IsWhole());
}

TEST(TableView, AnEndlessListWrapsBothWaysUnderItsLayers) {
    auto& list = MakeList(false);
    list._infinityScroll = list._useLayer = true;
    list._layerBase = list.Content().AddChild("Layer");
    // Otherwise the scroll view would pull the content back at the ends, where an endless list has
    // to go on.
    list.CachedScrollRect()->movement = ScrollRect::Movement::Unrestricted;
    list.Load(std::vector(10, 296));
    list.ScrollTo(-350);
    // Each record takes 300 with its spacing, so 350 before the start reaches past record 9 and
    // into record 8.
    EXPECT_THAT(list.ShownIndices(), testing::ElementsAre(8, 9, 0, 1));
    list.ScrollTo(2800);
    EXPECT_THAT(list.ShownIndices(), testing::ElementsAre(9, 0, 1, 2));

    std::vector<int> layers;
    for (const auto& cell : list.Cells()) layers.push_back(cell->GetNode().Parent()->SiblingIndex());
    // Searches for a neighbour that is not higher than the one before it. Finding none means that
    // each cell has a layer of its own, in the order of the records.
    EXPECT_TRUE(std::ranges::adjacent_find(layers, std::greater_equal()) == layers.end());
}

TEST(TableView, AFixedViewKeepsItsCellsAndRefreshesByRecord) {
    auto& list = MakeList();
    list.removeOptimization = true;
    // The records start at 10, 514, 1118, 1622 and 2326, so the fixed range of 2000 gives cells to
    // the first four, wherever the list is scrolled.
    list.nonOptimizedViewRect = {0, 2000};
    list.Load({500, 600, 500, 700, 500});
    list.ScrollTo(1500);
    list.RefreshContent(500);
    std::vector<int> refreshes;
    for (const auto& cell : list.Cells()) refreshes.push_back(cell.As<SizeCell>()->refreshes);
    // The refresh goes by the record's value, so both cells showing 500 take part. The fifth
    // record is 500 as well but has no cell.
    EXPECT_THAT(refreshes, testing::ElementsAre(1, 0, 1, 0));
}

} // namespace
} // namespace KVRT
