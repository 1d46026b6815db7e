#include "engine/render/damage.h"

#include "engine/canvas/canvas_fixture.h"
#include "engine/platform/desktop/sdl_render_device.h"

namespace engine {
namespace {

class DamageTest : public CanvasFixture {
protected:
    DamageTest() {
        Panel(root, "Sky", {720, 1280}).Get<Image>()->SetColor(Color::Hex(0x4DB8FF));
        Panel(root, "Left", {40, 40}, {-300, 500});
        Panel(root, "Right", {40, 40}, {300, -500});
    }

    // The next frame's damage after `change`.
    Damage After(const std::function<void()>& change) {
        const DrawList before = Draw();
        change();
        return FindDamage(before, Draw(), Screen::Size());
    }

    Ref<Node> Find(std::string_view name) { return root.Find(name); }

    // A software renderer that draws into memory of the screen's size, where the picture stays from frame to frame.
    struct SoftwareScreen {
        SoftwareScreen()
            : surface(SDL_CreateRGBSurfaceWithFormat(0, Screen::Width(), Screen::Height(), 32, SDL_PIXELFORMAT_RGBA32)),
              renderer(surface ? SDL_CreateSoftwareRenderer(surface) : nullptr) {}
        ~SoftwareScreen() {
            if (renderer) SDL_DestroyRenderer(renderer);
            if (surface) SDL_FreeSurface(surface);
        }
        SDL_Surface* surface;
        SDL_Renderer* renderer;
    };

    // Whether what the device has drawn so far is the picture that it draws of the whole frame, which it leaves.
    bool LooksWhole(SdlRenderDevice& device) {
        const auto partly = device.ReadPixels();
        device.Invalidate();
        device.Draw(Draw());
        const auto whole = device.ReadPixels();
        return partly->Width() == whole->Width() &&
               std::ranges::equal(partly->Pixels(), whole->Pixels(),
                                  [](Color32 a, Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b; });
    }
    // Twelve rows of eight square dots over the screen, `side` canvas units each, sharing a picture of their own.
    std::vector<Node*> Dots(float side) {
        std::vector<Node*> dots;
        const auto sprite = NewSprite();
        for (int row = 0; row < 12; ++row) {
            for (int column = 0; column < 8; ++column) {
                Node& dot = Panel(root, fmt::format("Dot{}.{}", row, column), {side, side},
                                  {-315 + 90.f * float(column), -550 + 100.f * float(row)});
                dot.Get<Image>()->SetSprite(sprite);
                dots.push_back(&dot);
            }
        }
        return dots;
    }
    // A canvas position in window pixels, which run down.
    static Vec2 Pixel(Vec2 position) { return Screen::Size() / 2.f + position * Vec2(1, -1) * Screen::CanvasScale(); }
};

TEST_F(DamageTest, CoversWhatChangedAndNoMore) {
    EXPECT_TRUE(After([] {}).IsNone());

    const Damage moved = After([&] { Find("Left")->SetAnchoredPosition({-250, 500}); });
    ASSERT_EQ(moved.areas.size(), 1u);
    EXPECT_FALSE(moved.whole);
    // The old place and the new one, which lie close enough to be one.
    const Rect area = moved.areas[0];
    for (const Vec2 corner : {Vec2(-320, 520), Vec2(-230, 480)}) EXPECT_TRUE(area.Contains(Pixel(corner)));
    EXPECT_LT(area.width * area.height, 150 * 100);

    const Damage tinted = After([&] {
        Find("Left")->Get<Image>()->SetColor(Color::Hex(0xFF6B6B));
        Find("Right")->Get<Image>()->SetColor(Color::Hex(0xFF6B6B));
    });
    EXPECT_EQ(tinted.areas.size(), 2u);

    EXPECT_TRUE(After([&] { Find("Sky")->Get<Image>()->SetColor(Color::Hex(0xFFC845)); }).whole);

    // What comes or goes counts where it stands, drawn with others or on its own.
    for (const bool ownPicture : {false, true}) {
        SCOPED_TRACE(ownPicture);
        Node* added = nullptr;
        const Damage came = After([&] {
            added = &Panel(root, "New", {40, 40}, {0, 200});
            if (ownPicture) added->Get<Image>()->SetSprite(NewSprite());
        });
        ASSERT_EQ(came.areas.size(), 1u);
        EXPECT_TRUE(came.areas[0].Contains(Pixel({0, 200})));
        EXPECT_LT(came.areas[0].width * came.areas[0].height, 100 * 100);
        const Damage went = After([&] { added->DestroyNow(); });
        ASSERT_EQ(went.areas.size(), 1u);
        EXPECT_TRUE(went.areas[0].Contains(Pixel({0, 200})));
    }
}

// A change behind an opaque picture drawn later shows nowhere, and one in front of it does; two that swap their places
// in the drawing order count where they overlap.
TEST_F(DamageTest, CountsOnlyWhatShows) {
    Panel(root, "Behind", {40, 40}, {0, 0});
    Panel(root, "Cover", {300, 300}, {0, 0}).Get<Image>()->SetColor(Color::Hex(0xFFF8EC));
    EXPECT_TRUE(After([&] { Find("Behind")->SetAnchoredPosition({10, 10}); }).IsNone());
    EXPECT_TRUE(After([&] { Find("Behind")->Get<Image>()->SetColor(Color::Hex(0xFF6B6B)); }).IsNone());

    Node& front = Panel(root, "Front", {40, 40}, {0, 0});
    front.Get<Image>()->SetColor(Color::Hex(0x3DD6B0));
    Draw();
    const Damage moved = After([&] { front.SetAnchoredPosition({20, 0}); });
    ASSERT_EQ(moved.areas.size(), 1u);
    EXPECT_TRUE(moved.areas[0].Contains(Pixel({0, 0})));

    const Damage swapped = After([&] { Find("Cover")->SetAsLastSibling(); });
    ASSERT_FALSE(swapped.IsNone());
    float area = 0;
    for (const Rect& each : swapped.areas) area += each.width * each.height;
    EXPECT_GE(area, 40.f * 40 * Screen::CanvasScale() * Screen::CanvasScale());
}

// Small changes all over the screen come in few rectangles that hold every pixel that changed; changes close together
// share one, and changes far apart do not.
TEST_F(DamageTest, ChangesAllOverComeInFewRectanglesThatMissNone) {
    std::vector<Node*> changing;
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 8; ++column) {
            Node& dot = Panel(root, fmt::format("Dot{}.{}", row, column), {12, 12},
                              {-315 + 90.f * float(column), -550 + 100.f * float(row)});
            if ((row + column) % 2 == 0) changing.push_back(&dot);
        }
    }
    Draw();
    const Damage damage = After([&] {
        for (Node* dot : changing) dot->Get<Image>()->SetColor(Color::Hex(0xFF6B6B));
    });
    ASSERT_FALSE(damage.whole);
    EXPECT_LE(damage.areas.size(), 32u);
    for (const Node* dot : changing) {
        SCOPED_TRACE(dot->Name());
        const Vec2 middle = Pixel(dot->AnchoredPosition());
        for (float y = middle.y - 6.5f; y < middle.y + 6.5f; ++y) {
            for (float x = middle.x - 6.5f; x < middle.x + 6.5f; ++x) {
                ASSERT_TRUE(std::ranges::any_of(damage.areas,
                                                [&](const Rect& area) {
                                                    return area.Contains({x, y});
                                                }))
                    << x << ", " << y;
            }
        }
    }

