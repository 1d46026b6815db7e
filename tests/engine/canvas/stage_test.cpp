/*
 * Checks how a tree of nodes becomes an ordered, batched list of triangles, and how pictures,
 * fills and sprites shape their meshes. Most tests build nodes under the fixture's root or loose
 * in the world, then look at one of three stages: the sorted items of the Stage, the draw list
 * that Draw() returns, or the mesh of a single component. Expected values are worked out by hand
 * from the sizes given to the nodes, so changing a size in a test means working out its numbers
 * again. The gradient test at the end needs no fixture and stands apart.
 */
#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/color_gradient.h"
#include "engine/canvas/event_system.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

using StageTest = CanvasFixture;
using testing::ElementsAre;

std::vector<std::string> DrawingOrder() {
    std::vector<std::string> names;
    for (const StageItem& item : Stage::Items()) names.push_back(item.drawable->Name());
    return names;
}

// Sums the triangles of an index list, three indices at a time. The determinant of two edges from
// a shared corner is twice a triangle's area, hence the halving at the end. Its sign depends on
// the winding, so the absolute value keeps mirrored triangles from cancelling others. Overlapping
// triangles count twice, which lets the sum reveal a mesh that covers itself.
float Area(std::span<const Vertex> vertices, std::span<const int> indices) {
    float area = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec2 a = vertices[indices[i]].position;
        area += std::abs(
            Affine{vertices[indices[i + 1]].position - a, vertices[indices[i + 2]].position - a}.Determinant());
    }
    return area / 2;
}

SpriteRenderer& WorldSprite(std::string name, SortingLayer layer, int order, Ref<Node> parent = {}) {
    auto& renderer = Node::Create(std::move(name), parent).Add<SpriteRenderer>();
    renderer.SetSorting(layer, order);
    return renderer;
}

TEST_F(StageTest, TheCanvasCoversTheCamerasViewOnEveryScreen) {
    auto& camera = Node::Create("Camera").Add<Camera>();
    camera.GetNode().SetPosition(Vec2(3, -2));
    // The canvas is at least 720 by 1280 and grows along one axis to match the screen. At
    // 1080x2340 the scale is min(1080/720, 2340/1280) = 1.5, giving 720x1560; at 480x640 it is
    // min(0.67, 0.5) = 0.5, giving 960x1280.
    const std::pair<Vec2, Vec2> screens[] = {
        {{1080, 1920}, {720, 1280}}, {{1080, 2340}, {720, 1560}}, {{480, 640}, {960, 1280}}};
    for (const auto& [screen, canvas] : screens) {
        Screen::SetSize(int(screen.x), int(screen.y));
        Stage::Layout();
        EXPECT_EQ(root.Size(), canvas);
        // The view is 12.8 world units high on all three screens and only its width follows the
        // aspect: 7.2 at 1080x1920. With the camera at y = -2, the lower edge lies at -2 - 6.4 =
        // -8.4.
        const float width = 12.8f * screen.x / screen.y;
        EXPECT_THAT(root.WorldRect(), IsRect(3 - width / 2, -8.4f, width, 12.8f));
        EXPECT_LT(glm::distance(camera.WorldToScreen(root.WorldRect().Max()), screen), 0.01f);
    }
}

TEST_F(StageTest, SortsByLayerThenOrderThenDepthThenHierarchy) {
    // Made first but drawn late: its canvas has a layer of its own, which outweighs the place in
    // the hierarchy.
    Panel(root, "raised", {9, 9}).Add<Canvas>(SortingLayer::Forward, 0);
    Panel(root, "first", {9, 9}).Add<Canvas>().SetSortingOrder(99); // not overriding, so it has no say
    Panel(root, "second", {9, 9});
    // A disabled canvas takes its panel out of the order altogether, so the name is missing from
    // the expected list.
    Panel(root, "hidden", {9, 9}).Add<Canvas>().SetEnabled(false);
    WorldSprite("top", SortingLayer::Top, -5);
    // Same layer and order as "far", so depth decides: the smaller z is nearer and is drawn later.
    WorldSprite("near", SortingLayer::Default, 1).GetNode().SetPosition(Vec3(0, 0, -1));
    WorldSprite("far", SortingLayer::Default, 1);
    WorldSprite("sky", SortingLayer::BackGround, 50);
    Node& group = Node::Create("group");
    // The group is sorted as one item at Default, -1. The Top layer of its members then counts
    // only among themselves, so "body" and "face" come before the canvas at order 0, and not
    // beside "top".
    group.Add<SortingGroup>().SetSorting(SortingLayer::Default, -1);
    WorldSprite("face", SortingLayer::Top, 2, group);
    WorldSprite("body", SortingLayer::Top, 1, group);

    EXPECT_THAT(DrawingOrder(), ElementsAre("sky", "body", "face", "first", "second", "far", "near", "raised", "top"));
}

