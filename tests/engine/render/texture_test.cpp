#include "engine/render/texture.h"

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "support/frames.h"

namespace engine {
namespace {

// A sprite taken out of a large picture keeps only its own pixels, and the picture's, made for the cut, go again. Once
// the device has the copy, its pixels go too, and come back when asked for.
TEST(Texture, ASpriteOnItsOwnCopiesItsRegionAndLetsTheAtlasGo) {
    int made = 0;
    const auto atlas = std::make_shared<Texture>(4, 3, [&made] {
        ++made;
        std::vector<Color32> pixels;
        for (int i = 0; i < 12; ++i) pixels.push_back({std::uint8_t(i), 0, 0, 255});
        return pixels;
    });
    Sprite sprite(atlas, {1, 1, 2, 2}, 2);
    sprite.pivot = {0.25f, 0.75f};
    const auto own = sprite.OnItsOwn();

    ASSERT_EQ(own->texture->Width(), 2);
    ASSERT_EQ(own->texture->Height(), 2);
    const auto reds = [&own] {
        std::vector<int> reds;
        for (const Color32 pixel : own->texture->Pixels()) reds.push_back(pixel.r);
        return reds;
    };
    EXPECT_EQ(reds(), (std::vector<int>{5, 6, 9, 10}));
    EXPECT_EQ(own->size, sprite.size);
    EXPECT_EQ(own->pivot, sprite.pivot);
    EXPECT_EQ(own->Uv({0, 1}), Vec2(0, 0));

    EXPECT_EQ(made, 1);
    atlas->Pixels();
    EXPECT_EQ(made, 2) << "the atlas kept the pixels that it made for the cut";

    own->texture->ReleasePixels();
    EXPECT_EQ(reds(), (std::vector<int>{5, 6, 9, 10}));
    EXPECT_EQ(made, 3) << "the copy kept its pixels after the device had them";
}

// Which of its areas are opaque is known from its pixels, also after the device has taken them and they have gone.
TEST(Texture, KnowsWhereItIsOpaque) {
    std::vector<Color32> pixels(64 * 32, Color32{10, 20, 30, 255});
    pixels[5 * 64 + 40].a = 254; // one pixel lets a little through
    const auto texture = std::make_shared<Texture>(64, 32, [pixels] { return pixels; });
    EXPECT_FALSE(texture->IsOpaque({0, 0, 8, 8})) << "before anyone has seen the pixels";
    texture->Pixels();
    texture->ReleasePixels();
    const struct {
        PixelRect area;
        bool opaque;
    } cases[]{{{0, 0, 32, 32}, true},  {{0, 8, 64, 24}, true},   {{36, 0, 8, 8}, false},
              {{30, 0, 34, 6}, false}, {{-4, -4, 20, 20}, true}, {{64, 0, 8, 8}, false}};
    for (const auto& [area, opaque] : cases) {
        EXPECT_EQ(texture->IsOpaque(area), opaque)
            << area.x << " " << area.y << " " << area.width << " " << area.height;
    }
    texture->Edit({40, 5, 1, 1})[5 * 64 + 40].a = 255;
    EXPECT_TRUE(texture->IsOpaque({0, 0, 64, 32})) << "after an edit";
}

// Learning where it is opaque makes the pixels once; they stay only for a device about to draw them that has no copy
// yet, and otherwise go at once: a game that draws nothing, or a device that sends nothing again, would hold a whole
// atlas page beside its copy.
TEST(Texture, PixelsMadeToLearnWhereItIsOpaqueStayOnlyForADrawing) {
    struct Copy : Texture::DeviceCopy {};
    const struct {
        bool keep, onDevice, held;
    } cases[]{{false, false, false}, {true, false, true}, {true, true, false}, {false, true, false}};
    for (const auto& [keep, onDevice, held] : cases) {
        int made = 0;
        const auto texture = std::make_shared<Texture>(16, 16, Texture::Source([&made] {
                                                           ++made;
                                                           std::vector<Color32> pixels(16 * 16, Color32{1, 2, 3, 255});
                                                           for (int i = 0; i < 16 * 8; ++i) pixels[i].a = 0;
                                                           return pixels;
                                                       }));
        if (onDevice) texture->deviceCopy = std::make_unique<Copy>();
        texture->LearnOpacity(keep);
        EXPECT_TRUE(texture->IsOpaque({0, 8, 16, 8})) << keep << onDevice;
        EXPECT_TRUE(texture->IsClear({0, 0, 16, 8})) << keep << onDevice;
        EXPECT_EQ(texture->HeldBytes() > 0, held) << keep << onDevice;
        texture->LearnOpacity(keep);
        EXPECT_EQ(made, 1) << "once known, it is not learnt again";
        texture->Pixels();
        EXPECT_EQ(made, held ? 1 : 2) << "a drawing takes the pixels kept for it";
    }
}

// The map read eight pixels at a time agrees with every pixel, also in the blocks that the picture's edges cut short.
TEST(Texture, ItsMapOfOpaqueAndClearBlocksAgreesWithEveryPixel) {
    constexpr int kWidth = 37, kHeight = 19, kColumns = 5, kRows = 3;
    std::vector<Color32> pixels(kWidth * kHeight, Color32{1, 2, 3, 255});
    // Clear rows and columns, a faint pixel in a clear block, a clear one in an opaque block, the edges half and half.
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            Color32& pixel = pixels[y * kWidth + x];
            if ((x >= 8 && x < 16) || (y >= 16 && x < 24) || (x >= 32 && y % 2 == 0)) pixel.a = 0;
        }
    }
    pixels[3 * kWidth + 12].a = 1;
    pixels[5 * kWidth + 20].a = 0;
    pixels[17 * kWidth + 2].a = 128;
    const auto texture = std::make_shared<Texture>(kWidth, kHeight, pixels);
    bool opaque[kRows][kColumns], clear[kRows][kColumns];
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            opaque[row][column] = clear[row][column] = true;
            for (int y = row * 8; y < std::min(kHeight, row * 8 + 8); ++y) {
                for (int x = column * 8; x < std::min(kWidth, column * 8 + 8); ++x) {
                    opaque[row][column] &= pixels[y * kWidth + x].a == 255;
                    clear[row][column] &= pixels[y * kWidth + x].a == 0;
                }
            }
            EXPECT_EQ(texture->IsOpaque({column * 8, row * 8, 8, 8}), opaque[row][column])
                << "block " << column << ", " << row;
        }
    }
    EXPECT_FALSE(clear[0][1]) << "the faint pixel";
    EXPECT_FALSE(opaque[0][2]) << "the clear pixel";
    // What is left of an area once its clear blocks are cut away, with a pixel more for filtering.
    for (const PixelRect area : {PixelRect{0, 0, kWidth, kHeight}, {8, 8, 8, 11}, {0, 16, 24, 3}, {30, 0, 7, 19}}) {
        int left = kColumns, right = -1, top = kRows, bottom = -1;
        for (int row = area.y / 8; row <= (area.y + area.height - 1) / 8; ++row) {
            for (int column = area.x / 8; column <= (area.x + area.width - 1) / 8; ++column) {
                if (clear[row][column]) continue;
                left = std::min(left, column), right = std::max(right, column);
                top = std::min(top, row), bottom = std::max(bottom, row);
            }
        }
        PixelRect expected = area;
        if (right >= 0) {
            const int x0 = std::max(area.x, left * 8 - 1), x1 = std::min(area.x + area.width, right * 8 + 9);
            const int y0 = std::max(area.y, top * 8 - 1), y1 = std::min(area.y + area.height, bottom * 8 + 9);
            expected = {x0, y0, x1 - x0, y1 - y0};
        }
        EXPECT_EQ(texture->Visible(area), expected)
            << area.x << " " << area.y << " " << area.width << " " << area.height;
    }
}

