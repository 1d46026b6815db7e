/*
 * Drives the small motion and layering components on nodes built in the test, moving time on by
 * hand and then reading positions, angles, sprites and sorting orders. Make builds a node and
 * hands its component to the test to fill in; MakePanel does the same for a panel with two fixed
 * places. OpenScene supplies the current scene for the tests in which a panel leaves with it or a
 * canvas is sorted above it.
 */
#include <gtest/gtest.h>

#include "core/app/game_manager.h"
#include "core/scene/scene_base.h"
#include "engine/assets/atlas.h"
#include "engine/scene/template.h"
#include "support/frames.h"
#include "ui/effects/appear_disappear_move_object.h"
#include "ui/effects/random_objects.h"
#include "ui/effects/sorting_layer_controller.h"
#include "ui/effects/sprite_animation_object.h"

namespace KVRT {
namespace {

// The fields are set inside the build, before a frame has run on the object. T must be named in
// the call, since it cannot be deduced from a lambda.
template <class T>
T& Make(std::function<void(T&)> setUp) {
    return *BuildNode("Subject", {}, [&](Node& root) { setUp(root.Add<T>()); }).template Get<T>();
}

SceneBase& OpenScene() {
    GameManager::Instance();
    auto& scene = Node::Create("Scene").Add<SceneBase>("Lobby", SceneType::Lobby);
    test::RunFrames();
    return scene;
}

constexpr Vec2 kIn{10, 20}, kOut{10, 320};

AppearDisappearMoveObject& MakePanel(bool startsOut, bool active = true) {
    return Make<AppearDisappearMoveObject>([=](auto& panel) {
        panel.GetNode().SetAnchoredPosition(kIn);
        // The way out is an offset from the shown place and not a point: here (0, 300), which ends
        // at (10, 320).
        panel._disAppearPosition = kOut - kIn;
        panel._startDisAppear = startsOut;
        panel._fadeImage = {panel.GetNode().template Add<Image>()};
        panel.SetActive(active);
    });
}

TEST(SlidingPanel, DropsRequestsForItsOwnStateAndMakesTheLastOfASlideAtItsEnd) {
    auto& panel = MakePanel(false);
    std::string done;
    // The panel is already in, so this request is dropped together with its callback: "a" never
    // appears in the result.
    panel.AppearAction(-1, 0, [&] { done += "a"; });
    panel.DisAppearAction(-1, 0, [&] { done += "b"; });
    test::RunSeconds(0.1);
    // Asked back while it leaves, as a popup closed within the slide asks: it comes back.
    panel.AppearAction(-1, 0, [&] { done += "c"; });
    EXPECT_TRUE(panel.IsMoving());
    test::RunSeconds(1);
    EXPECT_EQ(done, "bc");
    EXPECT_EQ(panel.GetNode().AnchoredPosition(), kIn);
    EXPECT_FALSE(panel.IsAction());

    // Of several requests during a slide, only the last counts; one for where it is going cancels the others.
    panel.DisAppearAction(-1, 0, [&] { done += "d"; });
    test::RunSeconds(0.05);
    // "e" waits for the slide's end; "f" then asks for the place the panel is already heading to,
    // which discards "e" and is itself dropped. Only "d" is added.
    panel.AppearAction(-1, 0, [&] { done += "e"; });
    panel.DisAppearAction(-1, 0, [&] { done += "f"; });
    test::RunSeconds(1);
    EXPECT_EQ(done, "bcd");
    EXPECT_EQ(panel.GetNode().AnchoredPosition(), kOut);
    EXPECT_FALSE(panel.IsAction());
}

TEST(SlidingPanel, AKilledSlideSnapsToItsEndAndAllowsTheNext) {
    auto& panel = MakePanel(true);
    panel.AppearAction(1, 0, {}, AlphaObjectState::FadeIn);
    test::RunSeconds(0.3);
    Tween::KillAll();
    test::RunFrames();
    EXPECT_EQ(panel.GetNode().AnchoredPosition(), kIn);
    EXPECT_EQ(panel._fadeImage[0]->Alpha(), 1);

    panel.DisAppearAction();
    Tween::KillAll();
    // No frame runs after the kill, so the killed slide must already count as finished here, or
    // this request would merely be queued.
    panel.AppearAction();
    EXPECT_TRUE(panel.IsAppear());
}

TEST(SlidingPanel, OneThatWasNeverShownSlidesToItsPlaceAndLeavesWithTheScene) {
    auto& scene = OpenScene();
    auto& panel = MakePanel(true, false);
    panel.AppearAction();
    test::RunSeconds(1);
    EXPECT_EQ(panel.GetNode().AnchoredPosition(), kIn);
    scene.AllDisappearAction();
    test::RunSeconds(1);
    EXPECT_EQ(panel.GetNode().AnchoredPosition(), kOut);
}

TEST(RandomObjects, AWandererStaysInItsBoxAndRestsWhileDisabled) {
    for (const bool curves : {false, true}) {
        auto& mover = Make<RandomMoveObject>([=](auto& move) {
            move.GetNode().SetLocalPosition(Vec3{5, 5, 3});
            move._moveDistance = {2, 1};
            move._minMoveTime = move._maxMoveTime = 0.1f;
            move._isSpline = curves;
        });
        Vec2 reach{0};
        for (int frame = 0; frame < 600; ++frame) {
            test::RunFrames();
            reach = glm::max(reach, glm::abs(Vec2(mover.GetNode().LocalPosition()) - 5.f));
        }
        // The distance is the whole width and height of the box, centred on the starting point (5,
        // 5): the mover may stray by 1 and 0.5. The lower bounds, 0.8 and 0.4, make sure that it
        // uses the box.
        EXPECT_NEAR(reach.x, 0.9f, 0.1f);
        EXPECT_NEAR(reach.y, 0.45f, 0.05f);
        mover.SetEnabled(false);
        EXPECT_EQ(Tween::LiveCount(), 0u);
    }
}

TEST(RandomObjects, ASwingTakesTheShortWayAndNeedsItsOwnerAfterAPause) {
    auto& swing = Make<RandomRotationObject>([](auto& turn) {
        turn._minRotation = turn._maxRotation = {0, 0, 330};
        turn._minRotationTime = turn._maxRotationTime = 1;
    });
    test::RunSeconds(1);
    // 330 degrees is taken as -30, the shorter way round.
    EXPECT_NEAR(swing.GetNode().Rotation(), -30, 0.1);
    test::RunSeconds(1);
    swing.SetActive(false);
    swing.SetActive(true);
    test::RunSeconds(0.5);
    EXPECT_NEAR(swing.GetNode().Rotation(), 0, 0.1);
    // Enabling the object again does not resume the swing; this call does, and half of its one
    // second brings it halfway, to -15.
    swing.SetTween();
    test::RunSeconds(0.5);
    EXPECT_NEAR(swing.GetNode().Rotation(), -15, 0.1);
}

TEST(SortingLayerController, LiftsItsElementsAboveTheSceneWhileItLives) {
    auto& scene = OpenScene();
    scene.AddSortingLayerAndOrder(scene, SortingLayer::Forward, 20);
    auto& lift = Make<SortingLayerController>([](auto& controller) {
        controller._canvas = {controller.GetNode().template Add<Canvas>(SortingLayer::Default, 3)};
    });
    test::RunFrames();
    // The scene's order 20 takes up room to 120. The canvas keeps its own 3 on top of that, giving
    // 123, and takes up room to 223 until it is destroyed.
    EXPECT_EQ(lift._canvas[0]->Sorting(), (SortKey{SortingLayer::Forward, 123}));
    EXPECT_EQ(scene.GetMaxSortingOrder(SortingLayer::Forward), 223);
    lift.GetNode().DestroyNow();
    EXPECT_EQ(scene.GetMaxSortingOrder(SortingLayer::Forward), 120);
}

TEST(SpriteAnimationObject, RunsItsFramesWhileItFliesAndShrinks) {
    auto& icon = Make<SpriteAnimationObject>([](auto& point) {
        point._baseImg = point.GetNode().template Add<Image>();
        point._sprites = {LoadSprite("Sparks/dot"), LoadSprite("Sparks/star"), LoadSprite("Sparks/note")};
        point._delayTimes = {0.1f, 0.2f, 0.3f};
        point._moveTime = 0.5f;
    });
    std::string calls;
    icon._endPosCallBack.Add([&] { calls += "event "; });
    icon.SetEndPos({2, 3, 0});
    icon.SetEndSize({100, 60});
    // A second Play replaces the callback of the first, which is never called.
    icon.Play([&] { calls += "replaced "; });
    icon.Play([&] { calls += "end"; });
    test::RunSeconds(0.2);
    EXPECT_EQ(icon._baseImg->GetSprite(), icon._sprites[1]);
    test::RunSeconds(0.6);
    // The last sprite comes at 0.1 + 0.2 = 0.3 seconds and stays. Had the frames begun again after
    // 0.6, the second would show now, at 0.8.
    EXPECT_EQ(icon._baseImg->GetSprite(), icon._sprites[2]);
    EXPECT_EQ(icon.GetNode().Size(), (Vec2{50, 30}));
    EXPECT_LT(glm::distance(icon.GetNode().Position(), {2, 3, 0}), 0.001f);
    EXPECT_EQ(calls, "event end");
}

} // namespace
} // namespace KVRT
