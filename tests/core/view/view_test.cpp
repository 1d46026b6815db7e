/*
 * Builds small nodes, adds the view component under test and compares what it computes or shows
 * with worked values; the delegate list alone needs no node. The geometric tests ask for their
 * result at once, while the animated ones first let simulated time pass through RunSeconds or
 * RunFrames. Fields such as _text, _bg and _target are assigned before any frame runs.
 */
#include "core/view/camera_manager.h"
#include "core/view/event_delegate_list.h"
#include "core/view/gradient.h"
#include "core/view/ray_cast_filter.h"
#include "core/view/rotate_around.h"
#include "core/view/screen_shot_ef.h"
#include "core/view/tween_test.h"
#include "engine/canvas/image.h"
#include "engine/input/box_collider.h"
#include "engine/render/screen.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace KVRT {
namespace {

// The first run yields r, o and s and the second one more s, hence "ross". The first entry removes
// itself while the list is running, the one added with true runs once, the throwing one does not
// stop those behind it, and the same action added twice is called once a run.
TEST(EventDelegateList, SurvivesEntriesThatLeaveOrThrow) {
    EventDelegateList list;
    std::string calls;
    const Action<> staying = [&] { calls += 's'; };
    list.Add([&] {
        calls += 'r';
        list.RemoveAt(0);
    });
    list.Add([&] { calls += 'o'; }, true);
    list.Add([] { throw std::runtime_error("broken entry"); });
    list += staying;
    list += staying;

    const test::ExpectedError thrown("broken entry");
    list.Execute();
    list.Execute();
    EXPECT_EQ(calls, "ross");
}

TEST(CameraManager, WidensTheViewOnlyOnNarrowScreens) {
    Node& node = Node::Create("camera");
    auto& cameras = node.Add<CameraManager>();
    cameras._defaultCamera = node.Add<Camera>();
    // At a width of 1080 the size stays 6.4 up to a height of 1920 and then grows with the height:
    // 6.4 * 2340 / 1920 = 7.8.
    for (const auto& [height, size] : {std::pair{1920, 6.4f}, {2340, 7.8f}, {1440, 6.4f}}) {
        Screen::SetSize(1080, height);
        cameras.RefreshCameraSize();
        EXPECT_NEAR(cameras.DefaultUICamera()->OrthographicSize(), size, 1e-3) << height;
    }
}

TEST(GradientImage, HasAnEdgeAtEveryKeyAndShiftsByItsOffset) {
    Node& node = Node::Create("sky");
    node.SetSize({100, 40});
    auto& image = node.Add<Image>();
    auto& gradient = node.Add<GradientImage>();
    gradient.EffectGradient.colorKeys = {{Color::Black(), 0}, {Color{1, 0, 0}, 0.5f}, {Color::White(), 1}};
    gradient.Offset = 0.5f;

    const auto& vertices = image.GetMesh().vertices;
    // Three colour keys make three edges of two vertices. With an offset of 0.5 the middle edge
    // shows the colour of 0.5 - 0.5 = 0, black, and the last edge that of 0.5, red.
    ASSERT_EQ(vertices.size(), 6);
    EXPECT_EQ(vertices[2].position, Vec2(0, 20));
    EXPECT_EQ(vertices[2].color, (Color32{0, 0, 0}));
    EXPECT_EQ(vertices[5].color, (Color32{255, 0, 0}));
}

TEST(RayCastFilter, MeasuresItsBoxFromTheNodesCentre) {
    Node& node = Node::Create("filter");
    // With the pivot in its corner the node spans 0 to 4 both ways, so (0, 0) is a corner and (2,
    // 2) the centre. The corner is accepted until a collider is there to measure against.
    node.SetPivot({0, 0});
    node.SetSize({4, 4});
    auto& filter = node.Add<RayCastFilter>();
    const Viewpoint view;
    EXPECT_TRUE(filter.IsRaycastLocationValid(view.WorldToScreen({0, 0}), view));
    node.Add<BoxCollider>();
    EXPECT_FALSE(filter.IsRaycastLocationValid(view.WorldToScreen({0, 0}), view));
    EXPECT_TRUE(filter.IsRaycastLocationValid(view.WorldToScreen({2, 2}), view));
}

TEST(TweenTest, TypesItsSentenceAndTakesItBack) {
    Node& node = Node::Create("sample");
    auto& screen = node.Add<TweenTest>();
    screen._text = node.Add<Text>();
    test::RunSeconds(6);
    EXPECT_TRUE(screen._text->GetText().ends_with('.'));
    screen.ToggleDirection();
    test::RunSeconds(6);
    EXPECT_EQ(screen._text->GetText(), "");
}

TEST(ScreenShotEf, FlashesEachTimeItIsShownAndHidesItself) {
    Node& node = Node::Create("Flash");
    // Hidden before the component is added, so that the first flash, like the second, starts with
    // SetActive(true) in the loop.
    node.SetActive(false);
    auto& flash = node.Add<ScreenShotEf>();
    flash._bg = node.Add<Image>();
    int completions = 0;
    flash._completeEvent.Add([&] { ++completions; });
    for (const int shown : {1, 2}) {
        node.SetActive(true);
        EXPECT_EQ(flash._bg->Alpha(), 1);
        test::RunSeconds(0.3);
        EXPECT_EQ(completions, shown);
        EXPECT_FALSE(node.IsActiveSelf());
    }
}

TEST(RotateAround, CirclesHalfWayAndStops) {
    Node& node = Node::Create("Moon");
    node.SetAnchoredPosition({100, 0});
    auto& orbit = node.Add<RotateAround>();
    orbit._target = Node::Create("Earth");
    test::RunFrames();
    orbit.StartRotate();
    test::RunSeconds(2);
    // Half a circle around the target takes x from 100 to -100; were the orbit still running after
    // two seconds, the node would have moved on.
    EXPECT_NEAR(node.Position().x, -100, 3);
}

} // namespace
} // namespace KVRT
