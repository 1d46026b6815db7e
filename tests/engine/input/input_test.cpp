#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/input/box_collider.h"
#include "engine/input/key_touch_point.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// The next frame's fingers, such as "0 began, 1 moved".
std::string NextFrame() {
    constexpr const char* kPhases[] = {"began", "moved", "stationary", "ended", "canceled"};
    Input::BeginFrame();
    std::vector<std::string> fingers;
    for (const Touch& touch : Input::Touches()) {
        fingers.push_back(fmt::format("{} {}", touch.fingerId, kPhases[int(touch.phase)]));
    }
    return fmt::format("{}", fmt::join(fingers, ", "));
}

TEST(Input, AFingerGoesThroughItsPhases) {
    Input::Press(40, {1, 1});
    EXPECT_EQ(NextFrame(), "0 began");
    Input::Press(41, {5, 5});
    EXPECT_EQ(NextFrame(), "0 stationary, 1 began");
    Input::Release(40);
    Input::Move(41, {6, 8});
    EXPECT_EQ(NextFrame(), "0 ended, 1 moved");
    EXPECT_EQ(Input::Touches()[1].delta, Vec2(1, 3));
    Application::SetPaused(true);
    EXPECT_EQ(NextFrame(), "1 canceled");
    EXPECT_EQ(NextFrame(), "");
}

TEST(Input, WithMultiTouchOffASecondFingerIsIgnoredUntilItLifts) {
    Input::SetMultiTouchEnabled(false);
    Input::Press(40, {1, 1});
    Input::Press(41, {5, 5});
    EXPECT_EQ(NextFrame(), "0 began");
    Input::Move(41, {6, 6});
    Input::Release(41);
    Input::Release(40);
    Input::Press(42, {2, 2}); // the first has lifted
    EXPECT_EQ(NextFrame(), "0 ended, 1 began");
    Input::SetMultiTouchEnabled(true);
    Input::Press(43, {3, 3});
    EXPECT_EQ(NextFrame(), "1 stationary, 0 began"); // the first's number is free again
    Input::Release(42);
    Input::Release(43);
    EXPECT_EQ(NextFrame(), "1 ended, 0 ended");
    EXPECT_EQ(NextFrame(), "");
}

// A slot that takes only the first finger's press depends on a lone finger being 0, however soon it follows the last.
TEST(Input, ALoneFingerIsTheFirstHoweverSoonItFollowsALift) {
    constexpr Input::Source kMouse = -1;
    Input::Press(kMouse, {1, 1});
    EXPECT_EQ(NextFrame(), "0 began");
    Input::Release(kMouse);
    EXPECT_EQ(NextFrame(), "0 ended");
    Input::Press(kMouse, {2, 2}); // before the frame that lets the last one go, as in a lobby that idles
    EXPECT_EQ(NextFrame(), "0 began");
    Input::Release(kMouse);
    Input::Press(40, {3, 3}); // another finger, while the mouse's lift is still to show
    EXPECT_EQ(NextFrame(), "0 ended, 1 began");
    Input::Release(40);
    EXPECT_EQ(NextFrame(), "1 ended");
}

// However short they are, and however many come within a frame, each tap has a frame of Began and a later one of
// Ended; one mouse's taps come one after another, as the mouse made them.
TEST(Input, TapsQuickerThanAFrameAreNotLost) {
    for (int tap = 0; tap < 2; ++tap) {
        Input::Press(7, {1, 1});
        Input::Release(7);
    }
    Input::PressBack();
    EXPECT_EQ(NextFrame(), "0 began");
    EXPECT_TRUE(Input::BackPressed());
    EXPECT_TRUE(Input::IsWaiting());
    EXPECT_EQ(NextFrame(), "0 ended");
    EXPECT_FALSE(Input::BackPressed());
    EXPECT_EQ(NextFrame(), "0 began");
    EXPECT_EQ(NextFrame(), "0 ended");
    EXPECT_EQ(NextFrame(), "");
    EXPECT_FALSE(Input::IsWaiting());
}

// The window tells of a lost focus between a click's press and the frame that would show it: the click is still the
// player's. What a frame has shown is cancelled, as the pause takes it away.
TEST(Input, APauseKeepsThePressesNoFrameHasShown) {
    Input::Press(40, {1, 1});
    EXPECT_EQ(NextFrame(), "0 began");
    Input::Press(41, {2, 2});
    Input::Release(41);
    Input::Press(42, {3, 3});
    Application::SetPaused(true);
    Application::SetPaused(false);
    EXPECT_EQ(NextFrame(), "0 canceled, 1 began, 2 began");
    Input::Release(42);
    EXPECT_EQ(NextFrame(), "1 ended, 2 ended");
    EXPECT_EQ(NextFrame(), "");
}

TEST(Input, KeysPlayAChordOnTheirPoints) {
    Node& lanes = Node::Create("Lanes");
    lanes.AddChild("Left").Add<KeyTouchPoint>('d').GetNode().SetPosition(Vec2(-2, -4));
    lanes.AddChild("Right").Add<KeyTouchPoint>('k');
    for (const char key : {'d', 'x', 'k'}) Input::PressKey(key);
    EXPECT_EQ(NextFrame(), "0 began, 1 began");
    EXPECT_LT(glm::distance(Input::Touches()[0].position, Vec2(160, 240)), 0.01f);

    lanes.SetActive(false);
    Input::ReleaseKey('d');
    Input::PressKey('d');
    EXPECT_EQ(NextFrame(), "0 ended, 1 stationary");
}

TEST(BoxCollider, TheNearestEnabledBoxOfTheLayerIsHit) {
    const int layer = LayerIndex("Touchable");
    const auto boxAt = [](float z, int onLayer) -> Ref<BoxCollider> {
        Node& node = Node::Create("Box");
        node.SetLayer(onLayer);
        node.SetPosition(Vec3(1, 0, z));
        return node.Add<BoxCollider>(Vec2(2, 2), Vec2(0, 1));
    };
    const auto far = boxAt(2, layer), near = boxAt(1, layer), other = boxAt(0, 0);
    const auto hit = [&](Vec2 point) { return BoxCollider::OverlapPoint(point, 1u << layer); };

    EXPECT_EQ(hit({1.5f, 1.5f}), near);
    EXPECT_EQ(BoxCollider::OverlapPoint({1.5f, 1.5f}), other);
    EXPECT_FALSE(hit({1.5f, -0.5f}));
    far->GetNode().SetScale(2);
    EXPECT_EQ(hit({2.5f, 3}), far);
    near->GetNode().DestroyNow();
    EXPECT_EQ(hit({1.5f, 1.5f}), far);
    far->SetEnabled(false);
    EXPECT_FALSE(hit({1.5f, 1.5f}));
}

} // namespace
} // namespace engine