    Panel(root, "Near", {40, 40}, {-240, 500});
    Draw();
    EXPECT_EQ(After([&] {
                  Find("Left")->Get<Image>()->SetColor(Color::Hex(0xFF6B6B));
                  Find("Near")->Get<Image>()->SetColor(Color::Hex(0xFF6B6B));
              }).areas.size(),
              1u);
}

// A rectangle drawn again is given the triangles that reach into it, and no others.
TEST_F(DamageTest, ARectangleIsGivenOnlyTheTrianglesThatReachIt) {
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 6; ++column) {
            Panel(root, fmt::format("Tile{}.{}", row, column), {30, 30},
                  {-300 + 120.f * float(column), -540 + 120.f * float(row)});
        }
    }
    const DrawList& list = Draw();
    const Rect areas[]{{300, 600, 100, 80}, {355, 0, 10, 1280}, {0, 0, 720, 1280}, {5000, 5000, 10, 10}};
    for (const Rect& area : areas) {
        SCOPED_TRACE(fmt::format("{} {} {} {}", area.x, area.y, area.width, area.height));
        std::vector<int> given, reaching;
        for (const DrawCall& call : list.Calls()) {
            list.AddReaching(call, area, given);
            const auto indices = list.Indices(call);
            for (size_t i = 0; i + 2 < indices.size(); i += 3) {
                Vec2 low{INFINITY}, high{-INFINITY};
                for (size_t k = i; k < i + 3; ++k) {
                    low = glm::min(low, list.Vertices()[indices[k]].position);
                    high = glm::max(high, list.Vertices()[indices[k]].position);
                }
                if (Rect::Between(low, high).Overlaps(area))
                    reaching.insert(reaching.end(), indices.begin() + i, indices.begin() + i + 3);
            }
        }
        EXPECT_EQ(given, reaching);
    }
}

