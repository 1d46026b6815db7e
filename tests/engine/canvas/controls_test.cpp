/*
 * Drives buttons, toggles, sliders, text fields and lists the way a player would, with fingers,
 * keys and the mouse wheel sent through the event system. Handlers write to a shared log, and its
 * order and length show which control reacted and how often. Frames are run between events
 * wherever dragging, gliding or tweens need time to pass. The last tests cover the survey, which
 * lists the controls and texts a player can reach and finds nodes by path or tag.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/survey.h"
#include "engine/canvas/text_field.h"
#include "engine/canvas/toggle.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "support/log_capture.h"

namespace engine {
namespace {

using testing::ElementsAre;

class ControlsTest : public CanvasFixture {
protected:
    Button& NewButton(Node& parent, std::string name, Vec2 size, Vec2 position = {0, 0}) {
        auto& button = Panel(parent, name, size, position).Add<Button>();
        // The name is captured by value, so a clone of the button logs the name of its original.
        button.onClick.Add([log = &log, name] { log->push_back(name); });
        return button;
    }
    // A view of 400 x 400 on the top of a content of 400 x 1400.
    ScrollRect& NewList() {
        auto& scroll = Panel(root, "List", {400, 400}).Add<ScrollRect>();
        scroll.GetNode().Add<RectMask>();
        scroll.content = Box(scroll.GetNode(), "Content", {400, 1400});
        // Anchored and pivoted at the top, the content's y says how far the list is scrolled: 0 at
        // the start, 1400 - 400 = 1000 at the end.
        scroll.content->SetAnchors({0.5f, 1}, {0.5f, 1});
        scroll.content->SetPivot({0.5f, 1});
        scroll.content->SetAnchoredPosition({0, 0});
        return scroll;
    }

    static void Tap(Vec2 position) {
        EventSystem::Press(0, OnScreen(position));
        EventSystem::Release(0, OnScreen(position));
    }
    // Leaves the finger down.
    static void Swipe(Vec2 from, Vec2 to) {
        // The frame after each of the ten moves lets the list follow and gain speed as it would
        // under a real finger.
        EventSystem::Press(0, OnScreen(from));
        for (int step = 1; step <= 10; ++step) {
            EventSystem::Move(0, OnScreen(Lerp(from, to, step / 10.f)));
            test::RunFrames();
        }
    }

    std::vector<std::string> log;
};

// Refuses touches right of the screen's middle, so a cover that carries it lets a tap at x = 10
// through.
struct LeftHalfOnly : Component, IRaycastFilter {
    bool IsRaycastLocationValid(Vec2 position, const Viewpoint&) override { return position.x < Screen::Width() / 2; }
};

// Detaches through a copy of the event, which has to act on the same press as the original.
struct PressDetacher : Component, IPointerDownHandler {
    void OnPointerDown(PointerEvent& event) override { PointerEvent(event).DetachPress(); }
};

TEST_F(ControlsTest, WhatACoverLetsThrough) {
    NewButton(root, "Play", {200, 200});
    const std::tuple<const char*, void (*)(Node&), bool> cases[] = {
        {"transparent", [](Node& cover) { cover.Get<Image>()->SetAlpha(0); }, false},
        {"faded group", [](Node& cover) { cover.Add<CanvasGroup>(0); }, false},
        {"disabled", [](Node& cover) { cover.Get<Image>()->SetEnabled(false); }, true},
        {"no target", [](Node& cover) { cover.Get<Image>()->SetRaycastTarget(false); }, true},
        {"open group", [](Node& cover) { cover.Add<CanvasGroup>().SetBlocksRaycasts(false); }, true},
        {"scaled away", [](Node& cover) { cover.SetScale(0); }, true},
        {"sorted behind", [](Node& cover) { cover.Add<Canvas>(SortingLayer::Default, -1); }, true},
        {"filtered", [](Node& cover) { cover.Add<LeftHalfOnly>(); }, true},
    };
    // The cover is added after the button and so lies over it. The last value of a case says
    // whether the tap reaches the button underneath.
    for (const auto& [name, prepare, passes] : cases) {
        log.clear();
        Node& cover = Panel(root, "Cover", {300, 300});
        prepare(cover);
        Tap({10, 0});
        EXPECT_EQ(log.size(), passes ? 1u : 0u) << name;
        // Removed at once, or it would lie over the button in the next case too.
        cover.DestroyNow();
    }
}

TEST_F(ControlsTest, AClickNeedsAPressAndAReleaseOnOneWillingButton) {
    auto& left = NewButton(root, "Left", {100, 100}, {-100, 0});
    // The icon has no button of its own, so a press on it counts for the button that holds it.
    Panel(left.GetNode(), "Icon", {20, 20});
    NewButton(root, "Right", {100, 100}, {100, 0});

    EventSystem::Press(1, OnScreen({-100, 0}));
    EventSystem::Press(2, OnScreen({100, 0}));
    EXPECT_EQ(left.GetState(), Selectable::State::Pressed);
    // Finger 2 pressed Right but lets go over Left, which clicks neither. Finger 1 presses the
    // icon and lets go beside it, still within Left, and that is a click.
    EventSystem::Release(2, OnScreen({-100, 0}));
    EventSystem::Release(1, OnScreen({-130, 30}));
    EXPECT_THAT(log, ElementsAre("Left"));

    log.clear();
    EventSystem::Press(1, OnScreen({-100, 0}));
    EventSystem::Cancel(1);
    EXPECT_EQ(left.GetState(), Selectable::State::Normal);
    left.GetNode().Add<PressDetacher>();
    Tap({-100, 0});
    root.Add<CanvasGroup>().SetInteractable(false);
    Tap({100, 0});
    EXPECT_THAT(log, ElementsAre());
    // A group that isn't interactable stops the click but still counts as UI under the pointer.
    // The gap between the buttons doesn't, although the canvas spans it.
    EXPECT_TRUE(EventSystem::IsPointerOverUI(0));
    EXPECT_FALSE(EventSystem::IsOverUI(OnScreen({0, 0})));
}

TEST_F(ControlsTest, AButtonMayDieUnderTheFingerOrInItsOwnClick) {
    auto& first = NewButton(root, "First", {100, 100});
    EventSystem::Press(0, OnScreen({0, 0}));
    first.GetNode().DestroyNow();
    test::RunFrames();
    auto& second = NewButton(root, "Second", {100, 100});
    // The second button lies where the first was pressed, but it wasn't the one pressed, so the
    // release is no click.
    EventSystem::Release(0, OnScreen({0, 0}));

    // Added after the logging handler, so the name is logged before the button destroys itself.
    // The second tap then finds nothing.
    second.onClick.Add(Bind(second, [](Button& self) { self.GetNode().DestroyNow(); }));
    Tap({0, 0});
    test::RunFrames();
    Tap({0, 0});
    EXPECT_THAT(log, ElementsAre("Second"));
}

TEST_F(ControlsTest, AHandlerThatRetiresDoesNotRobTheNextOfItsClick) {
    Button& once = NewButton(root, "Once", {100, 100});
    once.onClick.Add(Bind(once, &Button::SetEnabled, false));
    // The toggle shares the node with the button and must get the same click, even though the
    // button's handler has just disabled the button.
    auto& toggle = once.GetNode().Add<Toggle>();
    Tap({0, 0});
    EXPECT_THAT(log, ElementsAre("Once"));
    EXPECT_TRUE(toggle.IsOn());
}

TEST_F(ControlsTest, ABrokenFilterIsLoggedAndLetsTheTouchBy) {
    struct Hole : Component, IRaycastFilter {
        // The target is left empty, so the call fails when the filter is asked. The tap then goes
        // on to the button below, as if the filter had refused it.
        bool IsRaycastLocationValid(Vec2, const Viewpoint&) override { return target->IsActive(); }
        Ref<Node> target;
    };
    NewButton(root, "Below", {100, 100});
    Panel(root, "Cover", {100, 100}).Add<Hole>();
    const test::ExpectedError error("Hole on Canvas/Cover");
    Tap({0, 0});
    EXPECT_THAT(log, ElementsAre("Below"));
}

TEST_F(ControlsTest, AClonedButtonKeepsItsHandlers) {
    Button& original = NewButton(root, "Row", {100, 100});
    // Bind hands the handler its own button, so the clone hides itself. A captured reference would
    // hide the original instead.
    original.onClick.Add(Bind(original, &Button::SetActive, false));
    const Button& copy = CloneOf(original, root);

    Tap({0, 0});
    EXPECT_THAT(log, ElementsAre("Row"));
    EXPECT_FALSE(copy.IsActiveSelf());
    EXPECT_TRUE(original.IsActiveSelf());
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOnAndTakesInClones) {
    auto& first = Panel(root, "First", {100, 100}, {-100, 0}).Add<Toggle>(true);
    first.SetGroup(root.Add<ToggleGroup>());
    first.SetFaces(first.GetNode().AddChild("Check"));
    // Cloned after the group and face are set, so the copy joins the same group and gets a check
    // mark of its own. It also starts switched on, which is undone below without a report.
    auto& second = CloneOf(first, root);
    second.GetNode().SetAnchoredPosition({100, 0});
    second.SetIsOnWithoutNotify(false);
    first.onValueChanged.Add([log = &log](bool on) { log->push_back(on ? "first on" : "first off"); });
    second.onValueChanged.Add([log = &log](bool on) { log->push_back(on ? "second on" : "second off"); });

    Tap({100, 0});
    Tap({100, 0});
    first.SetIsOn(true);
    // The first tap moves the choice. The second can't switch off the one toggle that is on, yet
    // it reports "second on" again. Setting the first from code then switches the second off
    // before the first reports.
    EXPECT_THAT(log, ElementsAre("first off", "second on", "second on", "second off", "first on"));
    EXPECT_TRUE(first.GetNode().Child(0).IsActive());
    EXPECT_FALSE(second.GetNode().Child(0).IsActive());
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
    auto& slider = Panel(root, "Volume", {400, 80}).Add<Slider>();
    Node &fill = slider.GetNode().AddChild("Fill"), &handle = slider.GetNode().AddChild("Handle");
    slider.SetParts(fill, handle);
    slider.SetRange(0, 10, true);
    // (-85 + 200) / 400 of the range is 2.875, which the whole-number slider rounds to 3. The fill
    // then takes 3/10 of 400.
    Tap({-85, 0});
    EXPECT_EQ(slider.Value(), 3);
    EXPECT_NEAR(fill.Size().x, 120, 0.01f);
    // The finger leaves the slider to the right and above, but the drag goes on and the value
    // stops at 10.
    Swipe({0, 0}, {300, 200});
    EXPECT_EQ(slider.Value(), 10);
    EXPECT_NEAR(handle.LocalPosition().x, 200, 0.01f);
}

TEST_F(ControlsTest, ATextFieldTakesKeysOnlyWhileItIsEdited) {
    auto& field = Panel(root, "Code", {400, 80}).Add<TextField>();
    auto& label = Box(field.GetNode(), "Label", {380, 80}).Add<Text>();
    field.SetParts(label);
    field.characterLimit = 4;
    field.onEndEdit.Add([log = &log](const std::string& text) { log->push_back(text); });

    EventSystem::TypeText("early");
    Tap({0, 0});
    // The line break is dropped and the limit of 4 counts characters, not bytes, so "ab歌曲"
    // remains. Backspace then removes the whole last character.
    EventSystem::TypeText("a\nb歌曲cd");
    EventSystem::PressKey(EditKey::Backspace);
    test::RunFrames();
    // A tap outside ends the edit, which reports the text once. What is typed later goes nowhere.
    Tap({0, 300});
    EventSystem::TypeText("late");
    EXPECT_EQ(label.GetText(), "ab歌");
    EXPECT_THAT(log, ElementsAre("ab歌"));
}

TEST_F(ControlsTest, DraggingAListCancelsTheRowsClickAndGlidesOn) {
    // Half the size in both directions, so distances in screen pixels and canvas units differ.
    Screen::SetSize(360, 640);
    auto& scroll = NewList();
    NewButton(*scroll.content, "Row", {400, 1400});
    Swipe({0, -100}, {0, 100});
    // The finger moves 200 units in steps of 20 and the content follows for 180, as the first step
    // goes into starting the drag.
    EXPECT_NEAR(scroll.content->AnchoredPosition().y, 180, 0.1f);
    EventSystem::Release(0, OnScreen({0, 100}));
    test::RunSeconds(5);
    // Nobody touches the list after the release, so everything beyond 180 comes from the glide,
    // which has ended by now.
    EXPECT_GT(scroll.content->AnchoredPosition().y, 500);
    EXPECT_EQ(scroll.Velocity(), Vec2(0));

    Tap({0, -300}); // the row is there, but masked
    EXPECT_THAT(log, ElementsAre());
    Tap({0, 0});
    EXPECT_THAT(log, ElementsAre("Row"));
}

TEST_F(ControlsTest, AListReturnsIntoRange) {
    auto& scroll = NewList();
    Swipe({0, 150}, {0, -150});
    // Pulled 300 units past the start, the content resists and follows less than half the way.
    EXPECT_THAT(scroll.content->AnchoredPosition().y, testing::AllOf(testing::Lt(-50), testing::Gt(-150)));
    EventSystem::Release(0, OnScreen({0, -150}));
    test::RunSeconds(1);
    EXPECT_NEAR(scroll.content->AnchoredPosition().y, 0, 0.02f);

    for (auto movement : {ScrollRect::Movement::Elastic, ScrollRect::Movement::Clamped}) {
        scroll.movement = movement;
        scroll.content->SetSize({400, 1400});
        scroll.SetVerticalNormalizedPosition(0);
        // Normalized 0 is the bottom of the list, 1 its top.
        EXPECT_NEAR(scroll.content->AnchoredPosition().y, 1000, 0.02f);
        // Now shorter than the view, the content has nowhere to scroll and must come back to the
        // top in both modes.
        scroll.content->SetSize({400, 100});
        test::RunSeconds(1);
        EXPECT_NEAR(scroll.content->AnchoredPosition().y, 0, 0.02f);
    }
}

TEST_F(ControlsTest, TheMouseWheelScrollsTheListUnderThePointerAndStopsAtItsEnds) {
    auto& scroll = NewList();
    NewButton(root, "Elsewhere", {100, 100}, {0, 500});
    const auto turn = [](Vec2 at, float notches) {
        Input::TurnWheel(OnScreen(at), {0, notches});
        test::RunFrames();
    };
    turn({0, 0}, -1);
    // One notch is 120 units, and a negative turn goes towards the end of the list.
    EXPECT_NEAR(scroll.content->AnchoredPosition().y, 120, 0.02f);
    turn({0, 500}, -1); // not over the list
    EXPECT_NEAR(scroll.content->AnchoredPosition().y, 120, 0.02f);
    // 120 + 20 * 120 would be 2520. The wheel stops at 1000 at once, without the stretch a finger
    // gets.
    turn({0, 0}, -20);
    EXPECT_NEAR(scroll.content->AnchoredPosition().y, 1000, 0.02f);
    turn({0, 0}, 2);
    EXPECT_NEAR(scroll.content->AnchoredPosition().y, 760, 0.02f);
    turn({0, 0}, 20);
    EXPECT_NEAR(scroll.content->AnchoredPosition().y, 0, 0.02f);
}

// As a popup that is still opening grows, the button moves away from under a finger that does not move.
TEST_F(ControlsTest, AFingerThatStaysTapsWhatItPressedEvenIfThatMovedButNotWhatCameOverIt) {
    auto& moving = NewButton(root, "Moving", {100, 100});
    EventSystem::Press(0, OnScreen({0, 0}));
    moving.GetNode().SetAnchoredPosition({300, 0});
    test::RunFrames();
    EventSystem::Release(0, OnScreen({0, 0}));
    EXPECT_THAT(log, ElementsAre("Moving"));

    // A neighbour that slides under the finger with it does not take the tap, while the pressed spot is clear.
    auto& neighbour = NewButton(root, "Neighbour", {100, 100}, {-300, 0});
    // The log isn't cleared between the parts, so the second tap adds a second "Moving" and the
    // third must add nothing.
    moving.GetNode().SetAnchoredPosition({0, 0});
    EventSystem::Press(0, OnScreen({0, 0}));
    // The pressed spot travels with the button to x = 300, where nothing lies over it. That
    // decides the tap, not the neighbour now under the finger.
    moving.GetNode().SetAnchoredPosition({300, 0});
    neighbour.GetNode().SetAnchoredPosition({0, 0});
    test::RunFrames();
    EventSystem::Release(0, OnScreen({0, 0}));
    EXPECT_THAT(log, ElementsAre("Moving", "Moving"));
    neighbour.GetNode().SetActive(false);

    moving.GetNode().SetAnchoredPosition({0, 0});
    EventSystem::Press(0, OnScreen({0, 0}));
    // This time the button stays and the new cover lies over the pressed spot, so the tap is lost.
    NewButton(root, "Cover", {200, 200});
    test::RunFrames();
    EventSystem::Release(0, OnScreen({0, 0}));
    EXPECT_THAT(log, ElementsAre("Moving", "Moving"));
}

TEST_F(ControlsTest, AListReportsWhatCodeDoesEvenWhileScaledAway) {
    auto& scroll = NewList();
    scroll.GetNode().SetScale(0);
    std::vector<float> reports;
    scroll.onValueChanged.Add([reports = &reports](Vec2 position) { reports->push_back(position.y); });
    test::RunFrames(3);
    scroll.content->SetAnchoredPosition({0, 250});
    test::RunFrames(3);
    scroll.content->SetSize({400, 900});
    test::RunFrames(3);
    // One report for each change, not for each frame: 1 at the top, then 1 - 250 / 1000, then 1 -
    // 250 / 500 once the shorter content leaves only 500 to scroll.
    EXPECT_THAT(reports, ElementsAre(1, 0.75f, 0.5f));
}

TEST_F(ControlsTest, TheSurveyListsOnlyWhatAPlayerCanReach) {
    auto& covered = NewButton(root, "Covered", {100, 100});
    auto& backdrop = NewButton(root, "Backdrop", {720, 1280});
    NewButton(backdrop.GetNode(), "Close", {200, 200})
        .GetNode()
        .AddChild("Label")
        .Add<Text>("<color=#FF0000>OK</color>");
    NewButton(root, "Locked", {100, 100}, {0, 400}).SetInteractable(false);
    Box(root, "Gone", {100, 50}, {0, 900}).Add<Text>("Off the screen");

    std::vector<std::string> names;
    for (const Pressable& pressable : PressableNodes()) names.push_back(pressable.node->Name());
    EXPECT_THAT(names, ElementsAre("Backdrop", "Close"));
    EXPECT_FALSE(FindTouchPoint(covered.GetNode()));
    // The backdrop's middle is taken by Close, so the point found must lie elsewhere. Sending it
    // through the event system shows that a press there does reach the backdrop.
    EXPECT_EQ(EventSystem::PressTargetAt(*FindTouchPoint(backdrop.GetNode())), Ref(backdrop.GetNode()));
    // The label is read without its colour tags, and the text at y = 900 is left out because the
    // screen ends at 640.
    EXPECT_THAT(VisibleTexts(), ElementsAre(testing::Field(&VisibleText::text, "OK")));
}

// A place listed for a control on its way in is stale by the time a touch comes; a tap on it where it is drawn
// still counts.
TEST_F(ControlsTest, TheSurveyListsAControlOnceItHasSlidOrFadedInWhileATapTakesItWhereItIsDrawn) {
    Node& drawer = Box(root, "Drawer", {720, 300}, {0, -700});
    Node& next = NewButton(drawer, "Next", {300, 120}).GetNode();
    Node& close = NewButton(root, "Close", {100, 100}, {0, 400}).GetNode();
    close.Get<Image>()->SetAlpha(0);
    Tween::MoveAnchored(drawer, {0, -400}, 0.3f).Ease(Ease::OutCubic);
    Tween::Alpha(close.Get<Image>(), 1.f, 0.2f).Delay(1);
    // An endless pulse must not keep a control off the list, or Next would never be listed.
    Tween::Scale(next, 1.05f, 0.4f).Loops(-1, LoopType::Yoyo);
    const auto listed = [] {
        std::vector<std::string> names;
        for (const Pressable& pressable : PressableNodes()) names.push_back(pressable.node->Name());
        return names;
    };

    test::RunFrames(3);
    EXPECT_THAT(listed(), testing::IsEmpty());
    // The point found is in screen pixels, so OnScreen is undone here before Tap applies it again.
    Tap((*FindTouchPoint(next) - Screen::Size() / 2.f) / Screen::CanvasScale());
    EXPECT_THAT(log, ElementsAre("Next"));

    // The drawer's 0.3 s are over by now, but Close still waits out its delay of 1 s, transparent.
    // The next second also covers its 0.2 s fade.
    test::RunSeconds(0.4);
    EXPECT_THAT(listed(), ElementsAre("Next"));
    test::RunSeconds(1);
    EXPECT_THAT(listed(), ElementsAre("Next", "Close"));
}

TEST_F(ControlsTest, TheSurveyFindsByPathTailPrefersWhatATapReachesAndKnowsWhatHasSettled) {
    auto& hidden = NewButton(root, "Row", {300, 100}, {0, 300});
    hidden.GetNode().AddChild("Play");
    hidden.SetActive(false);
    auto& under = NewButton(root, "Row", {300, 100}, {0, 0});
    Node& coveredPlay = Panel(under.GetNode(), "Play", {100, 100});
    auto& top = NewButton(root, "Row", {300, 100}, {0, -300});
    Node& play = NewButton(top.GetNode(), "Play", {100, 100}).GetNode();
    // Large enough to hide the middle row's Play completely, so that being shown and being within
    // reach differ below.
    NewButton(root, "Cover", {120, 120});
    play.SetTag("Tutorial");
    Node& loose = root.AddChild("Loose").AddChild("Play");
    loose.SetTag("Tutorial");

    // The hidden row's Play is left out, and the others come in scene order.
    EXPECT_THAT(FindActive("Row/Play"), ElementsAre(Ref(coveredPlay), Ref(play)));
    EXPECT_THAT(FindActive("Loose/Play"), ElementsAre(Ref(loose)));
    // A chain that does not match at once may leave out what lies between.
    EXPECT_THAT(FindActive("Canvas/Play"), ElementsAre(Ref(coveredPlay), Ref(play), Ref(loose)));
    EXPECT_THAT(FindActive("Nowhere/Play"), testing::IsEmpty());
    // FindShown takes the first match even though it is covered. FindPressable and FindPreferred
    // pass over it for the one a tap can reach.
    EXPECT_EQ(FindShown("Row/Play"), Ref(coveredPlay));
    EXPECT_EQ(FindPressable("Row/Play"), Ref(play));
    EXPECT_EQ(FindPreferred("Play"), Ref(play));
    EXPECT_FALSE(FindPreferred("Missing"));
    EXPECT_THAT(FindTagged("Tutorial"), ElementsAre(Ref(play), Ref(loose)));

    EXPECT_TRUE(IsSettled(play));
    // The tween moves the row and not Play itself, but a control is unsettled while a node above
    // it moves. A paused tween doesn't count.
    const Tween move = Tween::MoveLocalX(top.GetNode(), 40, 1);
    EXPECT_FALSE(IsSettled(play));
    move.Pause();
    EXPECT_TRUE(IsSettled(play));
    move.Play();
    test::RunSeconds(1.1);
    EXPECT_TRUE(IsSettled(play));
}

} // namespace
} // namespace engine
