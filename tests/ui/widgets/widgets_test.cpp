/*
 * Tests the shared widgets through simulated touches on layouts made with the kit. Each screen has
 * its own camera and canvas, so that taps and drags at screen points reach the widget. The cases
 * cover which of several gestures wins, how a text is broken and cut, and which of two nested
 * scroll views takes a drag.
 */
#include <gtest/gtest.h>

#include "data/csv/csv_data_manager.h"
#include "data/options/option_data_manager.h"
#include "data/queries/language_utility.h"
#include "layouts/kit/kit.h"
#include "support/frames.h"
#include "ui/util/font_utility.h"
#include "ui/widgets/scroll_rect_linker.h"

namespace KVRT {
namespace {

using namespace test;

// The camera is created before the canvas, and the returned node is the layer under which a test
// builds its widgets.
Node& NewScreen() {
    Node::Create("Camera").Add<Camera>();
    return kit::Layer(Node::Create("Screen"), "Canvas", {SortingLayer::Default, 0});
}

TEST(CommonButton, ALongPressSwallowsTheClickAndTheCoolDownDropsQuickTaps) {
    std::string heard;
    auto& button = kit::Pressable(NewScreen(), "Button", kit::At({0, 0}, {20, 20}), [&] { heard += 'c'; }).button;
    button.onLongClick.Add([&] { heard += 'L'; });
    button._clickSound = FXSound::None;

    // The limit for a long press lies between these two times: 0.9 s still clicks, while 1.1 s is
    // heard as long and gives no click on release.
    Hold(button, 0.9);
    Hold(button, 1.1);
    EXPECT_EQ(heard, "cL");

    button._useClickDelay = true;
    // The pause comes before each tap. The one 0.2 s after the first falls within the cool-down
    // and is dropped; the next, 0.4 s later, counts again, so two clicks are added.
    for (const double pause : {0.0, 0.2, 0.4}) {
        RunSeconds(pause);
        // Beside the tiny picture, but within a fingertip of it.
        TapAt(ScreenPoint(button.GetNode()) + Vec2{35, 0});
    }
    EXPECT_EQ(heard, "cLcc");
}

TEST(CommonToggle, RunsItsListsUnlessSilencedAndComesUpOnByDefault) {
    Node& screen = NewScreen();
    // The screen is kept inactive until the default and the lists are set, so that the first tab
    // finds them when it comes up.
    screen.SetActive(false);
    const auto tabs = kit::Tabs(screen, "Tabs", kit::At({0, 0}, {400, 72}), {{"A", ""}, {"B", ""}});
    std::string heard;
    tabs[0]->isOnDefault = true;
    tabs[0]->onSelected.Add([&] { heard += 'A'; });
    tabs[0]->onUnselected.Add([&] { heard += 'a'; });
    tabs[1]->isSendEvent = false;
    tabs[1]->onSelected.Add([&] { heard += 'B'; });
    screen.SetActive(true);
    RunFrames(1);
    tabs[1]->SetIsOn(true);
    // Coming up on by default gives "A" and choosing the other tab gives "a". The second tab is
    // selected too, but its own list stays silent.
    EXPECT_EQ(heard, "Aa");
}

TEST(CommonText, BreaksAnywhereAndEndsInDots) {
    auto& text = kit::Value(NewScreen(), "Text", kit::At({0, 0}), kit::kBody.Unfitted());
    const Vec2 letter = text.Measure("0", text.FontSize());
    // Room for four letters and two lines; the extra tenth keeps rounding from pushing the last
    // one out.
    text.GetNode().SetSize(letter * Vec2{4.1f, 2.1f});

    text._wrapMode = true;
    text.SetText("0000 000000\n00");
    // The space takes up room at the head of the second line and is then dropped, so only three
    // zeros stand there. Without the ellipsis, lines beyond the height of the box are kept.
    EXPECT_EQ(text.GetText(), "0000\n000\n000\n00");

    text._ellipsisMode = true;
    text.SetText("00000000");
    EXPECT_EQ(text.GetText(), "0000\n0000");
    text.SetText("000000000000");
    // Eight letters just fill the two lines and stay whole. Twelve do not fit, so the last line
    // gives up letters for the dots, while OriginalText keeps the full string.
    EXPECT_EQ(text.GetText(), "0000\n00...");
    EXPECT_EQ(text.OriginalText(), "000000000000");

    text.SetBestFit(1.f);
    text.SetText("000000000000");
    EXPECT_EQ(text.GetText(), "000000000000") << "a text shrinks before it is cut";
}

TEST(CommonText, ALastingTextFollowsALanguageChange) {
    auto& options = OptionDataManager::Instance();
    const auto switchTo = [&](LanguageType language) {
        options.SetLanguageType(language);
        // The old font must go before the new one is asked for, since a held font serves every
        // language. The frame afterwards lets the existing text take up the change.
        FontUtility::Instance().ClearFont();
        FontUtility::Instance().GetFontResource(language);
        RunFrames(1);
    };
    CSVDataManager::Instance().LoadLanguage();
    auto& text = kit::Label(NewScreen(), "Text", "CONFIRM", kit::Fill());
    switchTo(LanguageType::Thai);
    const auto thaiFont = text.GetFont();
    const std::string before = text.GetText();

    switchTo(LanguageType::ChineseSimplified);
    EXPECT_NE(text.GetText(), before);
    EXPECT_EQ(text.GetText(), LanguageUtility::GetDescription("CONFIRM"));
    EXPECT_NE(text.GetFont(), thaiFont);
}

// A pager of two pages, showing the right one, under a vertical list.
template <class Inner>
std::pair<CommonScrollRect&, Inner&> PagerAndList() {
    auto& pager = kit::ScrollView(NewScreen(), "Pager", kit::Fill());
    pager.horizontal = true;
    pager.vertical = pager.inertia = false;
    // The content is two pages of 720 wide. Moved 360 to the left of the centre it shows the right
    // page, which is position 1, and the list at 360 fills that page.
    kit::At({-360, 0}, {1440, 1280}).ApplyTo(*pager.content);
    auto& list = kit::ScrollView<Inner>(pager.content, "List", kit::At({360, 0}, {720, 1280}));
    // Far taller than the 1280 of the view, so the list has room to scroll.
    list.content->SetSizeDelta({0, 3000});
    return {pager, list};
}

TEST(CommonScrollRectEx, HandsOnlyCrossDragsToThePager) {
    const auto [pager, list] = PagerAndList<CommonScrollRectEx>();
    Drag(list, {10, 200});
    // The small sideways part of this drag must not move the pager at all, while the mainly
    // horizontal drag below goes to it.
    EXPECT_LT(list.VerticalNormalizedPosition(), 0.95f);
    EXPECT_FLOAT_EQ(pager.HorizontalNormalizedPosition(), 1);
    Drag(list, {200, 10});
    EXPECT_LT(pager.HorizontalNormalizedPosition(), 0.8f);
}

TEST(ScrollRectLinker, CommitsOnlyALongSlantedSwipeAwayFromThePage) {
    const auto [pager, list] = PagerAndList<CommonScrollRect>();
    auto& linker = list.GetNode().Add<ScrollRectLinker>();
    // The linker is set up by hand, and its page and pager have to be known before OnCreate runs.
    linker._locType = MainScrollLoc::Main;
    linker._linkScrollRect = pager;
    linker.OnCreate();

    // The first swipe goes the wrong way, the second is too flat and the third too short, so the
    // pager settles back at 1. Only the last turns the page, and it has to come last because the
    // pager then stays at 0.
    const std::pair<Vec2, float> swipes[] = {{{-350, 30}, 1}, {{350, 10}, 1}, {{200, 30}, 1}, {{350, 30}, 0}};
    for (const auto& [travel, settled] : swipes) {
        Drag(list, travel);
        RunSeconds(0.3);
        EXPECT_NEAR(pager.HorizontalNormalizedPosition(), settled, 1e-3) << travel.x << ", " << travel.y;
    }
}

} // namespace
} // namespace KVRT