// A label of an object at the back stands over an object in front: it comes after the whole room, in the drawing and
// for touches, and stays where it stood among its own.
TEST_F(StageTest, ANodeInFrontComesAfterTheRestOfItsAncestor) {
    Node& room = Box(root, "Room", {400, 400});
    Node& back = Box(room, "Back", {200, 200});
    Panel(back, "BackObject", {200, 200});
    Node& label = Panel(back, "Label", {100, 40});
    // The 2 counts ancestors upwards: Back, then Room. The label thus follows the rest of Room but
    // still precedes "Panel", which lies outside it.
    label.Add<InFront>(2);
    Panel(label, "Sign", {20, 20});
    Panel(back, "BackShadow", {50, 50});
    Node& front = Box(room, "Front", {200, 200});
    Node& frontObject = Panel(front, "FrontObject", {200, 200});
    Panel(root, "Panel", {400, 100}, {0, -300});

    EXPECT_THAT(DrawingOrder(), ElementsAre("BackObject", "BackShadow", "FrontObject", "Label", "Sign", "Panel"));
    // The point (40, 0) is inside the label (50 to each side) and FrontObject but beyond Sign,
    // which reaches only 10. The next point, 60 up, has left the label, which reaches 20, so
    // FrontObject takes it.
    EXPECT_EQ(EventSystem::Raycast(OnScreen({40, 0})).Get(), &label);
    EXPECT_EQ(EventSystem::Raycast(OnScreen({0, 60})).Get(), &frontObject);

    label.Get<InFront>()->SetEnabled(false);
    EXPECT_THAT(DrawingOrder(), ElementsAre("BackObject", "Label", "Sign", "BackShadow", "FrontObject", "Panel"));
}

TEST_F(StageTest, BatchesAcrossRowsButNeverThroughAnOverlap) {
    const auto back = NewSprite(), icon = NewSprite();
    for (int row = 0; row < 8; ++row) {
        // Rows are 100 high and 110 apart, so no row touches the next. That gap is what allows all
        // eight backs to go in one call and all eight icons in a second.
        Node& node = Box(root, "Row", {600, 100}, {0, row * 110 - 400});
        node.Add<Image>(back);
        Box(node, "Icon", {50, 50}).Add<Image>(icon);
    }
    EXPECT_EQ(Draw().Calls().size(), 2u);

    // Lies exactly over the icon of row 0. It shares the backs' texture, but joining their call
    // would put it under that icon, so it needs a third.
    Box(root, "Cover", {60, 60}, {0, -400}).Add<Image>(back);
    const auto calls = Draw().Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].paint.texture, back->texture.get());
}

TEST_F(StageTest, MasksCutAndGroupsFade) {
    Node& mask = Box(root, "Mask", {100, 100});
    mask.Add<RectMask>();
    mask.Add<CanvasGroup>(0.5f);
    // Spans x from 0 to 100 while the mask ends at 50, so half of it remains: 50 x 100 = 5000,
    // with u cut at 0.5. The two nested groups multiply: 255 x 0.5 x 0.5 = 63.75, rounded to 64.
    Node& half = Box(mask, "Half", {100, 100}, {50, 0});
    half.Add<Image>(NewSprite());
    half.Add<CanvasGroup>(0.5f);
    Panel(mask, "Outside", {100, 100}, {0, 200});

    const DrawList& list = Draw();
    ASSERT_EQ(list.Calls().size(), 1u);
    EXPECT_NEAR(Area(list.Vertices(), list.Indices(list.Calls()[0])), 5000, 1);
    for (int index : list.Indices(list.Calls()[0])) {
        EXPECT_LE(list.Vertices()[index].uv.x, 0.501f);
        EXPECT_EQ(list.Vertices()[index].color.a, 64);
    }
}