// A row of blocks wider than one word of the map: the blocks that show lie in the first word and the second.
TEST(Texture, WhatShowsOfAWidePictureSpansTheWordsOfItsMap) {
    constexpr int kWidth = 1100, kHeight = 8;
    std::vector<Color32> pixels(kWidth * kHeight, Color32{1, 2, 3, 0});
    pixels[3 * kWidth + 500].a = 255;
    pixels[4 * kWidth + 700].a = 80;
    const auto texture = std::make_shared<Texture>(kWidth, kHeight, pixels);
    EXPECT_EQ(texture->Visible({0, 0, kWidth, kHeight}), (PixelRect{495, 0, 210, 8}));
    EXPECT_EQ(texture->Visible({600, 0, 400, kHeight}), (PixelRect{695, 0, 10, 8}));
    EXPECT_EQ(texture->Visible({800, 0, 300, kHeight}), (PixelRect{800, 0, 300, 8})) << "nothing shows: all of it";
}

// The cover's test before it looks cell by cell: whether any block under an area is opaque throughout.
TEST(Texture, SomeOpaqueBlockUnderAnAreaIsFound) {
    std::vector<Color32> pixels(600 * 16, Color32{1, 2, 3, 200});
    for (int y = 8; y < 16; ++y) {
        for (int x = 520; x < 528; ++x) pixels[y * 600 + x].a = 255;
    }
    pixels[2 * 600 + 3].a = 255;
    const auto texture = std::make_shared<Texture>(600, 16, pixels);
    const std::pair<PixelRect, bool> cases[] = {{{0, 0, 600, 16}, true}, {{0, 0, 520, 16}, false},
                                                {{527, 15, 1, 1}, true}, {{520, 0, 8, 8}, false},
                                                {{0, 0, 16, 8}, false},  {{600, 0, 8, 8}, false}};
    for (const auto& [area, found] : cases) {
        EXPECT_EQ(texture->IsOpaqueAnywhere(area), found)
            << area.x << " " << area.y << " " << area.width << " " << area.height;
    }
}

