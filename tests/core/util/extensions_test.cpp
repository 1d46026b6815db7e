/*
 * Collects checks of the small helpers for time, lists, parsing, text, angles, textures,
 * delegates, colours and button attributes. The tests are independent of each other, and most
 * compare a helper's result with a value worked out by hand. Those that depend on shared state,
 * such as the language or the random seed, set it themselves first.
 */
#include <gmock/gmock.h>

#include "core/assets/addressable_loader.h"
#include "core/tasks/common_utility.h"
#include "core/util/color_extension.h"
#include "core/util/date_time_extension.h"
#include "core/util/delegate_extension.h"
#include "core/util/encoding_utility.h"
#include "core/util/json_helper.h"
#include "core/util/list_extension.h"
#include "core/util/number_extensions.h"
#include "core/util/parsing_extensions.h"
#include "core/util/texture_extension.h"
#include "core/util/vector_extensions.h"
#include "core/view/button_attribute.h"
#include "data/csv/csv_data_manager.h"
#include "data/options/option_data_manager.h"
#include "support/log_capture.h"

namespace KVRT {
namespace {

TEST(Extensions, RemainingTimeShowsItsLargestUnit) {
    // The localised texts come from the language table, so it has to be loaded before the language
    // is chosen.
    CSVDataManager::Instance().LoadLanguage();
    OptionDataManager::Instance().SetLanguageType(LanguageType::English);
    // The two forms part at 89.5 seconds: the localised one still counts seconds, rounded up to
    // 90, while the fixed one already shows one whole minute. A time that has passed reads as
    // expired in both.
    const std::tuple<double, const char*, const char*> cases[]{
        {36 * 3600, "2 d", "Day 2"}, {24 * 3600, "1 d", "Day 1"}, {5400, "1 h", "HOUR 1"},
        {89.5, "90 s", "MINUTE 1"},  {0.2, "1 s", "SECOND 1"},    {-7200, "Expired", "Expired"},
    };
    for (const auto& [seconds, localised, fixed] : cases) {
        EXPECT_EQ(DateTimeExtension::RemaindTimeToString(DateTime::Now().AddSeconds(seconds)), localised);
        EXPECT_EQ(DateTimeExtension::RemaindTimeToString(TimeSpan::FromSeconds(seconds)), fixed);
    }
}

TEST(Extensions, AShuffleDrawsTwiceForEachElement) {
    Random::Seed(5);
    // Two draws for each of the four elements. One more or fewer in the shuffle would shift every
    // later value from the same seed.
    for (int i = 0; i < 8; ++i) Random::Range(0, 4);
    const float next = Random::Value();

    Random::Seed(5);
    std::vector list{1, 2, 3, 4};
    EXPECT_THAT(ListExtension::Shuffle(list), testing::UnorderedElementsAre(1, 2, 3, 4));
    EXPECT_EQ(Random::Value(), next);
}

TEST(Extensions, ReadTexts) {
    EXPECT_EQ(ParsingExtensions::Parse("12x", 5), 5);
    // 256 is one above what the type can hold, so the fallback is returned instead of a wrapped 0.
    EXPECT_EQ(ParsingExtensions::Parse<std::uint8_t>("256", 5), 5);
    EXPECT_TRUE(ParsingExtensions::Parse("maybe", true));
    EXPECT_FALSE(ParsingExtensions::Parse("False", true));
    EXPECT_FALSE(JsonHelper::FromJson<int>("[]"));
    EXPECT_EQ(JsonHelper::ToListJson(JsonHelper::FromJson<int>("[1, 2]").value()), "[1,2]");
    // The byte FF never occurs in UTF-8 and is read as the replacement character.
    EXPECT_EQ(EncodingUtility::GetString(EncodingUtility::GetBytes("a\xFF")), "a\uFFFD");
}

TEST(Extensions, WriteTexts) {
    // Units step by 1024, so 1536 bytes are 1.5 KB, and a negative size counts as zero.
    for (const auto& [count, text] :
         {std::pair{-1, "0 Bytes"}, {512, "512 Bytes"}, {1536, "1.5 KB"}, {2 << 20, "2 MB"}}) {
        EXPECT_EQ(CommonUtility::GetFileSize(count), text);
    }
    EXPECT_EQ(CommonUtility::MyEscapeURL("a b+c&"), "a%20b%2Bc%26");
    // The extension is dropped from the folder part as well, and the sound folder supplies its
    // own.
    EXPECT_EQ(AddressableLoader::GetAssetPath("a.png/b.png", AssetFolder::Sound), "AssetBundle/Dynamic/Sound/a/b.ogg");
}

TEST(Extensions, Turn) {
    // The second angle is moved by whole turns until it lies nearest the first: from 10, -10 is 20
    // degrees away but 350 is 340. At exactly half a turn the negative side wins.
    EXPECT_EQ(NumberExtensions::closestRot(10, 350), -10);
    EXPECT_EQ(NumberExtensions::closestRot(350, 10), 370);
    EXPECT_EQ(NumberExtensions::closestRot(0, 180), -180);
    // The second direction points straight up, where a rotation built from an up vector has no
    // side axis to work with.
    for (const Vec3 forward : {Vec3{1, 0, 0}, Vec3{0, 1, 0}}) {
        EXPECT_NEAR(glm::distance(VectorExtensions::ToQuaternion(forward) * Vec3(0, 0, 1), forward), 0, 1e-5);
    }
}

TEST(Extensions, ResizeByEachFilter) {
    const Texture source(2, 1, {Color32{0, 0, 0}, Color32{200, 0, 0}});
    const auto reds = [&](FilterMode filter) {
        std::vector<int> row;
        const auto resized = TextureExtension::ResizeTexture(source, 4, 1, filter);
        for (const Color32 pixel : resized->Pixels()) row.push_back(pixel.r);
        return row;
    };
    // Doubling the width repeats each pixel under Point. Under Bilinear, pixel 1 falls at 1 * 2 /
    // 4 = 0.5, halfway from 0 to 200, and the last pixel is held at the edge. Trilinear gives the
    // same ramp one pixel later.
    EXPECT_THAT(reds(FilterMode::Point), testing::ElementsAre(0, 0, 200, 200));
    EXPECT_THAT(reds(FilterMode::Bilinear), testing::ElementsAre(0, 100, 200, 200));
    EXPECT_THAT(reds(FilterMode::Trilinear), testing::ElementsAre(0, 0, 100, 200));
}

struct Shape {
    virtual ~Shape() = default;
};
struct Circle : Shape {};

// An argument that does not match is dropped silently, with no conversion: neither the text nor
// the float reaches the int handler. The object's real type decides, not the type it is passed as,
// so a Circle seen through a Shape reference or pointer is not delivered either. A null pointer
// has no object to compare and gets through.
TEST(Extensions, ValidInvokeCallsOnlyWithArgumentsOfExactlyTheParametersTypes) {
    std::vector<std::string> heard;
    Event<int> count;
    count.Add([&heard](int value) { heard.push_back(fmt::format("int {}", value)); });
    Event<const Shape&> shape;
    shape.Add([&heard](const Shape& given) { heard.push_back(typeid(given) == typeid(Circle) ? "circle" : "shape"); });
    Action<Shape*> pointer([&heard](Shape* given) { heard.push_back(given ? "pointer" : "null"); });

    const Shape plain;
    const Circle round;
    Circle roundToo;
    DelegateExtension::ValidInvoke(count, 3);
    DelegateExtension::ValidInvoke(count, "3");
    DelegateExtension::ValidInvoke(count, 3.f);
    DelegateExtension::ValidInvoke(shape, plain);
    DelegateExtension::ValidInvoke(shape, round);
    DelegateExtension::ValidInvoke(shape, static_cast<const Shape&>(round));
    DelegateExtension::ValidInvoke(pointer, static_cast<Shape*>(&roundToo));
    DelegateExtension::ValidInvoke(pointer, &roundToo);
    DelegateExtension::ValidInvoke(pointer, nullptr);
    EXPECT_THAT(heard, testing::ElementsAre("int 3", "shape", "null"));

    const test::ExpectedError error("Parameters Error");
    // A missing argument, unlike one of the wrong type, is logged as an error, and the handler is
    // still not called.
    DelegateExtension::ValidInvoke(count);
    EXPECT_EQ(heard.size(), 3u);
}

TEST(Extensions, ColoursDelegatesAndButtonAttributes) {
    const Color sky = Color::Hex(0x4DB8FF);
    EXPECT_EQ(ColorExtension::SetAlpha(sky, 0.5f), sky.WithAlpha(0.5f));
    EXPECT_EQ(ColorExtension::SetG(sky, 0), (Color{sky.r, 0, sky.b, 1}));
    EXPECT_EQ(ColorExtension::SetRGBWithAlpha1(sky.WithAlpha(0), 1, 0, 0), (Color{1, 0, 0, 1}));

    Event<int> heard;
    // An event without handlers counts as not valid, as does an empty action.
    EXPECT_FALSE(DelegateExtension::IsValid(heard));
    int total = 0;
    heard.Add([&total](int amount) { total += amount; });
    EXPECT_TRUE(DelegateExtension::IsValid(heard));
    DelegateExtension::ValidInvoke(heard, 3);
    EXPECT_EQ(total, 3);
    EXPECT_FALSE(DelegateExtension::IsValid(Action<>()));

    // The label falls back to the name when none is given, and the final flag limits drawing to
    // when shouldDraw is passed true.
    const ButtonAttribute plain("Refill", [] {}), playing(
                                                      "Skip", [] {}, "Skip a song", true);
    EXPECT_EQ(plain.labelName, "Refill");
    EXPECT_EQ(playing.labelName, "Skip a song");
    EXPECT_TRUE(plain.shouldDraw(false));
    EXPECT_FALSE(playing.shouldDraw(false));
    EXPECT_TRUE(playing.shouldDraw(true));
}

} // namespace
} // namespace KVRT