TEST_F(StageTest, GreyFollowsLaterEditsOfTheTexture) {
    const auto sprite = NewSprite();
    Box(root, "Locked", {50, 50}).Add<Image>(sprite).SetGrey(true);
    EXPECT_EQ(Draw().Calls()[0].paint.texture->At(0, 0), (Color32{76, 76, 76, 255}));
    // Pure green greys to 149 (about 0.587 x 255), while the alpha of 9 passes through unchanged.
    sprite->texture->Edit()[0] = {0, 255, 0, 9};
    EXPECT_EQ(Draw().Calls()[0].paint.texture->At(0, 0), (Color32{149, 149, 149, 9}));
}

// A greyed picture of a large page is drawn from a grey copy of its own part, not of the whole page: a locked button
// would else put a grey form of the whole kit on the device. The part follows later edits of the page.
TEST_F(StageTest, AGreyPictureOfAPageIsDrawnFromAGreyCopyOfItsPartAlone) {
    // Blue around a red picture: the two have different greys, so a corner that strayed off the
    // picture would show.
    auto page = std::make_shared<Texture>(256, 256, Color32{0, 0, 255, 255});
    const PixelRect area{16, 32, 40, 20};
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) page->Edit()[std::size_t(y) * 256 + x] = {255, 0, 0, 255};
    }
    Image& image = Box(root, "Locked", {40, 20}).Add<Image>(std::make_shared<Sprite>(page, area));
    image.SetGrey(true);
    const auto drawn = [&] {
        const DrawList& list = Draw();
        EXPECT_EQ(list.Calls().size(), 1u);
        return list.Calls()[0];
    };
    const Texture& part = *drawn().paint.texture;
    // The 2 allows for one texel of border on either side.
    EXPECT_LE(part.Width(), area.width + 2);
    EXPECT_LE(part.Height(), area.height + 2);
    // Every corner still falls on the picture's own texels, now in the part.
    const DrawList& list = Draw();
    for (const int index : list.Indices(list.Calls()[0])) {
        const Vec2 texel = list.Vertices()[index].uv * Vec2(part.Width(), part.Height());
        // A right or lower corner has its uv on the far edge of the picture, which truncates to a
        // border texel. In a part 42 wide, 41 is pulled back to 40, the last texel of the picture
        // itself.
        const int x = std::clamp(int(texel.x), 1, part.Width() - 2), y = std::clamp(int(texel.y), 1, part.Height() - 2);
        EXPECT_EQ(part.At(x, y), (Color32{255, 0, 0, 255}).Grey()) << texel.x << ", " << texel.y;
    }
    page->Edit()[std::size_t(area.y) * 256 + area.x] = {0, 255, 0, 255};
    // The part keeps a texel of the page around the picture, for filtering at its edges.
    EXPECT_EQ(drawn().paint.texture->At(1, 1), (Color32{0, 255, 0, 255}).Grey());

    // Most of the page, or parts that together come to half of it, are drawn from the whole page's grey form.
    const struct {
        // The order of the cases matters, since parts add up. The first covers 200 of 256 rows, so
        // the whole page is used. The second covers 100, under half, and gets its own part. The
        // third is no larger, but with the second makes 200 rows, past half.
        PixelRect area;
        bool whole;
    } cases[] = {{{0, 0, 256, 200}, true}, {{0, 0, 256, 100}, false}, {{0, 128, 256, 100}, true}};
    for (const auto& [part, whole] : cases) {
        image.SetSprite(std::make_shared<Sprite>(page, part));
        EXPECT_EQ(drawn().paint.texture == &page->Grey(), whole) << part.y << " " << part.height;
    }
}

TEST_F(StageTest, FillsShowTheRightPart) {
    using enum Image::Fill;
    const struct {
        Image::Fill fill;
        bool clockwise;
        float amount;
        Rect bounds;
    } cases[] = {
        {FromLeft, true, 0.25f, {-100, -50, 50, 100}},     {FromTop, true, 0.25f, {-100, 25, 200, 25}},
        {RadialTop, true, 0.25f, {0, 0, 100, 50}},         {RadialTop, false, 0.5f, {-100, -50, 100, 100}},
        {RadialBottom, true, 0.25f, {-100, -50, 100, 50}}, {RadialRight, true, 0.875f, {-100, -50, 200, 100}},
    };
    auto& image = Box(root, "Gauge", {200, 100}).Add<Image>(NewSprite());
    for (const auto& [fill, clockwise, amount, bounds] : cases) {
        image.SetFill(fill, clockwise);
        image.SetFillAmount(amount);
        EXPECT_THAT(image.MeshBounds(), IsRect(bounds.x, bounds.y, bounds.width, bounds.height));
        // The area must match the amount for radial fills too, which settles how they sweep: an
        // eighth ends at the rectangle's corner, not at 45 degrees. At 0.875 the missing wedge is
        // 100 x 50 / 2 = 2500, an eighth of 20000, and the bounds stay whole.
        EXPECT_NEAR(Area(image.GetMesh().vertices, image.GetMesh().indices), 20000 * amount, 1);
    }
}

