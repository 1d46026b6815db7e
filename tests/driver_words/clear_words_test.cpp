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

// Every word of the screen in front: those behind a popup's dimming are not read, and plain words may lie on a panel
// that takes touches.
TEST_F(ClearWords, AllClearAsksEveryWordInFront) {
    Box(root, "Behind", {300, 60}, {0, 300}).Add<Text>("Songs", 40);
    Panel(root, "Picture", {100, 100}, {0, 300}).Get<Image>()->SetRaycastTarget(false);
    Panel(root, "Dim", {720, 1280}).Get<Image>()->SetColor(Color::Black().WithAlpha(0.6f));
    Panel(root, "Board", {600, 400});
    Box(root, "Title", {300, 60}).Add<Text>("Missions", 40);
    Perform("expect all clear");

    auto& saucer = Panel(root, "Saucer", {120, 80}, {0, 10});
    saucer.Get<Image>()->SetRaycastTarget(false);
    EXPECT_THAT([] { Perform("expect all clear"); },
                FailsWith("\"Missions\": Canvas/Title is drawn over by Canvas/Saucer"));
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