// Pixels made ahead on another thread are those the source makes, with what is opaque known, and are made once.
TEST(Texture, PixelsMadeAheadAreTheSourcesAndAreMadeOnce) {
    std::atomic<int> made = 0;
    const auto texture = std::make_shared<Texture>(16, 16, Texture::Source([&made] {
                                                       ++made;
                                                       std::vector<Color32> pixels(16 * 16, Color32{1, 2, 3, 255});
                                                       for (int i = 0; i < 16 * 8; ++i) pixels[i].a = 0;
                                                       return pixels;
                                                   }));
    EXPECT_FALSE(texture->IsDecoded());
    texture->DecodeAhead();
    texture->DecodeAhead();
    while (!texture->IsDecoded()) std::this_thread::yield();
    EXPECT_TRUE(texture->IsOpaque({0, 8, 16, 8}));
    EXPECT_EQ(texture->Visible({0, 0, 16, 16}).y, 7) << "the clear rows above, all but one for filtering";
    EXPECT_EQ(texture->At(3, 12), (Color32{1, 2, 3, 255}));
    EXPECT_EQ(made, 1);
}

// A frame of a run at a fixed step finds made what the frame before began to decode, however long the decode takes:
// a busy machine must not change what the run does.
TEST(Texture, AFixedStepsNextFrameFindsThePixelsDecodedAhead) {
    std::atomic<bool> slow = true;
    const auto texture = std::make_shared<Texture>(8, 8, Texture::Source([&slow] {
                                                       // As a decode held back by the machine's other work.
                                                       while (slow)
                                                           std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                                       return std::vector<Color32>(8 * 8, Color32{1, 2, 3, 255});
                                                   }));
    texture->DecodeAhead();
    std::thread release([&slow] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        slow = false;
    });
    test::RunFrames(1);
    EXPECT_TRUE(texture->IsDecoded());
    release.join();
}

} // namespace
} // namespace engine
