#include "engine/platform/picture.h"

#include <gtest/gtest.h>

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

TEST(Gif, FramesAreLaidOverOneAnother) {
    const auto frames = DecodeGif(kGif);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_FLOAT_EQ(frames[0].seconds, 0.2f);
    EXPECT_EQ(frames[1].picture.rgba, (Bytes{255, 0, 0, 255, 0, 0, 255, 255}));
    EXPECT_EQ(frames[2].picture.rgba, (Bytes{255, 0, 0, 255, 0, 0, 0, 0}));
}

TEST(Gif, ACutFileGivesNoFrames) {
    for (size_t length = 0; length < kGif.size(); ++length) EXPECT_TRUE(DecodeGif(kGif.substr(0, length)).empty());
}

TEST(Picture, SurvivesPng) {
    const Picture picture{1, 2, {1, 2, 3, 4, 250, 251, 252, 255}};
    EXPECT_EQ(Picture::Decode(picture.EncodePng()).value().rgba, picture.rgba);
    EXPECT_FALSE(Picture::Decode(""));
    EXPECT_FALSE(Picture::Decode("no picture"));
}

} // namespace
} // namespace engine
