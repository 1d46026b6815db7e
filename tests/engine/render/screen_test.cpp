#include "engine/render/screen.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A window shows all of itself while it has a phone's shape held upright, and else the nearest such shape, whole in
// its middle.
TEST(Screen, AWindowShowsTheNearestShapeOfAPhoneHeldUpright) {
    struct Case {
        Vec2 window, screen;
    };
    for (const auto& [window, screen] :
         {Case{{720, 1280}, {720, 1280}}, Case{{960, 1280}, {720, 1280}}, Case{{1280, 720}, {405, 720}},
          Case{{720, 1600}, {720, 1600}}, Case{{720, 2000}, {720, 1680}}, Case{{1440, 2560}, {1440, 2560}}}) {
        Screen::FitWindow(int(window.x), int(window.y));
        EXPECT_EQ(Screen::Size(), screen) << window.x << " x " << window.y;
    }
    Screen::SetSize(720, 1280);
}

} // namespace
} // namespace engine
