/*
 * Plays tweens and sequences frame by frame, checking where a node stands at a chosen frame and
 * which callbacks have run by then. Slide builds a linear move, RunFrames advances it by sixtieths
 * of a second, and Mark adds a letter to the shared trace, so the final string shows both the
 * order and the number of calls. The whole string is compared, so trace has to be empty when a
 * test begins.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include "engine/base/time.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace engine {
namespace {

using test::RunFrames;

std::string trace;

Action<> Mark(char mark) {
    return [mark] { trace += mark; };
}

Tween Slide(Node& node, float to, float seconds) {
    return Tween::MoveLocalX(node, to, seconds).Ease(Ease::Linear);
}

float X(const Node& node) {
    return node.LocalPosition().x;
}

// At frame 45 the 30 frames of delay are over and 15 of the 30 frames of movement are done: 10 +
// (20 - 10) / 2 = 15. A start read when the tween was made would give 10.
TEST(Tween, ReadsItsStartAfterTheDelayAndPlaysOnAHiddenNode) {
    Node& node = Node::Create("node");
    node.SetActive(false);
    const Tween tween = Slide(node, 20, 0.5f).Delay(0.5f).OnStart(Mark('s')).OnComplete(Mark('c'));
    RunFrames(20);
    node.SetLocalPosition({10, 0});
    RunFrames(25);
    EXPECT_NEAR(X(node), 15, 1e-3);
    RunFrames(15);
    EXPECT_EQ(X(node), 20);
    EXPECT_EQ(trace, "sc");
    EXPECT_FALSE(tween);
}

TEST(Tween, EndsSilentlyWhenKilledOrWhenItsTargetDies) {
    Node& doomed = Node::Create("doomed");
    Node& node = Node::Create("node");
    Slide(doomed, 1, 0.1f).OnComplete(Mark('a'));
    Slide(node, 1, 0.1f).OnComplete(Mark('b')).Kill();
    Slide(doomed, 1, 0.1f).OnUpdate(Bind(doomed, &Node::DestroyNow)).OnComplete(Mark('c'));
    // Nine seconds cannot pass in ten frames, so the 5 comes from Complete, and false keeps it
    // from calling back.
    Slide(node, 5, 9).OnComplete(Mark('d')).Complete(false);
    RunFrames(10);
    EXPECT_EQ(trace, "");
    EXPECT_EQ(X(node), 5);
    EXPECT_EQ(Tween::LiveCount(), 0u);
}

TEST(Tween, LoopsPlayBackwardAndIgnoreTheTimeScaleWhenAsked) {
    Node& node = Node::Create("node");
    Time::SetScale(0);
    // Each loop takes 30 frames. Frame 40 is 10 frames into the way back, at 30 - 10 = 20, and the
    // third loop ends at 30. KeepAlive leaves the finished tween there to be played backward.
    const Tween tween = Slide(node, 30, 0.5f).Loops(3, LoopType::Yoyo).Unscaled().KeepAlive().OnStep(Mark('|'));
    RunFrames(40);
    EXPECT_NEAR(X(node), 20, 1e-3);
    RunFrames(60);
    EXPECT_EQ(X(node), 30);
    EXPECT_EQ(trace, "|||");
    tween.PlayBackward();
    RunFrames(10);
    EXPECT_NEAR(X(node), 20, 1e-3);
    RunFrames(100);
    EXPECT_EQ(X(node), 0);
}

TEST(Tween, ALengthOfZeroCompletesAndLoopsOnceAFrame) {
    Node& node = Node::Create("node");
    Slide(node, 3, 0).OnComplete(Mark('c'));
    // Without a limit of one turn a frame, an endless loop of no length would never return from
    // its first update.
    Tween::Sequence(node).AppendCallback(Mark('l')).Loops(-1);
    RunFrames(3);
    EXPECT_EQ(X(node), 3);
    EXPECT_EQ(trace, "clll");
}

TEST(Sequence, PlaysItsChildrenAndTheirCallbacksInOrderEveryLoop) {
    Node& node = Node::Create("node");
    Node& lost = Node::Create("lost");
    // One loop lasts 1.5 seconds, or 90 frames. Frame 75 is halfway from 10 to 40; frame 105 is 15
    // frames into the second loop, which starts from 0 again and is halfway to 10. The child on
    // the destroyed node drops out without its x, and the rest keeps its timing.
    Tween::Sequence(node)
        .AppendCallback(Mark('0'))
        .Append(Slide(node, 10, 0.5f).OnComplete(Mark('a')))
        .Join(Tween::Scale(lost, 2, 0.25f).OnComplete(Mark('x')))
        .AppendInterval(0.5f)
        .Append(Slide(node, 40, 0.5f).OnComplete(Mark('b')))
        .Loops(2)
        .OnComplete(Mark('.'));
    lost.DestroyNow();
    RunFrames(75);
    EXPECT_NEAR(X(node), 25, 1e-2);
    RunFrames(30);
    EXPECT_NEAR(X(node), 5, 1e-2);
    RunFrames(75);
    EXPECT_EQ(X(node), 40);
    EXPECT_EQ(trace, "0ab0ab.");
}

TEST(Tween, CompletesOnceWhenItsOwnCallbackCompletesIt) {
    static Tween tween;
    const Action<> complete = [] { tween.Complete(); };
    const std::function<Tween(Node&)> cases[] = {
        [&](Node& node) { return Slide(node, 5, 1).OnStart(complete); },
        [&](Node& node) { return Slide(node, 5, 1).OnUpdate(complete); },
        [&](Node& node) { return Slide(node, 5, 0.1f).Loops(3).OnStep(complete); },
        [&](Node& node) { return Tween::Sequence(node).AppendCallback(complete).Append(Slide(node, 5, 1)); },
    };
    for (const auto& start : cases) {
        SCOPED_TRACE(&start - cases);
        trace.clear();
        Node& node = Node::Create("node");
        tween = start(node).KeepAlive().OnComplete(Mark('c'));
        RunFrames(10);
        EXPECT_EQ(X(node), 5);
        EXPECT_TRUE(tween.IsDone());
        // Makes 70 frames in all, past the natural end of each case, so a second completion would
        // show as another c.
        RunFrames(60);
        EXPECT_EQ(trace, "c");
    }
}

TEST(Sequence, PausedByACallbackGoesNoFurther) {
    static Tween sequence;
    sequence = Tween::Sequence(Node::Create("node"))
                   .AppendInterval(0.1f)
                   .AppendCallback([] { sequence.Pause(); })
                   .AppendCallback(Mark('a'))
                   .OnComplete(Mark('.'));
    RunFrames(30);
    EXPECT_EQ(trace, "");
    sequence.Play();
    RunFrames(1);
    EXPECT_EQ(trace, "a.");
}

TEST(Tween, AnErrorOnTheWayBackEndsOnlyThatTween) {
    const Ref node = Node::Create("node");
    // The tween is given no target node, so the node's death does not end it; the error in the
    // setter has to.
    const Tween tween = Tween::Value(0, 1, 1, [node](float value) { node->SetScale(value); });
    RunFrames(1);
    node->DestroyNow();
    tween.PlayBackward();
    const test::ExpectedError error("used an empty reference");
    RunFrames(1);
    EXPECT_FALSE(tween);
}

TEST(Tween, SwingsAndArcsEndWhereTheyShould) {
    const std::pair<std::function<Tween(Node&)>, Vec3> cases[] = {
        {[](Node& n) {
             return Tween::Jump(n, {4, 0, 0}, 2, 2, 1);
         },
         {4, 0, 0}},
        {[](Node& n) {
             return Tween::Path(n, {{1, 3, 0}, {4, 0, 0}}, 1);
         },
         {4, 0, 0}},
        {[](Node& n) {
             return Tween::PunchPosition(n, {0, 3}, 1);
         },
         {0, 0, 0}},
        {[](Node& n) {
             return Tween::Shake(n, {3, 3}, 1);
         },
         {0, 0, 0}},
    };
    for (const auto& [start, end] : cases) {
        Node& node = Node::Create("node");
        start(node);
        // Frame 14 of 60 catches each motion off the line y = 0, so one that never moved fails
        // even where the end equals the start.
        RunFrames(14);
        EXPECT_NE(node.Position().y, 0);
        RunFrames(46);
        EXPECT_EQ(node.Position(), end);
    }
}

TEST(Tween, TypedTextKeepsTagsAndCharactersWhole) {
    struct Label : Component {
        void SetText(std::string value) { text = std::move(value); }
        std::string text;
    };
    auto& label = Node::Create("label").Add<Label>();
    Tween::TypeText(label, "a<color=#FF0000>星b</color>c", 1).Ease(Ease::Linear);
    RunFrames(30);
    // Half of the four visible characters are typed, and the closing tag is already there. Cutting
    // by bytes would count the tags and could split 星, which takes three bytes in UTF-8.
    EXPECT_EQ(label.text, "a<color=#FF0000>星</color>");
    RunFrames(30);
    EXPECT_EQ(label.text, "a<color=#FF0000>星b</color>c");
}

TEST(Ease, EveryEaseIsContinuous) {
    for (int ease = 0; ease <= int(Ease::InOutBounce); ++ease) {
        for (int step = 0; step < 1000; ++step) {
            const float jump = Evaluate(Ease(ease), float(step + 1) / 1000) - Evaluate(Ease(ease), float(step) / 1000);
            ASSERT_LT(std::abs(jump), 0.05f) << "ease " << ease << " at step " << step;
        }
    }
}

} // namespace
} // namespace engine
