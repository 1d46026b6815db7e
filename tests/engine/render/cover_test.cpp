#include "engine/canvas/canvas_fixture.h"
#include "engine/platform/display.h"

namespace engine {
namespace {

constexpr Color kSky = Color::Hex(0x4DB8FF), kMint = Color::Hex(0x3DD6B0), kCoral = Color::Hex(0xFF6B6B);

// A picture with a window through it, `hole` given in its pixels.
std::shared_ptr<Sprite> Framed(PixelRect hole) {
    auto texture = std::make_shared<Texture>(40, 40, Color32{255, 248, 236, 255});
    auto pixels = texture->Edit();
    for (int y = hole.y; y < hole.y + hole.height; ++y) {
        for (int x = hole.x; x < hole.x + hole.width; ++x) pixels[std::size_t(y) * 40 + x].a = 0;
    }
    return std::make_shared<Sprite>(std::move(texture));
}

// A stretched panel: a transparent rim, a coral ring, and an opaque cream middle.
std::shared_ptr<Sprite> Rimmed() {
    constexpr int kSide = 48;
    auto texture = std::make_shared<Texture>(kSide, kSide, Color32{255, 248, 236, 255});
    auto pixels = texture->Edit();
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const int rim = std::min({x, y, kSide - 1 - x, kSide - 1 - y});
            if (rim < 2)
                pixels[std::size_t(y) * kSide + x].a = 0;
            else if (rim < 5)
                pixels[std::size_t(y) * kSide + x] = {255, 107, 107, 255};
        }
    }
    auto sprite = std::make_shared<Sprite>(std::move(texture));
    sprite->border = Edges::All(16);
    return sprite;
}

// The pixels in which two pictures differ by more than the rounding of two ways of blending.
int PixelsApart(const Texture& one, const Texture& other) {
    int apart = 0;
    for (std::size_t i = 0; i < one.Pixels().size(); ++i) {
        const Color32 a = one.Pixels()[i], b = other.Pixels()[i];
        apart += std::abs(a.r - b.r) > 2 || std::abs(a.g - b.g) > 2 || std::abs(a.b - b.b) > 2;
    }
    return apart;
}

class CoverTest : public CanvasFixture {
protected:
    int Triangles() {
        int count = 0;
        const DrawList& list = Draw();
        for (const DrawCall& call : list.Calls()) count += int(list.Indices(call).size()) / 3;
        return count;
    }
};

// Where a still picture hides what lies behind it is worked out once, not at every frame; again when it moves, and when
// its pixels change, after which what shows through is drawn.
TEST_F(CoverTest, AStillPicturesCoverIsWorkedOutOnlyWhenItMovesOrChanges) {
    Panel(root, "Behind", {100, 100}).Get<Image>()->SetColor(kMint);
    Node& front = Panel(root, "Front", {400, 400});
    const auto sprite = Framed({0, 0, 0, 0});
    front.Get<Image>()->SetSprite(sprite);
    EXPECT_EQ(Triangles(), 2);
    EXPECT_EQ(Draw().CoverSearches(), 0);
    front.SetAnchoredPosition({10, 0});
    EXPECT_EQ(Draw().CoverSearches(), 1);
    EXPECT_EQ(Triangles(), 2);
    EXPECT_EQ(Draw().CoverSearches(), 0);

    const auto pixels = sprite->texture->Edit({16, 16, 8, 8});
    for (int y = 16; y < 24; ++y) {
        for (int x = 16; x < 24; ++x) pixels[std::size_t(y) * 40 + x].a = 0;
    }
    EXPECT_GT(Triangles(), 2) << "nothing shows through the window";
    EXPECT_EQ(Draw().CoverSearches(), 0);
}

// A moving picture is searched again at each frame for the cells it holds whole, unless it is too small to hold as many
// as hide anything, as most parts of a moving figure are.
TEST_F(CoverTest, OnlyAMovingPictureLargeEnoughToHideSomethingIsSearchedForItsCover) {
    const struct {
        const char* what;
        Vec2 size, at;
        int searches;
    } cases[]{
        {"three cells a side", Vec2(3.5f * DrawList::kCell) / Screen::CanvasScale(), {0, 0}, 0},
        {"five cells a side", Vec2(5.5f * DrawList::kCell) / Screen::CanvasScale(), {0, 0}, 1},
    };
    for (const auto& each : cases) {
        Node& behind = Panel(root, "Behind", {400, 400});
        behind.Get<Image>()->SetColor(kMint);
        Node& front = Panel(root, "Front", each.size, each.at);
        Draw();
        for (int frame = 1; frame <= 3; ++frame) {
            front.SetAnchoredPosition(each.at + Vec2(float(frame), 0));
            EXPECT_EQ(Draw().CoverSearches(), each.searches) << each.what << ", frame " << frame;
        }
        behind.DestroyNow();
        front.DestroyNow();
    }
}

