/*
 * Tests the words that act as the player's finger and keyboard, each performed as a line of script
 * on a canvas built for the test. Small handlers or real controls take the touches, and the tests
 * read their state afterwards. The last test calls AtEverySize directly and notes the screen size
 * at each check.
 */
#include "driver_words/word_fixture.h"
#include "engine/base/time.h"
#include "engine/canvas/text_field.h"
#include "engine/canvas/toggle.h"

namespace engine {
namespace {

using PlayerWords = CanvasFixture;

struct Pad : Component, IPointerDownHandler, IPointerUpHandler, IDragHandler {
    // Down at 10 s and up at 11.5 s gives -10 + 11.5 = 1.5 s held.
    void OnPointerDown(PointerEvent&) override { held = -Time::Now(); }
    void OnPointerUp(PointerEvent&) override { held += Time::Now(); }
    void OnDrag(PointerEvent& event) override { moved = event.PositionIn(GetNode()); }

    double held = 0;
    Vec2 moved{0};
};

TEST_F(PlayerWords, HoldAndDragAreInSecondsAndCanvasUnitsOnAnyScreen) {
    // Half of 720 x 1280 each way, so a distance taken in screen pixels would come out wrong by a
    // factor of two.
    Screen::SetSize(360, 640);
    const auto& pad = Panel(root, "Pad", {200, 200}).Add<Pad>();
    Perform("wait 0.1");
    Perform("hold Pad 1.5");
    EXPECT_NEAR(pad.held, 1.5, 0.04);
    // The end lies beyond the 200-unit pad, so the drag must stay with the pad after leaving it.
    Perform("drag Pad -120 300");
    EXPECT_LT(glm::distance(pad.moved, Vec2(-120, 300)), 1);
}

TEST_F(PlayerWords, TypeNeedsAFieldThatWasTapped) {
    const auto& field = Panel(root, "Name", {400, 80}).Add<TextField>();
    EXPECT_THAT([] { Perform("type early"); }, FailsWith("no text field"));
    Perform("tap Name");
    Perform("type Añ 星");
    EXPECT_EQ(field.GetText(), "Añ 星");
}

TEST_F(PlayerWords, ACoveredControlCannotBeTouched) {
    const auto& toggle = Panel(root, "Switch", {100, 100}).Add<Toggle>();
    // Added after the switch, so it lies in front and takes the touch.
    Panel(root, "Backdrop", {720, 1280});
    for (const char* line : {"tap Switch", "hold Switch 1", "drag Switch 50 0"}) {
        EXPECT_THAT([line] { Perform(line); }, FailsWith("is covered by Canvas/Backdrop")) << line;
    }
    EXPECT_FALSE(toggle.IsOn());
}

// The sizes that the checks go through are a window's, laid out as the window lays them out: at 960 x 1280 a phone's
// 720 x 1280 in its middle.
TEST_F(PlayerWords, EverySizeIsLaidOutAsTheWindowShowsIt) {
    std::vector<Vec2> seen;
    driver::AtEverySize([&seen] { seen.push_back(Screen::Size()); });
    EXPECT_THAT(seen, testing::ElementsAre(Vec2(720, 1280), Vec2(720, 1600), Vec2(720, 1280), Vec2(720, 1280)));
}

} // namespace
} // namespace engine
