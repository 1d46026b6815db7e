// Every piece of the kit on one screen, as a player would meet them, held to the rules of the look.
#include <gtest/gtest.h>

#include "data/csv/csv_data_manager.h"
#include "data/options/option_data_manager.h"
#include "engine/canvas/survey.h"
#include "layouts/kit/kit.h"
#include "support/frames.h"
#include "ui/util/font_utility.h"
#include "ui/util/reward_icons.h"

namespace KVRT {
namespace {

using namespace kit;

// The screen of pieces; the ones that code fills are filled as a game would.
Node& BuildSheet() {
    Node::Create("Camera").Add<Camera>();
    Node& canvas = Layer(Node::Create("Sheet"), "Canvas", {SortingLayer::Default, 0});
    // Comes first, so that everything after it is drawn on top.
    Picture(canvas, "Scenery", "Kit/circle", Fill(), kSky);

    const CounterParts gold =
        CounterPill(canvas, "Gold", "Icons/gold", At(Align::TopLeft, {130, -46}, {210, 52}), [] {});
    // A pill's amount is plain text set by code, so it has no language key and the missing text
    // check passes it by.
    gold.amount.SetText("1,240");
    CounterPill(canvas, "Ticket", "Icons/ticket", At(Align::TopRight, {-130, -46}, {210, 52})).amount.SetText("7");

    Node& root = Group(canvas, "Popup");
    const PopupParts popup = PopupFrame(root, At({0, -10}, {660, 1090}), "OPTION_TITLE", [] {});
    Node& body = popup.body;
    // The bands take their distance from the top and then their height: the tabs fill 16 to 88,
    // and the song row starts 16 below them, at 104. A piece that grows has to push the ones under
    // it down by hand.
    const auto tabs =
        Tabs(body, "Tabs", TopBand(16, 72),
             {{"Stage", "MUSIC_TAB_STAGE"}, {"Liked", "MUSIC_TAB_LIKE"}, {"Special", "MUSIC_TAB_SPECIAL"}});
    // One tab is on and the others off, so both looks are on the sheet; the stars and switches
    // below do the same.
    tabs[0]->SetIsOn(true);

    Image& row = Card(body, "SongRow", TopBand(104, 124));
    Picture(row, "Disc", "Icons/disc", At(Align::Left, {62, 0}, {96, 96}));
    Label(row, "Title", "BUTTON_PLAY", Fill(124, 14, 230, 64), kHeading.Left());
    // Shown as it stands, unlike the title above it, whose "BUTTON_PLAY" is a key to look up.
    Value(row, "Composer", Fill(124, 56, 230, 38), kCaption.Left(), "Beethoven");
    Stars(row, "Stars", At(Align::BottomLeft, {170, 24}), 34)[0]->SetActive(true);
    PriceButton(row, "Play", "BUTTON_PLAY", "Icons/gold", Tone::Mint, At(Align::Right, {-94, 2}, {164, 100}))
        .amount->SetText("10");

    Switch(body, "SwitchOff", At(Align::TopLeft, {80, -290}));
    Switch(body, "SwitchOn", At(Align::TopLeft, {210, -290})).SetIsOn(true);
    Slider(body, "Slider", At(Align::TopRight, {-160, -290}, {280, 80})).SetNormalizedValue(0.6f);
    Gauge(body, "Gauge", TopBand(346, 28, 40, 40)).SetFillAmount(0.4f);

    const Tone tones[] = {Tone::Mint, Tone::Sun, Tone::Sky, Tone::Violet, Tone::Coral, Tone::Quiet};
    for (int i = 0; i < 6; ++i) {
        // Three columns 196 apart and rows 108 apart leave gaps of 16 around buttons of 180 by 92.
        // The row is divided as a whole number before it becomes a float: button index 4 is in
        // column 1 and row 1, so at x 0 and y -552.
        const Place place = At(Align::Top, {float(i % 3 - 1) * 196, -444 - float(i / 3) * 108}, {180, 92});
        Button(body, fmt::format("Button{}", i + 1), i % 2 ? "CANCEL" : "CONFIRM", tones[i], place, [] {});
    }

    Node& tile = TileButton(body, "Songs", "MUSIC_MENU_TITLE", "Icons/disc", Tone::Violet,
                            At(Align::Top, {-196, -680}, {140, 124}), [] {})
                     .node;
    // One badge carries a number and the next one none, as both occur.
    Badge(tile, "Badge", At(Align::TopRight, {-6, -6})).text.SetText("3");
    Node& round = RoundButton(body, "Settings", "Kit/plus", Tone::Sun, At(Align::Top, {-40, -680}), [] {}).node;
    Badge(round, "Badge", At(Align::TopRight, {-2, -2}));
    Tooltip(body, "Tooltip", "BUTTON_GET_REWARD", At(Align::Top, {150, -650}, {200, 60}));
    Toast(body, "Toast", BottomBand(160, 64, 40, 40)).text.SetText("Your purchases have been restored.");

    Node& icons = Row(body, "RewardIcons", BottomBand(74, 56), 3);
    Node& moreIcons = Row(body, "MoreRewardIcons", BottomBand(14, 56), 3);
    // Starts at 1 because RewardType::None has no picture. The first 11 kinds fill the upper row
    // and the rest go to the lower.
    for (int type = 1; type <= int(RewardType::GuitarMusic); ++type) {
        Picture(type <= 11 ? icons : moreIcons, fmt::format("Icon{}", type), "", At({0, 0}, {50, 50}))
            .SetSprite(RewardIcon(RewardType(type)));
    }
    return root;
}

// Runs once for each language, since lengths of text and fonts differ and a piece that fits in one
// may shrink in the other.
class KitSheet : public testing::TestWithParam<LanguageType> {};
INSTANTIATE_TEST_SUITE_P(English, KitSheet, testing::Values(LanguageType::English));
INSTANTIATE_TEST_SUITE_P(Chinese, KitSheet, testing::Values(LanguageType::ChineseSimplified));

TEST_P(KitSheet, EveryPieceIsLargeEnoughToReadAndToPress) {
    // Language, font and texts have to be in place before the sheet is built, as its labels take
    // their words from them.
    OptionDataManager::Instance().SetLanguageType(GetParam());
    FontUtility::Instance().GetFontResource(GetParam());
    CSVDataManager::Instance().LoadLanguage();
    BuildSheet();
    // Lets the layout settle, so that touch areas and fitted font sizes are final when measured.
    test::RunFrames(2);
    test::Shot(fmt::format(SHOTS_DIR "/kit_{}.png", GetParam() == LanguageType::English ? "en" : "zh-Hans"));

    // Faults are gathered and reported together, so one run names every piece that breaks a rule.
    std::vector<std::string> faults;
    for (const auto& pressed : engine::PressableNodes()) {
        const auto graphic = pressed.node->Get<Graphic>();
        // A pressable node without a graphic gets a reach of zero and so counts as too small.
        const Vec2 reach = graphic ? graphic->TouchRect().Size() : Vec2{0};
        // The shorter side decides: a wide but flat button is still hard to hit.
        if (std::min(reach.x, reach.y) < kTouchSize) faults.push_back(pressed.node->Path() + ": a small target");
    }
    for (const auto& shown : engine::VisibleTexts()) {
        const auto text = shown.node->Get<CommonText>();
        // Measures the size after the text was shrunk to fit its box, not the size its style asks
        // for.
        if (text->FittedFontSize() < 22) faults.push_back(shown.node->Path() + ": small text " + shown.text);
        // A label that shows its own key, such as "BUTTON_PLAY", has no entry in the language
        // table. Texts without a key are skipped.
        if (!text->Language().empty() && shown.text == text->Language()) faults.push_back(shown.text + ": no text");
    }
    EXPECT_TRUE(faults.empty()) << fmt::to_string(fmt::join(faults, "\n"));
    // Without this an empty sheet would pass, as the loops above would find nothing to fault.
    EXPECT_GE(engine::PressableNodes().size(), 14u);
}

TEST(RewardIcon, EveryKindOfRewardHasAPictureOfItsOwn) {
    std::set<std::shared_ptr<Sprite>> pictures;
    // A set keeps one of each pointer, so two kinds that share a sprite make it smaller than the
    // number of kinds, and a missing picture shows up as null.
    for (int type = 1; type <= int(RewardType::GuitarMusic); ++type) pictures.insert(RewardIcon(RewardType(type)));
    EXPECT_FALSE(pictures.contains(nullptr));
    EXPECT_EQ(pictures.size(), size_t(RewardType::GuitarMusic));
    EXPECT_FALSE(RewardIcon(RewardType::None));
    EXPECT_FALSE(RewardIcon(GoodsType::END));
}

} // namespace
} // namespace KVRT