// Each call's paint and the corners of its triangles, in the order drawn.
std::vector<std::tuple<Texture*, Vec2, Vec2, std::uint32_t>> Corners(const DrawList& list) {
    std::vector<std::tuple<Texture*, Vec2, Vec2, std::uint32_t>> corners;
    for (const DrawCall& call : list.Calls()) {
        for (const int index : list.Indices(call)) {
            const Vertex& v = list.Vertices()[std::size_t(index)];
            corners.emplace_back(call.paint.texture, v.position, v.uv,
                                 std::uint32_t(v.color.r) << 24 | v.color.g << 16 | v.color.b << 8 | v.color.a);
        }
    }
    return corners;
}

// A large picture partly hidden is cut to where it shows once, and then kept as it was while neither it nor what hides
// it moves: the same triangles as a list made afresh.
TEST_F(CoverTest, APartlyHiddenPictureIsCutAgainOnlyWhenItOrWhatHidesItMoves) {
    Panel(root, "Sky", {600, 800}).Get<Image>()->SetColor(kSky);
    Node& cloud = Panel(root, "Cloud", {500, 400}, {-40, 100});
    cloud.Get<Image>()->SetColor(Color::White().WithAlpha(0.5f));
    Node& front = Panel(root, "Front", {300, 300}, {60, -80});
    front.Get<Image>()->SetColor(kCoral);
    const auto afresh = [] {
        DrawList list;
        Stage::Build(list);
        return Corners(list);
    };
    const struct {
        const char* what;
        Node* moved;
        int cuts;
    } frames[]{{"first", nullptr, 2},
               {"still", nullptr, 0},
               {"the front moved", &front, 2},
               {"still again", nullptr, 0},
               {"the cloud moved", &cloud, 1}};
    for (const auto& [what, moved, cuts] : frames) {
        SCOPED_TRACE(what);
        if (moved) moved->SetAnchoredPosition(moved->AnchoredPosition() + Vec2(48, 36));
        const DrawList& list = Draw();
        EXPECT_EQ(list.Cuts(), cuts);
        EXPECT_EQ(Corners(list), afresh());
    }
}

// What lies wholly behind an opaque picture drawn later is left out, and only that; and only a call whose every
// pixel is opaque goes without blending.
TEST_F(CoverTest, WhatAnOpaquePictureHidesIsLeftOut) {
    Panel(root, "Behind", {100, 100}).Get<Image>()->SetColor(kMint);
    Image& front = *Panel(root, "Front", {400, 400}).Get<Image>();
    const struct {
        const char* what;
        float alpha;
        std::optional<PixelRect> hole;
        bool hidden, opaque;
    } cases[]{{"opaque", 1, {}, true, true},
              {"an opaque picture", 1, PixelRect{0, 0, 0, 0}, true, true},
              {"faded", 0.98f, {}, false, false},
              {"with a window over it", 1, PixelRect{16, 16, 8, 8}, false, false},
              {"with a window beside it", 1, PixelRect{2, 2, 6, 6}, true, false}};
    for (const auto& [what, alpha, hole, hidden, opaque] : cases) {
        SCOPED_TRACE(what);
        front.SetColor(kCoral.WithAlpha(alpha));
        front.SetSprite(hole ? Framed(*hole) : nullptr);
        EXPECT_EQ(Triangles(), hidden ? 2 : 4);
        EXPECT_EQ(Draw().Calls().back().opaque, opaque);
    }
}

// A stretched panel's opaque middle is drawn first and without blending, unless it overlaps a translucent triangle
// drawn before it; either way the frame looks as it does with every triangle blended in order.
TEST_F(CoverTest, OpaqueMiddlesGoWithoutBlendingWhereNothingTranslucentLiesUnder) {
    OffscreenDisplay display;
    RenderDevice& device = display.Device();
    const auto sprite = Rimmed();
    Image& first = *Panel(root, "First", {200, 200}, {-60, 60}).Get<Image>();
    Image& second = *Panel(root, "Second", {200, 200}, {60, -60}).Get<Image>();
    for (Image* panel : {&first, &second}) {
        panel->SetSprite(sprite);
        panel->SetType(Image::Type::Sliced);
    }

    // The area of a call's triangles within a panel's middle, and in all.
    const auto within = [](const DrawList& list, const DrawCall& call, Vec2 centre) {
        const float half = (100 - 16) * Screen::CanvasScale();
        const Vec2 middle = OnScreen(centre) * Vec2(1, -1) + Vec2(0, Screen::Size().y);
        const Rect inside = Rect::Between(middle - half, middle + half), everywhere{-1e4f, -1e4f, 2e4f, 2e4f};
        Vec2 area{0};
        const auto indices = list.Indices(call);
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const auto& v = list.Vertices();
            for (int k : {0, 1}) {
                const ClippedTriangle cut(v[indices[i]], v[indices[i + 1]], v[indices[i + 2]], k ? everywhere : inside);
                const auto corners = cut.Corners();
                for (std::size_t c = 0; c < corners.size(); ++c) {
                    const Vec2 a = corners[c].position, b = corners[(c + 1) % corners.size()].position;
                    area[k] += (a.x * b.y - b.x * a.y) / 2;
                }
            }
        }
        return glm::abs(area);
    };
    const DrawList& list = Draw();
    ASSERT_EQ(list.Calls().size(), 2u);
    const DrawCall &opaque = list.Calls()[0], &blended = list.Calls()[1];
    EXPECT_TRUE(opaque.opaque);
    EXPECT_FALSE(blended.opaque);
    const Vec2 firstMiddle = within(list, opaque, {-60, 60}), secondMiddle = within(list, opaque, {60, -60});
    EXPECT_GT(firstMiddle.x, 0);
    // Where the two middles overlap, a triangle counts in both.
    EXPECT_GE(firstMiddle.x + secondMiddle.x, firstMiddle.y - 1) << "only middles go unblended";
    EXPECT_GT(within(list, blended, {60, -60}).x, 0) << "the second's middle lies over the first's rim";
    device.Draw(list);
    const auto split = device.ReadPixels();

    for (Image* panel : {&first, &second}) panel->SetColor(Color::White().WithAlpha(254.f / 255));
    ASSERT_FALSE(Draw().Calls()[0].opaque);
    device.Draw(Draw());
    const auto inOrder = device.ReadPixels();
    EXPECT_EQ(PixelsApart(*split, *inOrder), 0);
}