// What is drawn again over the last picture, on the screen or in a kept copy of it, looks exactly as a whole new
// drawing of the frame would.
TEST_F(DamageTest, APartlyDrawnFrameIsTheWholeFrame) {
    const SoftwareScreen screen;
    ASSERT_TRUE(screen.renderer);
    for (const bool inACopy : {false, true}) {
        SCOPED_TRACE(inACopy);
        SdlRenderDevice device(screen.renderer, inACopy);
        Node& left = *Find("Left");
        Draw();
        EXPECT_TRUE(device.Draw(Draw()));
        left.SetAnchoredPosition({-250, 480});
        EXPECT_TRUE(device.Draw(Draw()));
        EXPECT_LT(device.LastRedrawn(), Screen::Size().x * Screen::Size().y / 4);
        left.Get<Image>()->SetColor(Color::Hex(inACopy ? 0xFF6B6B : 0x3DD6B0));
        EXPECT_TRUE(device.Draw(Draw()));
        Node& came = Panel(root, "Came", {60, 60}, {300, -480});
        came.Get<Image>()->SetSprite(NewSprite());
        EXPECT_TRUE(device.Draw(Draw()));
        Panel(root, "Went", {50, 50}, {-280, 500});
        EXPECT_TRUE(device.Draw(Draw()));
        root.Find("Went")->DestroyNow();
        came.SetAnchoredPosition({290, -470});
        EXPECT_TRUE(device.Draw(Draw()));
        EXPECT_FALSE(device.Draw(Draw()));
        EXPECT_TRUE(LooksWhole(device));
        came.DestroyNow();
        left.SetAnchoredPosition({-300, 500});
    }
}

// Changes all over a frame are drawn again in many places with each of the list's calls given once, cut to those
// places: a call for each place had the renderer set every call up again for each, several times what the pixels
// saved were worth. Under a translucent haze, the pieces of a triangle cut on both sides of a border meet without a
// seam, and the frame looks as the whole one does.
TEST_F(DamageTest, ChangesInManyPlacesGiveTheRendererEachCallOnce) {
    const SoftwareScreen screen;
    ASSERT_TRUE(screen.renderer);
    std::vector<Node*> changing;
    const std::vector<Node*> dots = Dots(12);
    for (std::size_t dot = 0; dot < dots.size(); ++dot) {
        if ((dot / 8 + dot % 8) % 3 == 0) changing.push_back(dots[dot]);
    }
    Panel(root, "Haze", {720, 1280}).Get<Image>()->SetColor(Color::Hex(0xFFF8EC, 0.5f));
    for (const bool inACopy : {false, true}) {
        SCOPED_TRACE(inACopy);
        SdlRenderDevice device(screen.renderer, inACopy);
        device.Draw(Draw());
        const DrawList before = Draw();
        for (Node* dot : changing) dot->Get<Image>()->SetColor(Color::Hex(inACopy ? 0x3DD6B0 : 0xFF6B6B));
        const DrawList& now = Draw();
        const Damage damage = FindDamage(before, now, Screen::Size());
        ASSERT_FALSE(damage.whole);
        EXPECT_GE(damage.areas.size(), 8u);
        EXPECT_TRUE(device.Draw(now));
        EXPECT_LE(device.LastCalls(), int(now.Calls().size())) << damage.areas.size() << " areas";
        EXPECT_TRUE(LooksWhole(device));
    }
}

