/*
 * Tests the path from SVG drawings to sprites: Draw reads symbols, the packer and writer lay them
 * out on pages, and LoadSprite gives them back with size, border and pixels. Other tests use the
 * game's own atlases to check copies, coarser sets for smaller screens and pages whose pixels were
 * released. A sprite's size is in drawing units and its region in texels, so the ratio of the two
 * tells which set was loaded.
 */
#include "engine/assets/atlas.h"

#include <random>

#include <gmock/gmock.h>

#include "art/atlas_writer.h"
#include "art/packer.h"
#include "engine/assets/art_detail.h"
#include "engine/assets/assets.h"
#include "engine/platform/files.h"
#include "support/log_capture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Wraps the body in an svg element and reads it back through a file, whose name sheet.svg the
// faults are expected to mention.
std::vector<art::Drawing> Draw(std::string_view body) {
    const fs::path file = fs::path(Files::DataFolder()) / "sheet.svg";
    Files::Write(file, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg">{}</svg>)", body));
    return art::ReadDrawings({&file, 1});
}

TEST(Atlas, ASheetArrivesAsSpritesWithCleanEdges) {
    const fs::path folder = Files::DataFolder();
    art::WriteAtlas(
        Draw(R"(<symbol id="dot" viewBox="0 0 10 10"><rect x="2" y="2" width="6" height="6" fill="red"/></symbol>
        <symbol id="bar" viewBox="0 0 40 20" data-border="1 2 3 4" data-scale="1">
            <rect width="40" height="20" fill="blue"/><use href="#dot" x="30"/></symbol>)"),
        folder / "Test.spriteatlas");
    // Puts the written files at the addresses LoadSprite reads from, so it has to come before the
    // first load.
    for (const std::string file : {"Test.spriteatlas", "Test-0.png"}) {
        Assets::Override("AssetBundle/Dynamic/Atlas/" + file, Files::Read(folder / file));
    }
    const auto dot = LoadSprite("Test/dot"), bar = LoadSprite("Test/bar");
    const auto texel = [](const Sprite& sprite, int x, int y) {
        return sprite.texture->At(sprite.region.x + x, sprite.region.y + y);
    };

    EXPECT_EQ(dot->size, Vec2(10, 10));
    // Two texels to a unit unless data-scale says otherwise: the dot's 10 units take 20 texels,
    // the bar's 40 take 40.
    EXPECT_EQ(dot->region.width, 20);
    EXPECT_EQ(bar->region.width, 40);
    // The four numbers of data-border run left, top, right, bottom.
    EXPECT_EQ(bar->border, (Edges{.left = 1, .right = 3, .top = 2, .bottom = 4}));
    // The red square starts at 2 units, texel 4, so texel 3 is the clear one just outside it. Its
    // colour counts because filtering blends neighbouring texels, and another colour would tint
    // the edge.
    EXPECT_EQ(texel(*dot, 3, 10), (Color32{255, 0, 0, 0})) << "clear, but red beside the shape";
    EXPECT_EQ(texel(*bar, -1, -1), (Color32{0, 0, 255, 255})) << "the margin repeats the rim";
    // The dot is placed at 30 and its square starts 2 further in, at 32. Stretched to the bar's
    // size, it would start elsewhere.
    EXPECT_EQ(texel(*bar, 32, 2), (Color32{255, 0, 0, 255})) << "a used symbol keeps its own size";
    EXPECT_EQ(LoadSprite("Test/dot"), dot) << "a held sprite keeps its atlas";

    const test::ExpectedError error("Test/none");
    EXPECT_EQ(LoadSprite("Test/none"), nullptr);
}

// A few pictures copied out of an atlas, as the book copies a skin's tiles, hold the same pixels and leave the atlas
// and its page unloaded: in a window every page loaded goes to the graphics device whole.
TEST(Atlas, CopiesOfAFewPicturesLeaveTheAtlasUnloaded) {
    const std::string_view names[] = {"tap_1", "none", "hold_head"};
    const auto copies = Atlas::Copies("Notes/Default", names);
    // The unknown name is left out and not returned as null, so two copies remain and the first is
    // tap_1.
    ASSERT_EQ(copies.size(), 2u);
    // Has to run before the LoadSprite below, which loads the very atlas that must not be held
    // here.
    for (const std::string& held : Assets::HeldAddresses()) EXPECT_EQ(held.find("Notes/Default"), held.npos) << held;

    const auto original = LoadSprite("Notes/Default/tap_1");
    const Sprite& copy = *copies[0];
    EXPECT_EQ(copy.size, original->size);
    EXPECT_EQ(copy.region, (PixelRect{0, 0, original->region.width, original->region.height}));
    for (const auto& [x, y] : {std::pair{0, 0}, {copy.region.width / 2, copy.region.height / 3}}) {
        EXPECT_EQ(copy.texture->At(x, y), original->texture->At(original->region.x + x, original->region.y + y));
    }
    EXPECT_TRUE(Atlas::Copies("Notes/Nothing", names).empty());
}

TEST(Atlas, ASmallScreenGetsTheSamePicturesInFewerTexels) {
    const std::pair<float, float> texelsByScale[] = {{2, 2}, {1, 1.5f}, {0.75f, 1}};
    const Vec2 iconSize = LoadSprite("Icons/gold")->size;
    const auto loadLogo = [] { return Assets::Load<Sprite>("AssetBundle/Dynamic/Textures/TitleLogo/GameLogo.png"); };
    const Vec2 logoSize = loadLogo()->size;
    for (const auto& [scale, texels] : texelsByScale) {
        ArtDetail::ChooseFor(scale);
        const auto icon = LoadSprite("Icons/gold");
        EXPECT_EQ(icon->size, iconSize);
        EXPECT_EQ(icon->region.width, iconSize.x * texels);
        EXPECT_EQ(loadLogo()->size, logoSize);
    }
}