// A picture that is mostly clear is drawn only around where it shows, and looks the same.
TEST_F(CoverTest, APictureMostlyClearIsDrawnOnlyWhereItShows) {
    OffscreenDisplay display;
    RenderDevice& device = display.Device();
    Panel(root, "Behind", {500, 500}).Get<Image>()->SetColor(kMint);
    Image& picture = *Panel(root, "Picture", {300, 300}, {20, 10}).Get<Image>();
    const auto drawn = [&](bool speck) {
        auto texture = std::make_shared<Texture>(64, 64, Color32{0, 0, 0, 0});
        auto pixels = texture->Edit();
        // A spot that ends where a block of 8 pixels does, which linear filtering spills over.
        for (int y = 9; y < 16; ++y) {
            for (int x = 37; x < 48; ++x) pixels[std::size_t(y) * 64 + x] = {255, 107, 107, 255};
        }
        // Next to nothing, but enough that the whole picture counts as showing.
        if (speck) pixels[0] = pixels[64 * 64 - 1] = {0, 0, 0, 1};
        picture.SetSprite(std::make_shared<Sprite>(std::move(texture)));
        const DrawList& list = Draw();
        device.Draw(list);
        return std::pair(PaintedPixels(list), device.ReadPixels());
    };
    const auto [whole, wholly] = drawn(true);
    const auto [trimmed, shown] = drawn(false);
    const double quad = 300 * 300 * Screen::CanvasScale() * Screen::CanvasScale();
    // The blocks that hold the spot, two across and one down, and a pixel more around them.
    EXPECT_NEAR(whole - trimmed, quad * (1 - 18.0 * 10 / 64 / 64), quad * 0.01);
    EXPECT_EQ(PixelsApart(*wholly, *shown), 0);
}

// A large picture that is covered in part is cut down to where it shows, and the background is filled only where
// nothing opaque lies: the frame paints little more than the screen, and looks as it would with every layer drawn.
TEST_F(CoverTest, AFrameLooksTheSameWithLessPainted) {
    OffscreenDisplay display;
    RenderDevice& device = display.Device();
    Panel(root, "Sky", {720, 1000}, {0, 140}).Get<Image>()->SetColor(kSky);
    Image& cloud = *Panel(root, "Cloud", {600, 500}, {-60, 200}).Get<Image>();
    cloud.SetColor(Color::White().WithAlpha(0.5f));
    Image& front = *Panel(root, "Front", {400, 600}, {40, -100}).Get<Image>();
    front.SetSprite(Framed({30, 4, 6, 10}));
    Panel(root, "Badge", {60, 60}, {300, -600}).Get<Image>()->SetColor(kMint);

    const DrawList& list = Draw();
    const double screen = double(Screen::Size().x) * Screen::Size().y;
    double bare = 0;
    for (const Rect& area : list.Bare()) bare += double(area.width) * area.height;
    EXPECT_NEAR(bare / screen, 280.0 * 720 / screen, 0.01) << "the strip that the sky leaves";
    EXPECT_LT(PaintedPixels(list) / screen, 1.5) << "every layer would be 2.2 screens";

    device.Draw(list);
    const auto culled = device.ReadPixels();
    // The same, with nothing quite opaque.
    front.SetColor(Color::White().WithAlpha(254.f / 255));
    root.Find("Sky")->Get<Image>()->SetColor(kSky.WithAlpha(254.f / 255));
    EXPECT_GT(PaintedPixels(Draw()) / screen, 2.2);
    device.Draw(Draw());
    const auto whole = device.ReadPixels();
    EXPECT_EQ(PixelsApart(*culled, *whole), 0);
}

} // namespace
} // namespace engine
