#include "driver_words/word_fixture.h"
#include "engine/canvas/text.h"

namespace engine {
namespace {

using ClearWords = CanvasFixture;

// What may lie over a label: a layer over the whole screen, or a veil that its words show through, but not a picture.
TEST_F(ClearWords, ALabelIsCoveredByAPictureOverItsWordsAlone) {
    Box(root, "Label", {300, 60}).Add<Text>("Go and build", 40);
    Panel(root, "Dim", {720, 1280}).Get<Image>()->SetColor(Color::Black().WithAlpha(0.8f));
    auto& veil = *Panel(root, "Veil", {300, 60}).Get<Image>();
    veil.SetColor(Color::White().WithAlpha(0.4f));
    veil.SetRaycastTarget(false);
    Panel(root, "Beside", {100, 100}, {300, 0});
    Perform("expect clear Label");

    auto& arrow = Panel(root, "Arrow", {96, 120}, {0, 40});
    arrow.Get<Image>()->SetRaycastTarget(false);
    EXPECT_THAT([] { Perform("expect clear Label"); }, FailsWith("is drawn over by Canvas/Arrow"));
    arrow.SetAnchoredPosition({0, 120});
    Perform("expect clear Label");
}

TEST_F(ClearWords, TwoThingsAreApartUntilOneIsDrawnOverTheOther) {
    Panel(root, "Bonus", {220, 84}, {0, 500});
    Node& site = Panel(root, "Site", {600, 300}, {0, 200});
    Perform("expect apart Bonus Site");
    site.SetAnchoredPosition({0, 400});
    EXPECT_THAT([] { Perform("expect apart Bonus Site"); }, FailsWith("are drawn over each other"));
}

} // namespace
} // namespace engine