TEST(Atlas, AnAtlasShownSmallerLoadsFromTheSetThatSuitsItsDrawnSize) {
    // Until the screen's set is chosen, everything is at its finest.
    ArtDetail::ShowAtlasAt("Icons", 0.5f);
    const Vec2 iconSize = LoadSprite("Icons/gold")->size;
    EXPECT_EQ(LoadSprite("Icons/gold")->region.width, iconSize.x * 2);

    struct Case {
        float canvasScale, shown, iconTexels, kitTexels;
    };
    const Case cases[] = {
        {1, 0.5f, 1, 1.5f},    // half the size on a reference screen: the coarsest set
        {1, 1, 1.5f, 1.5f},    // at its size, the screen's own set
        {1, 2, 1.5f, 1.5f},    // never finer than the screen's set
        {1.6f, 0.6f, 1.5f, 2}, // a large screen takes more, for both
        {0.75f, 0.9f, 1, 1},   // a small screen's set is the coarsest already
    };
    const Vec2 kitSize = LoadSprite("Kit/panel")->size;
    for (const Case& c : cases) {
        ArtDetail::ChooseFor(c.canvasScale);
        ArtDetail::ShowAtlasAt("Icons", c.shown);
        const auto icon = LoadSprite("Icons/gold");
        const auto kit = LoadSprite("Kit/panel");
        EXPECT_EQ(icon->size, iconSize);
        // The sets match the product of canvas scale and shown size: 1.6 * 0.6 = 0.96 gives the
        // icons 1.5 texels, as a scale of 1 does. Kit is given no shown size here and so tells the
        // screen's own set.
        EXPECT_EQ(icon->region.width, iconSize.x * c.iconTexels) << c.canvasScale << " " << c.shown;
        EXPECT_EQ(kit->region.width, kitSize.x * c.kitTexels) << c.canvasScale << " " << c.shown;
    }
}

TEST(Atlas, APageGivenToTheDeviceCanStillBeReadAndGreyed) {
    const auto icon = LoadSprite("Icons/gold");
    Texture& page = *icon->texture;
    const int x = icon->region.x + icon->region.width / 2, y = icon->region.y + icon->region.height / 2;
    const Color32 gold = page.At(x, y);
    // Were the texel grey already, the comparisons below would hold whatever Grey did.
    ASSERT_NE(gold, gold.Grey());
    page.ReleasePixels();
    EXPECT_EQ(page.Grey().At(x, y), gold.Grey());

    // Changes the texel at 0, 0 after a grey version was already made, so that version has to
    // follow the edit as well.
    page.Edit()[0] = gold;
    page.ReleasePixels();
    EXPECT_EQ(page.At(0, 0), gold) << "an edit cannot be made again from the file";
    EXPECT_EQ(page.At(x, y), gold);
    EXPECT_EQ(page.Grey().At(0, 0), gold.Grey());
}

TEST(Atlas, ABadDrawingIsNamedWithItsReason) {
    // The last drawing needs the longer raw string delimiter because its own text contains a
    // bracket followed by a quote.
    const std::pair<const char*, const char*> cases[] = {
        {"<g>", "line 1"},
        {R"(<symbol id="a"/>)", "needs a viewBox"},
        {R"(<symbol id="a.b" viewBox="0 0 9 9"/>)", "cannot be a picture's name"},
        {R"(<symbol id="a" viewBox="0 0 9 9" data-border="5 0 5 0"/>)", "borders overlap"},
        {R"(<symbol id="a" viewBox="0 0 9 9"/><symbol id="a" viewBox="0 0 9 9"/>)", "used twice"},
        {R"svg(<symbol id="a" viewBox="0 0 9 9"><rect fill="url(#gone)"/></symbol>)svg", "\"gone\""},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { Draw(entry.first); },
                    testing::ThrowsMessage<std::exception>(
                        testing::AllOf(testing::HasSubstr("sheet.svg"), testing::HasSubstr(entry.second))));
    }
}

TEST(Atlas, PackingNeitherOverlapsNorWastes) {
    std::mt19937 dice(1);
    // The first box is wider than the 512 asked for, so a page has to be able to grow. The fixed
    // seed gives the same boxes on each run.
    std::vector<art::Extent> boxes{{700, 40}};
    while (boxes.size() < 120) boxes.push_back({int(8 + dice() % 100), int(8 + dice() % 100)});
    const art::Packing packing = art::Pack(boxes, 512);

    const auto rectOf = [&](std::size_t i) {
        return Rect{float(packing.places[i].x), float(packing.places[i].y), float(boxes[i].width),
                    float(boxes[i].height)};
    };
    double filled = 0, spent = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const art::Extent page = packing.pages.at(packing.places[i].page);
        // A box cut to its page's bounds stays the same just when it lies wholly inside.
        EXPECT_EQ(rectOf(i).Intersection({0, 0, float(page.width), float(page.height)}), rectOf(i));
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(packing.places[i].page == packing.places[j].page && rectOf(i).Overlaps(rectOf(j)));
        }
        filled += boxes[i].width * boxes[i].height;
    }
    for (const art::Extent& page : packing.pages) spent += page.width * page.height;
    EXPECT_GT(filled / spent, 0.85);
}

} // namespace
} // namespace engine