TEST_F(StageTest, ASlicedBorderKeepsItsSizeUntilItNoLongerFits) {
    const auto sprite = NewSprite();
    sprite->border = Edges::All(16);
    auto& image = Box(root, "Pill", {200, 100}).Add<Image>(sprite);
    // Vertices run in rows of four, so 5 is the inner end of the corner patch that begins at 0.
    const auto corner = [&] { return image.GetMesh().vertices[5].position - image.GetMesh().vertices[0].position; };
    EXPECT_EQ(corner(), Vec2(16, 16));
    // Two borders of 16 need 32 but only 16 is left, so both axes shrink by half, though the width
    // still has room.
    image.GetNode().SetSize({200, 16});
    EXPECT_EQ(corner(), Vec2(8, 8));
}

TEST_F(StageTest, AWorldSpriteHangsOnItsPivot) {
    const auto sprite = NewSprite(100, 200);
    // At 100 pixels to a unit the sprite is 1 x 2, and a quarter of its height hangs below the
    // node: -0.5. Flipping mirrors about the pivot, so a width of 3 then runs from -3 to 0.
    sprite->pivot = {0, 0.25f};
    auto& renderer = Node::Create("Note").Add<SpriteRenderer>(sprite);
    EXPECT_THAT(renderer.MeshBounds(), IsRect(0, -0.5f, 1, 2));
    renderer.SetFlipX(true);
    renderer.SetSize({3, 4});
    EXPECT_THAT(renderer.MeshBounds(), IsRect(-3, -1, 3, 4));
}

// Moved under another parent with its own placement kept, and then placed anew there, a node and its children are
// drawn where ones made there would be.
TEST_F(StageTest, ANodeMovedUnderAnotherIsDrawnWhereItNowStands) {
    // Bounds of all that is drawn, so the arrow under test must be the only thing visible, and at
    // least one vertex must exist.
    const auto drawn = [&] {
        const DrawList& list = Draw();
        Vec2 low = list.Vertices()[0].position, high = low;
        for (const Vertex& vertex : list.Vertices()) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
        return Rect::Between(low, high);
    };
    const auto arrow = [](Node& parent, std::string name) -> Node& {
        Node& node = Panel(parent, std::move(name), {40, 40});
        Panel(node, "Tip", {10, 10}, {0, -25});
        return node;
    };
    const auto point = [](Node& node) {
        // Anchored to the middle of the parent's top edge: in a target 100 high, that is 50 + 70 =
        // 120 above its centre.
        node.SetAnchors({0.5f, 1}, {0.5f, 1});
        node.SetAnchoredPosition({0, 70});
    };
    Node& target = Box(root, "Target", {160, 100}, {200, 300});
    Node& made = arrow(target, "Made");
    const Rect there = drawn();
    point(made);
    const Rect pointing = drawn();
    // Removed at once, or it would still count in the bounds measured for the moved arrow.
    made.DestroyNow();

    Node& moved = arrow(root, "Moved");
    // Drawn once under the old parent first, so that the move has to replace a placement already
    // used for drawing.
    drawn();
    moved.SetParent(target, Keep::Local);
    EXPECT_THAT(drawn(), IsRect(there.x, there.y, there.width, there.height));
    point(moved);
    EXPECT_THAT(drawn(), IsRect(pointing.x, pointing.y, pointing.width, pointing.height));
}

TEST(ColorGradient, BlendsColourAndAlphaKeysSeparately) {
    // Colour and alpha have keys at different times. At 0.375 the colour is (0.375 - 0.25) / 0.5 =
    // a quarter of the way to white, while alpha, running over 0 to 1, is 0.375. Times outside the
    // keys take the nearest end.
    const ColorGradient gradient{{{Color::Black(), 0.25f}, {Color::White(), 0.75f}}, {{0, 0}, {1, 1}}};
    EXPECT_EQ(gradient.Evaluate(-1), (Color{0, 0, 0, 0}));
    EXPECT_EQ(gradient.Evaluate(0.375f), (Color{0.25f, 0.25f, 0.25f, 0.375f}));
    EXPECT_EQ(gradient.Evaluate(2), Color::White());
}

} // namespace
} // namespace engine
