/*
 * Runs the three text animations frame by frame and reads the visible text, scale and position at
 * chosen moments. The tests set the components' members by hand, as a layout would. Several of
 * them interrupt a running animation, by a newer count, a tween kill, a resize or hiding the node,
 * and check that it ends or resumes in a clean state.
 */
#include <gmock/gmock.h>

#include "engine/scene/template.h"
#include "support/frames.h"
#include "ui/widgets/text_count_animation.h"
#include "ui/widgets/text_scroll_animation.h"
#include "ui/widgets/text_typing_animation.h"

namespace KVRT {
namespace {

class TextCountTest : public testing::Test {
protected:
    TextCountTest() {
        counter._animationText = text;
        // The curve is zero at both ends and 0.25 in the middle, so a pulse swells the text
        // halfway through and returns it to its normal scale.
        counter._sclaeCurve = Curve{{{0, 0}, {0.5f, 0.25f}, {1, 0}}};
    }

    Text& text = Node::Create("Score").Add<Text>();
    TextCountAnimation& counter = text.GetNode().Add<TextCountAnimation>();
};

TEST_F(TextCountTest, Formats) {
    const struct {
        int count;
        bool zero, comma, plus;
        // The text expected for the row. A plus goes only before a positive number, so a visible
        // zero stays "0", and a negative number keeps its minus.
        std::string_view text;
    } cases[]{{0, false, false, true, ""},
              {0, true, false, true, "0"},
              {1500, false, false, false, "1500"},
              {1234567, false, true, true, "+1,234,567"},
              {-1500, false, true, true, "-1,500"}};
    for (const auto& c : cases) {
        counter.viewZero = c.zero;
        counter._useComma = c.comma;
        counter._usePlusMark = c.plus;
        counter.SetCountText(c.count);
        EXPECT_EQ(text.GetText(), c.text);
    }
}

TEST_F(TextCountTest, CountsWithAPulseAndCompletesOnlyAChange) {
    int completions = 0;
    // Neither this call, which does not animate, nor the next, which repeats the value, may
    // complete. Only the change to 1500 does.
    counter.SetCount(1000, false, [&] { ++completions; });
    counter.SetCount(1000, true, [&] { ++completions; });
    counter.SetCount(1500, true, [&] { ++completions; });
    test::RunSeconds(0.25);
    // Halfway through a count of half a second, three quarters of the way is done: 1000 + 0.75 *
    // 500 = 1375. A linear count would show 1250.
    EXPECT_NEAR(std::stoi(text.GetText()), 1375, 1);
    EXPECT_GT(text.GetNode().Scale().x, 1.1f);
    test::RunSeconds(0.3);
    EXPECT_EQ(text.GetText(), "1500");
    EXPECT_EQ(text.GetNode().Scale(), Vec2{1});
    EXPECT_EQ(completions, 1);
}

TEST_F(TextCountTest, OverlappingCountsNeverOvershootAndARestartEndsThem) {
    counter.SetCount(100);
    test::RunSeconds(0.25);
    // Starts while the count to 100 is only half done. If both kept adding their steps, the text
    // could pass 200, so it is checked on every frame.
    counter.SetCount(200);
    for (int frame = 0; frame < 20; ++frame) {
        test::RunFrames();
        ASSERT_LE(std::stoi(text.GetText()), 200);
    }
    // Ends both counts at once and puts the scale back, even in the middle of a pulse.
    counter.Initialize();
    test::RunFrames();
    EXPECT_EQ(text.GetText(), "");
    EXPECT_EQ(text.GetNode().Scale(), Vec2{1});
}

TEST_F(TextCountTest, IncrementsPlayInTurnEvenPastASceneChange) {
    for (int i = 0; i < 3; ++i) counter.AddCount(10);
    test::RunSeconds(0.75);
    // The increments queue, each taking half a second. At 0.75 s the second is running and the
    // value already stands at its target of 20. The third must survive the kill and bring the text
    // to 30.
    EXPECT_EQ(counter.CurrentValue(), 20);
    Tween::KillAll();
    test::RunSeconds(0.6);
    EXPECT_EQ(text.GetText(), "30");
}

TEST(TextScroll, ACopyTrailsAWideTextFollowsItsWordsAndGoesWhenItFits) {
    Node& mask = Node::Create("Mask");
    mask.SetSize({100, 30});
    Node& label = mask.AddChild("Label");
    label.SetSize({200, 30});
    auto& text = label.Add<Text>("Ode to Joy");
    mask.Add<TextScrollAnimation>()._originObject = text;
    test::RunSeconds(1);
    ASSERT_EQ(mask.ChildCount(), 2);
    // The text moves 100 to the left in a second. The copy follows at 250, the text's width of 200
    // and a gap of 50.
    EXPECT_NEAR(label.AnchoredPosition().x, -100, 4);
    EXPECT_NEAR(mask.Child(1).AnchoredPosition().x - label.AnchoredPosition().x, 250, 0.1);
    test::RunSeconds(2);
    // After three seconds the label has left the mask on the left and been moved behind the copy,
    // so the two have changed places at the same distance.
    EXPECT_NEAR(label.AnchoredPosition().x - mask.Child(1).AnchoredPosition().x, 250, 4);

    text.SetText("Joy to Ode");
    test::RunFrames();
    EXPECT_EQ(mask.Child(1).Get<Text>()->GetText(), "Joy to Ode");

    test::RunSeconds(1);
    // At 80 the label fits the mask of 100, so the copy is removed and the label returns to its
    // start.
    label.SetSize({80, 30});
    test::RunFrames();
    EXPECT_EQ(mask.ChildCount(), 1);
    EXPECT_EQ(label.AnchoredPosition().x, 0);
}

TEST(TextTyping, ResumesWhereItWasHidden) {
    Node& node = BuildNode("Loading", {}, [](Node& root) {
        root.Add<Text>("stale");
        // Set while the node is being built, so the text to type is known before the first frame,
        // and the old text is gone at once.
        root.Add<TextTypingAnimation>()._targetStr = "abcd";
    });
    EXPECT_EQ(node.Get<Text>()->GetText(), "");
    test::RunSeconds(0.65);
    node.SetActive(false);
    // The hidden time does not count: the text still has the two letters it had reached after 0.65
    // s.
    test::RunSeconds(0.4);
    node.SetActive(true);
    test::RunFrames();
    EXPECT_EQ(node.Get<Text>()->GetText(), "ab");
}

} // namespace
} // namespace KVRT
