/*
 * Checks the decoding of GIF and PNG pictures against pixels known beforehand, whole, cut short
 * and not pictures at all. The GIF is written out by hand, while the PNG files are made by the
 * encoder under test, so that each pixel read back has a source to compare with. Cuts of a PNG are
 * tested both for what they hold and for how much of the file they need.
 */
#include "engine/platform/picture.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "support/log_capture.h"

namespace engine {
namespace {

using namespace std::string_view_literals;
using Bytes = std::vector<std::uint8_t>;

// Two pixels wide, with red and blue as its palette. Each frame paints one pixel.
constexpr auto kGif =
    "GIF89a\x02\0\x01\0\x80\0\0\xff\0\0\0\0\xff"
    // Red on the left for 0.2 s, left in place.
    "\x21\xf9\x04\x04\x14\0\0\0\x2c\0\0\0\0\x01\0\x01\0\0\x02\x02\x44\x01\0"
    // Blue on the right, cleared afterwards.
    "\x21\xf9\x04\x08\x05\0\0\0\x2c\x01\0\0\0\x01\0\x01\0\0\x02\x02\x4c\x01\0"
    // Blue far outside the picture.
    "\x2c\x50\0\x50\0\x01\0\x01\0\0\x02\x02\x4c\x01\0\x3b"sv;

// Each frame holds the whole picture as it stands once that frame is painted. The second still
// shows its blue; by the third it has been cleared to transparent, and the third's own pixel falls
// outside and adds nothing.
TEST(Gif, FramesAreLaidOverOneAnother) {
    const auto frames = DecodeGif(kGif);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_FLOAT_EQ(frames[0].seconds, 0.2f);
    EXPECT_EQ(frames[1].picture.rgba, (Bytes{255, 0, 0, 255, 0, 0, 255, 255}));
    EXPECT_EQ(frames[2].picture.rgba, (Bytes{255, 0, 0, 255, 0, 0, 0, 0}));
}

// Even a file that lacks just its last byte gives nothing, not the frames that were complete
// before the cut.
TEST(Gif, ACutFileGivesNoFrames) {
    for (size_t length = 0; length < kGif.size(); ++length) EXPECT_TRUE(DecodeGif(kGif.substr(0, length)).empty());
}

TEST(Picture, SurvivesPng) {
    const Picture picture{1, 2, {1, 2, 3, 4, 250, 251, 252, 255}};
    EXPECT_EQ(Picture::Decode(picture.EncodePng()).value().rgba, picture.rgba);
    EXPECT_FALSE(Picture::Decode(""));
    EXPECT_FALSE(Picture::Decode("no picture"));
}

TEST(Png, ACutMakesOnlyItsOwnPixelsAndTheyMatchTheWholePicture) {
    Picture picture{7, 5, {}};
    for (int i = 0; i < picture.width * picture.height * 4; ++i) {
        // Alpha falls by 4 from pixel to pixel, from 252 to 116, so no two of the 35 are alike and
        // a misplaced one cannot match.
        picture.rgba.push_back(std::uint8_t(i % 4 == 3 ? 255 - i : i * 37 % 256));
    }
    const std::string file = picture.EncodePng();
    const auto pixel = [&](int x, int y) {
        const auto* at = &picture.rgba[(std::size_t(y) * picture.width + x) * 4];
        return Color32{at[0], at[1], at[2], at[3]};
    };
    for (const PixelRect area : {PixelRect{0, 0, 7, 5}, {2, 1, 3, 2}, {6, 4, 1, 1}, {0, 3, 7, 2}}) {
        const auto cut = OpenPng("test", file)->Cut(area);
        // A cut of a cut counts from the first cut's corner: the pixel at 2,1 is at 1,0 in the
        // part that starts at 1,1.
        const auto twice = OpenPng("test", file)->Cut({1, 1, 6, 4})->Cut({area.x - 1, area.y - 1, 1, 1});
        for (int y = 0; y < area.height; ++y) {
            for (int x = 0; x < area.width; ++x) {
                EXPECT_EQ(cut->At(x, y), pixel(area.x + x, area.y + y))
                    << area.x << "," << area.y << " at " << x << "," << y;
            }
        }
        // Areas that touch the left or top edge lie outside that first cut, so there is nothing to
        // compare.
        if (area.x > 0 && area.y > 0) EXPECT_EQ(twice->At(0, 0), pixel(area.x, area.y));
    }
    test::ExpectedError error("cannot read");
    // A file that breaks off still opens; the failure shows when it is cut, as a transparent
    // pixel.
    EXPECT_EQ(OpenPng("cut short", file.substr(0, 60))->Cut({1, 1, 2, 2})->At(0, 0), (Color32{0, 0, 0, 0}));
}

TEST(Png, ACutNearTheTopReadsTheFileNoFurtherThanItsLastRow) {
    Picture picture{64, 256, {}};
    std::uint32_t noise = 1;
    for (int i = 0; i < picture.width * picture.height * 4; ++i) {
        // Noise hardly compresses, so half the file still holds far more than the ten rows needed
        // of 256, while reading on to the end would meet the missing half. The high byte is taken
        // because the low bits of such a generator repeat soon.
        noise = noise * 1664525 + 1013904223;
        picture.rgba.push_back(i % 4 == 3 ? 255 : std::uint8_t(noise >> 24));
    }
    const std::string file = picture.EncodePng();
    const auto cut = OpenPng("test", file.substr(0, file.size() / 2))->Cut({3, 2, 5, 8});
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 5; ++x) {
            const auto* at = &picture.rgba[(std::size_t(2 + y) * picture.width + 3 + x) * 4];
            EXPECT_EQ(cut->At(x, y), (Color32{at[0], at[1], at[2], at[3]}));
        }
    }
}

} // namespace
} // namespace engine