// A turned picture across the places that changed is drawn again in each of them, under a scissor, since cut it would
// not meet the pixels as it does whole. Changes all over the screen then join into fewer places, in fewer calls than
// each turned picture in each place: in each of 32 places, those calls cost the frame more than the whole of it, which
// joined they do not. A few changes are still drawn only where they are.
TEST_F(DamageTest, ATurnedPictureOverChangesInManyPlacesJoinsThemRatherThanCostMoreThanTheWholeFrame) {
    const SoftwareScreen screen;
    ASSERT_TRUE(screen.renderer);
    const std::vector<Node*> dots = Dots(70);
    // Three, as the lobby's turning figures are three calls of their own.
    for (const float turn : {8.f, 12.f, 16.f}) {
        Node& haze = Panel(root, fmt::format("Haze{}", turn), {600, 1000});
        haze.Get<Image>()->SetSprite(NewSprite());
        haze.Get<Image>()->SetColor(Color::Hex(0xFFF8EC, 0.3f));
        haze.SetRotation(turn);
    }
    const struct {
        const char* what;
        std::size_t changing;
        bool fewCalls, inPlaces;
    } cases[]{{"all over", dots.size() / 2, true, false}, {"in two places", 2, false, true}};
    for (const auto& [what, changing, fewCalls, inPlaces] : cases) {
        SCOPED_TRACE(what);
        SdlRenderDevice device(screen.renderer);
        device.Draw(Draw());
        const DrawList before = Draw();
        for (std::size_t dot = 0; dot < changing; ++dot) {
            dots[dot * (dots.size() / changing)]->Get<Image>()->SetColor(Color::Hex(0x3DD6B0));
        }
        const DrawList& now = Draw();
        const Damage damage = FindDamage(before, now, Screen::Size(), 0.9f);
        ASSERT_FALSE(damage.whole);
        EXPECT_TRUE(device.Draw(now));
        if (fewCalls) {
            EXPECT_LT(device.LastCalls(), 3 * int(damage.areas.size())) << damage.areas.size() << " areas";
            EXPECT_LT(device.LastRedrawn(), Screen::Size().x * Screen::Size().y / 2);
        }
        if (inPlaces) EXPECT_LT(device.LastRedrawn(), Screen::Size().x * Screen::Size().y / 4);
        EXPECT_TRUE(LooksWhole(device));
        for (Node* dot : dots) dot->Get<Image>()->SetColor(Color::White());
    }
}

// When most of the screen changes but not all, a screen that keeps its picture is drawn again only where it changed, as
// the tower dragged over a background that holds still is: nothing else pays for drawing what stayed. Into a kept copy
// that must then be drawn onto the screen, it is drawn whole.
TEST_F(DamageTest, MostOfAKeptScreenChangingIsDrawnOnlyWhereItChanged) {
    const SoftwareScreen software;
    ASSERT_TRUE(software.renderer);
    Node& tower = Panel(root, "Tower", {520, 1100});
    tower.Get<Image>()->SetSprite(NewSprite());
    const double screen = double(Screen::Size().x) * Screen::Size().y;
    for (const bool inACopy : {false, true}) {
        SCOPED_TRACE(inACopy);
        SdlRenderDevice device(software.renderer, inACopy);
        device.Draw(Draw());
        tower.SetAnchoredPosition({0, inACopy ? 0.f : 12.f});
        EXPECT_TRUE(device.Draw(Draw()));
        if (inACopy) {
            EXPECT_EQ(device.LastRedrawn(), screen);
        } else {
            EXPECT_GT(device.LastRedrawn(), 0.6 * screen);
            EXPECT_LT(device.LastRedrawn(), 0.8 * screen);
        }
        EXPECT_TRUE(LooksWhole(device));
    }
}

// The tower dragged over turned scenery while small figures bob all round it: drawn again in as many places, the
// scenery's calls would cost more than the whole frame, so the places are joined into fewer, larger ones until they do
// not. Such a frame is never drawn whole for the sake of a few small changes besides the large one.
TEST_F(DamageTest, SmallChangesBesideALargeOneJoinRatherThanDrawTheFrameWhole) {
    const SoftwareScreen software;
    ASSERT_TRUE(software.renderer);
    for (const float turn : {8.f, 12.f, 16.f}) {
        Node& scenery = Panel(root, fmt::format("Scenery{}", turn), {600, 1000});
        scenery.Get<Image>()->SetSprite(NewSprite());
        scenery.Get<Image>()->SetColor(Color::Hex(0xFFF8EC, 0.3f));
        scenery.SetRotation(turn);
    }
    Node& tower = Panel(root, "Tower", {520, 1100});
    tower.Get<Image>()->SetSprite(NewSprite());
    std::vector<Node*> figures;
    for (int row = 0; row < 10; ++row) {
        for (const float x : {-320.f, 320.f}) {
            figures.push_back(
                &Panel(root, fmt::format("Figure{}.{}", row, x), {24, 24}, {x, -560 + 125.f * float(row)}));
        }
    }
    const double screen = double(Screen::Size().x) * Screen::Size().y;
    SdlRenderDevice device(software.renderer);
    device.Draw(Draw());
    const DrawList before = Draw();
    tower.SetAnchoredPosition({0, 8});
    for (Node* figure : figures) figure->Get<Image>()->SetColor(Color::Hex(0xFF6B6B));
    const DrawList& now = Draw();
    const Damage damage = FindDamage(before, now, Screen::Size(), 0.9f);
    ASSERT_FALSE(damage.whole);
    EXPECT_GE(damage.areas.size(), 16u);
    EXPECT_TRUE(device.Draw(now));
    EXPECT_LT(device.LastRedrawn(), 0.8 * screen);
    EXPECT_TRUE(LooksWhole(device));
}

} // namespace
} // namespace engine
