#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "layouts/kit/kit.h"
#include "support/frames.h"

namespace KVRT {
namespace {

using namespace kit;

// A mouse click often presses and lets go between two frames; its button must still be seen to give.
TEST(PressFeel, AClickWithinOneFrameSinksTheFaceAndItSpringsBack) {
    Node::Create("Camera").Add<Camera>();
    Node& canvas = Layer(Node::Create("Screen"), "Canvas", {SortingLayer::Default, 0});
    int clicks = 0;
    const ButtonParts play =
        Button(canvas, "Play", "BUTTON_PLAY", Tone::Mint, At({0, 0}, {240, 100}), [&] { ++clicks; });
    test::RunFrames(2);

    constexpr Input::Source kMouse = -1;
    Input::Press(kMouse, test::ScreenPoint(play.node));
    Input::Release(kMouse);
    float deepest = 1;
    for (int frame = 0; frame < 3; ++frame) {
        test::RunFrames(1);
        deepest = std::min(deepest, play.face.Scale().x);
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_LT(deepest, 0.96f) << "the frames after the click show the face hardly moved";

    test::RunSeconds(0.5);
    EXPECT_NEAR(play.face.Scale().x, 1.f, 0.005f);
}

} // namespace
} // namespace KVRT
