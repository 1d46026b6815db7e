#include "engine/platform/desktop/sdl_render_device.h"

#include <malloc.h>

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

#include "engine/app/application.h"
#include "engine/base/clock.h"
#include "engine/canvas/canvas_fixture.h"

namespace engine {
namespace {

using SdlDevice = CanvasFixture;

// A grey form of a picture stays on the device only while frames draw it: it goes a while after the last one, and
// comes back, grey, when a frame shows it again.
TEST_F(SdlDevice, AGreyFormLeavesTheDeviceWhenNoFrameDrawsItAndComesBackWhenOneDoes) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, Screen::Width(), Screen::Height(), 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(surface);
    SdlRenderDevice device(SDL_CreateSoftwareRenderer(surface));
    const auto texture = std::make_shared<Texture>(8, 8, [] { return std::vector<Color32>(64, {255, 0, 0, 255}); });
    Image& image = *Panel(root, "Picture", {200, 200}).Get<Image>();
    image.SetSprite(std::make_shared<Sprite>(texture));
    const auto middle = [&] {
        const auto pixels = device.ReadPixels();
        return pixels->At(pixels->Width() / 2, pixels->Height() / 2);
    };

    image.SetGrey(true);
    device.Draw(Draw());
    ASSERT_TRUE(texture->Grey().deviceCopy);
    const Color32 grey = middle();
    EXPECT_EQ(grey, (Color32{255, 0, 0, 255}).Grey());

    image.SetGrey(false);
    device.Draw(Draw());
    Clock::Advance(4);
    device.Draw(Draw());
    EXPECT_TRUE(texture->Grey().deviceCopy) << "it went at once";
    Clock::Advance(2);
    device.Draw(Draw());
    EXPECT_FALSE(texture->Grey().deviceCopy);
    EXPECT_TRUE(texture->deviceCopy) << "the picture itself is drawn";

    image.SetGrey(true);
    device.Draw(Draw());
    EXPECT_TRUE(texture->Grey().deviceCopy);
    EXPECT_EQ(middle(), grey);
    SDL_FreeSurface(surface);
}

// The device of a game that nobody watches draws only when a picture is asked for, as a shared screenshot is, and
// lets go of each texture once it has drawn it: else every capture would leave its pictures on the device.
TEST_F(SdlDevice, OneThatNobodyWatchesKeepsNoTextureOnceItHasDrawnIt) {
    const Color32 red{255, 0, 0, 255};
    const auto texture = std::make_shared<Texture>(8, 8, [red] { return std::vector<Color32>(64, red); });
    Panel(root, "Picture", {200, 200}).Get<Image>()->SetSprite(std::make_shared<Sprite>(texture));
    for (int capture = 0; capture < 2; ++capture) {
        const auto picture = Application::ReadScreen();
        EXPECT_EQ(picture->At(picture->Width() / 2, picture->Height() / 2), red) << capture;
        EXPECT_FALSE(texture->deviceCopy) << capture;
    }
}

// The heap in use, the graphics driver's included.
std::size_t HeapInUse() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

// The memory that the driver took for a capture's textures is given back as the capture ends, not at the next one:
// else a game that nobody watches would hold every picture of the last screen it captured.
TEST_F(SdlDevice, ACaptureGivesBackTheMemoryOfTheTexturesItDrew) {
    constexpr int kSide = 2048; // 16 MB
    Application::ReadScreen();  // the driver's own setting up
    const std::size_t before = HeapInUse();
    {
        const auto texture = std::make_shared<Texture>(kSide, kSide, [] {
            return std::vector<Color32>(std::size_t(kSide) * kSide, {0, 0, 255, 255});
        });
        Image& image = *Panel(root, "Picture", {400, 400}).Get<Image>();
        image.SetSprite(std::make_shared<Sprite>(texture));
        const auto picture = Application::ReadScreen();
        EXPECT_EQ(picture->At(picture->Width() / 2, picture->Height() / 2), (Color32{0, 0, 255, 255}));
        image.SetSprite(nullptr);
    }
    EXPECT_LT(double(HeapInUse()) - double(before), 4 << 20);
}

} // namespace
} // namespace engine
