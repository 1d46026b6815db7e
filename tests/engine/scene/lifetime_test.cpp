/*
 * Checks what becomes of components, callbacks, copies and scenes as nodes are created, cloned,
 * switched off and destroyed. Probe appends the hooks it receives to the shared events list, and
 * Counter counts how often its callback ran; the tests change the tree, run frames and compare the
 * results. The events list outlives a single check, so TakeEvents has to empty it wherever a later
 * comparison should see only new entries.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace engine {
namespace {

using test::RunFrames;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> events;

std::vector<std::string> TakeEvents() {
    return std::exchange(events, {});
}

// Records its hooks as "<node> <hook>", and runs `action` inside the one named by `actIn`.
struct Probe : Component {
    void Note(const std::string& hook) {
        events.push_back(Name() + " " + hook);
        // Runs last because the action may destroy this probe, after which no member may be
        // touched; the hook is already recorded by then.
        if (hook == actIn) action();
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnEndOfFrame() override { Note("end"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::string actIn;
    Action<> action;
};

TEST(Hooks, RunInOrderAndWaitForTheNodeToBeActive) {
    Node& parent = Node::Create("a");
    parent.SetActive(false);
    parent.Add<Probe>();
    parent.AddChild("b").Add<Probe>();
    RunFrames(1);
    EXPECT_THAT(TakeEvents(), IsEmpty());

    parent.SetActive(true);
    // Both nodes are created before either is enabled, parent first, so one's OnEnable can count
    // on the other's OnCreate having run.
    EXPECT_THAT(TakeEvents(), ElementsAre("a create", "b create", "a enable", "b enable"));
    RunFrames(1);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("a start", "b start", "a frame", "b frame", "a late", "b late", "a end", "b end"));

    parent.Get<Probe>()->SetEnabled(false);
    parent.Destroy();
    EXPECT_TRUE(parent.IsAlive());
    RunFrames(1);
    // Disabling a takes effect at once, while Destroy waits, so b still gets its frame and late
    // hooks. The nodes go before the end-of-frame hooks: there is no "b end", and a, disabled
    // already, gets only its destroy.
    EXPECT_THAT(TakeEvents(), ElementsAre("a disable", "b frame", "b late", "b disable", "a destroy", "b destroy"));
}

TEST(Hooks, ANodeMayDestroyItsParentInsideAnyHook) {
    RunFrames(1);
    for (const std::string hook : {"create", "enable", "start", "frame", "late", "end", "disable", "destroy"}) {
        SCOPED_TRACE(hook);
        const size_t nodesBefore = Node::LiveCount();
        // Starts inactive so that no hook runs before the probe has its action. Activation then
        // sets off create and enable, and the frame sets off start, frame, late and end.
        const Ref parent = BuildNode("parent", {}, [](Node& root) { root.SetActive(false); });
        const Ref probe = parent->AddChild("child").Add<Probe>();
        parent->AddChild("sibling").Add<Probe>();
        probe->actIn = hook;
        probe->action = Bind(parent, &Node::DestroyNow);

        parent->SetActive(true);
        RunFrames(1);
        // With disable and destroy the child is still alive here. Destroying it sets off the hook,
        // which destroys the parent in the middle of the child's own destruction; the count of one
        // below shows that OnDestroy still runs once.
        if (probe) probe->GetNode().DestroyNow();
        RunFrames(1);

        EXPECT_FALSE(parent);
        EXPECT_FALSE(probe);
        EXPECT_EQ(std::ranges::count(TakeEvents(), "child destroy"), 1);
        EXPECT_EQ(Node::LiveCount(), nodesBefore);
    }
}

TEST(Hooks, AnEmptyReferenceIsLoggedAndTheFrameGoesOn) {
    auto& broken = Node::Create("broken").Add<Probe>();
    broken.actIn = "frame";
    // The reference is empty from the start, so using it raises an error inside OnFrame. It is
    // logged under the component's and node's names, and the next node still gets its frame.
    broken.action = [gone = Ref<Node>()] { gone->SetActive(true); };
    Node::Create("next").Add<Probe>();

    const test::ExpectedError error("Probe on broken: used an empty reference");
    RunFrames(1);
    EXPECT_THAT(events, testing::Contains("next frame"));
}

struct Counter : Component {
    void Bump() { ++count; }
    int count = 0;
    Ref<Node> inner, outer;
    Event<> raised;
};

TEST(Callback, IsSkippedOnceItsOwnerDiesAndCanBeRemoved) {
    auto& first = Node::Create("first").Add<Counter>();
    auto& second = Node::Create("second").Add<Counter>();
    Event<> event;
    event.Add(Bind(first, &Counter::Bump));
    // Adding the same object and method again changes nothing: one raise gives a count of 1, not
    // 2.
    event.Add(Bind(first, &Counter::Bump));
    event.Add(Bind(second, &Counter::Bump));
    event();
    EXPECT_EQ(first.count, 1);

    // A newly made binding removes the earlier one, so bindings are matched by object and method,
    // not by identity.
    event.Remove(Bind(first, &Counter::Bump));
    second.GetNode().DestroyNow();
    RunFrames(1);
    event();
    EXPECT_EQ(first.count, 1);
    EXPECT_TRUE(event.IsEmpty());
}

TEST(Callback, ListenersMayChangeTheEventWhileItIsRaised) {
    Event<> event;
    std::string calls;
    const Action<> second = [&] { calls += "b"; };
    event.Add([&] {
        calls += "a";
        // Drops the listener that is running and the one still to come, so b is not called. The
        // running one goes on using its captures, so it has to stay alive until it returns. The 20
        // added next wait for the second raise.
        event.Clear();
        for (int i = 0; i < 20; ++i) event.Add([&] { calls += "c"; });
    });
    event.Add(second);
    event();
    EXPECT_EQ(calls, "a");
    event();
    EXPECT_EQ(calls, "a" + std::string(20, 'c'));
}

TEST(Clone, RemapsInnerReferencesAndCallbacksAndKeepsOuterOnes) {
    Node& outside = Node::Create("outside");
    auto& original = Node::Create("root").Add<Counter>();
    auto& child = original.GetNode().AddChild("child").Add<Counter>();
    original.count = 7;
    original.inner = child.GetNode();
    original.outer = outside;
    child.raised.Add(Bind(original, &Counter::Bump));
    // The Ref captured in the lambda has to be remapped too, or the copy's event would bump the
    // original child.
    child.raised.Add([target = Ref(child)] { target->Bump(); });

    Counter& copy = CloneOf(original);
    const auto copiedChild = copy.inner->Get<Counter>();
    copiedChild->raised();

    EXPECT_EQ(copy.inner, copy.GetNode().Find("child"));
    EXPECT_EQ(copy.outer, Ref(outside));
    // The copy takes over the count of 7 and its child's event adds 1, giving 8; the copied child
    // goes from 0 to 1.
    EXPECT_EQ(std::tuple(copy.count, copiedChild->count), std::tuple(8, 1));
    EXPECT_EQ(std::tuple(original.count, child.count), std::tuple(7, 0));
}

TEST(Clone, CannotStopWhatTheOriginalIsRunning) {
    struct Busy : Component {
        Routine Idle() { co_await Wait::Seconds(1); }
        void OnEnable() override {
            // A copy must come with empty handles. If it shared the original's, these guards would
            // keep it from starting its own, and OnDisable would stop the original's task and
            // tween.
            if (!task) task = StartTask(Idle());
            if (!tween) tween = Tween::Scale(this, 2, 1);
        }
        void OnDisable() override {
            task.Stop();
            tween.Kill();
        }
        Task task;
        Tween tween;
    };
    const auto& original = Node::Create("busy").Add<Busy>();
    Busy& copy = CloneOf(original);
    RunFrames(1);
    EXPECT_GT(copy.GetNode().Scale().x, 1);

    copy.SetActive(false);
    EXPECT_TRUE(original.task);
    EXPECT_TRUE(original.tween);
}

// A button whose owner adds its own listener when it is created, beside one that its layout gave it.
struct SelfWired : Counter {
    void OnCreate() override {
        raised.Add(Bind(this, [](SelfWired& self) { self.count += 10; }));
    }
};

TEST(Clone, ListenersAddedInOnCreateAreNotDoubled) {
    auto& original = Node::Create("button").Add<SelfWired>();
    original.raised.Add(Bind(original, &Counter::Bump));
    auto& copy = CloneOf(original);
    copy.raised();
    // The copied Bump gives 1 and the listener from the copy's own OnCreate gives 10. Copying the
    // original's OnCreate listener as well would make it 21.
    EXPECT_EQ(copy.count, 11);
    original.raised();
    EXPECT_EQ(original.count, 11);
}

// A list's cell: reused for record after record, with a button that acts on the record it shows.
struct Cell : Component {
    bool HoldsRecord() const override { return true; }
    void Choose() { chosen.push_back(record); }
    int record = 0;
    // Shared by all cells, so a choice made through a hidden copy is recorded too.
    static inline std::vector<int> chosen;
};

TEST(Clone, ACopyTakenOutOfACellKeepsActingOnItsRecord) {
    Cell::chosen.clear();
    auto& cell = Node::Create("Row").Add<Cell>();
    auto& button = cell.GetNode().AddChild("Play").Add<Counter>();
    button.raised.Add(Bind(cell, &Cell::Choose));
    cell.record = 3;

    Node& elsewhere = Node::Create("Highlight");
    // Cloned outside the cell, the button gets a hidden copy of the cell that keeps record 3. The
    // one cloned inside goes on using the live cell and follows it to 8.
    auto& copy = *button.GetNode().Clone(elsewhere).Get<Counter>();
    auto& inside = *button.GetNode().Clone(cell.GetNode()).Get<Counter>();
    cell.record = 8; // the list scrolled and reused the cell
    copy.raised();
    inside.raised();
    button.raised();
    EXPECT_THAT(Cell::chosen, ElementsAre(3, 8, 8));

    EXPECT_EQ(copy.GetNode().Parent(), Ref(elsewhere));
    EXPECT_FALSE(copy.GetNode().FindDescendant("Row", Search::Active)); // the record's own copy stays hidden
    copy.GetNode().DestroyNow();
    RunFrames(1);
    EXPECT_EQ(elsewhere.ChildCount(), 0);
}

TEST(CallProbe, NotesWhatWouldBeCalledAndRunsNothing) {
    auto& counter = Node::Create("counter").Add<Counter>();
    counter.raised.Add(Bind(counter, &Counter::Bump));
    {
        // While the probe is in scope, a raise lists its listeners instead of calling them;
        // leaving the block brings normal calls back.
        const CallProbe probe;
        counter.raised();
        ASSERT_EQ(probe.Calls().size(), 1u);
        EXPECT_EQ(probe.Calls()[0].owner, counter.GetHandle());
    }
    EXPECT_EQ(counter.count, 0);
    counter.raised();
    EXPECT_EQ(counter.count, 1);
}

TEST(Node, WhatIsAddedAfterItsDestructionGoesWithIt) {
    RunFrames(1);
    const size_t nodesBefore = Node::LiveCount();
    Node& node = Node::Create("gone");
    node.DestroyNow();
    // The destroyed node can still be used until the frame has run, so a child can be added late.
    // That child must not be found by name, gets no hooks and is gone after the frame.
    const Ref child = node.AddChild("late");
    child->Add<Probe>();
    EXPECT_FALSE(Scenes::FindByName("late"));

    RunFrames(1);
    EXPECT_FALSE(child);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(Node::LiveCount(), nodesBefore);
}

TEST(Node, ReparentingKeepsTheWorldOrTheLocalPlacement) {
    Node& from = Node::Create("from");
    from.SetPosition({10, 0});
    Node& to = Node::Create("to");
    to.SetScale(2);
    to.SetRotation(90);
    to.SetSizeDelta({100, 50});
    Node& node = from.AddChild("node");
    // Stretched anchors tie the size to the parent's, so moving to a scaled, rotated parent of
    // another size has to work out both position and size anew.
    node.SetAnchors({0, 0}, {1, 1});
    node.SetSizeDelta({8, 4});
    node.SetLocalPosition({1, 2});

    node.SetParent(to);
    EXPECT_NEAR(glm::distance(node.Position(), Vec3(11, 2, 0)), 0, 1e-4);
    EXPECT_NEAR(glm::distance(node.WorldRect().Size(), Vec2(8, 4)), 0, 1e-4);

    const Vec2 anchored = node.AnchoredPosition();
    node.SetParent(from, Keep::Local);
    // Keeping the local placement carries the value over as it is, so this comparison can be
    // exact.
    EXPECT_EQ(node.AnchoredPosition(), anchored);
}

TEST(Scenes, AHeldLoadWaitsAndTheOldSceneGoesBeforeTheNewOneWakes) {
    const TemplateRegistration old{"Test/Scenes/Old.scene", [](Node& root) { root.Add<Probe>(); }};
    const TemplateRegistration next{"Test/Scenes/New.scene", [](Node& root) { root.Add<Probe>(); }};
    Scenes::LoadNow("Old");
    const Ref kept = Node::Create("kept");
    kept->KeepAcrossScenes();
    Scenes::Unloaded().Add([](const std::string& name) { events.push_back("unloaded " + name); });
    Scenes::ActiveChanged().Add([](const std::string& a, const std::string& b) { events.push_back(a + " to " + b); });
    Scenes::Loaded().Add([](const std::string& name, LoadSceneMode) { events.push_back("loaded " + name); });

    const auto load = Scenes::Load("Test/Scenes/New.scene", LoadSceneMode::Single, Scenes::Activation::Held);
    RunFrames(3);
    // A held load stops at 0.9 and leaves the old scene active until AllowActivation.
    EXPECT_EQ(load.Progress(), 0.9f);
    EXPECT_EQ(Scenes::ActiveName(), "Old");

    TakeEvents();
    load.AllowActivation(true);
    RunFrames(1);
    // One frame does the whole switch: the old scene is destroyed and reported unloaded before the
    // new one gets its create, and the new scene's first start and frame follow the loaded event.
    EXPECT_THAT(events, ElementsAre("Old disable", "Old destroy", "unloaded Old", "New create", "New enable",
                                    "Old to New", "loaded New", "New start", "New frame", "New late", "New end"));
    EXPECT_TRUE(load.IsDone());
    EXPECT_TRUE(kept);
}

// What a scene holds, as a picture would be.
struct Holder : Component {
    // The component is the only owner, so a weak pointer to this expires when the component is
    // freed.
    std::shared_ptr<int> held = std::make_shared<int>();
};

// A switch between frames frees the closing scene before the next one loads what it shows, so that the two are never
// held at once; one asked from within the closing scene's own hook leaves it until the frame's end.
TEST(Scenes, TheClosedSceneIsFreedBeforeTheNextIsBuiltUnlessItsOwnHookAsked) {
    static std::weak_ptr<int> oldHolding;
    static bool freedFirst = false, fromHook = true;
    const TemplateRegistration old{"Test/Scenes/Old.scene", [](Node& root) {
                                       oldHolding = root.Add<Holder>().held;
                                       auto& probe = root.Add<Probe>();
                                       probe.actIn = "frame";
                                       probe.action = [] {
                                           if (fromHook) Scenes::LoadNow("New");
                                       };
                                   }};
    // Notes, at the moment the new scene is built, whether the old one's holding is gone.
    const TemplateRegistration next{"Test/Scenes/New.scene", [](Node&) { freedFirst = oldHolding.expired(); }};

    Scenes::LoadNow("Old");
    // Old's OnFrame calls LoadNow here, so New is built while that hook is still running and the
    // holding has to last until the hook is done.
    RunFrames(1);
    EXPECT_FALSE(freedFirst);
    EXPECT_TRUE(oldHolding.expired());

    fromHook = false;
    // Loads Old again with a fresh holding. Its hook now asks for nothing, and the switch is left
    // to the next frame.
    Scenes::LoadNow("Old");
    Scenes::Load("Test/Scenes/New.scene", LoadSceneMode::Single, Scenes::Activation::NextFrame);
    RunFrames(1);
    EXPECT_TRUE(freedFirst);
    TakeEvents();
}

} // namespace
} // namespace engine
