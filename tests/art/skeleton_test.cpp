/*
 * Tests skeleton animation from source text to drawn mesh. One small source is compiled and placed
 * where the figure loads it; the tests then play its animations, move time on and compare the mesh
 * with the keys in the source. Callbacks set by Watch write into a shared log, which shows the
 * order of starts, events and ends. State().Advance moves the tracks by an exact time, while
 * RunSeconds and RunFrames go through the engine's frames, with its time scale and the node's
 * state.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/assets/atlas.h"
#include "engine/base/time.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "skeleton/compiler.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace engine {
namespace {

using test::RunFrames;
using test::RunSeconds;
using testing::ElementsAre;

constexpr float kNear = 0.3f;

// Keys are written as time:value. Right and Up both move the box 100 points a second, so its place
// tells the time: 25 means a quarter of a second. Left has no length at all.
constexpr const char* kSource = R"({
    "atlas": "Sparks", "skins": ["Small", "Large"],
    "parts": {
        "Size": {"parts": {"box": {"picture": {"Large": "dot", "*": "square"}}}},
        "spark": {"picture": "square", "count": 4, "hidden": true, "additive": true}
    },
    "animations": {
        "Right": {"box": "x 0:0 1:100 ease=Linear", "events": "First; Middle at=0.5 value=7; Last at=1"},
        "Up": {"box": "y 0:0 0.5:50 ease=Linear"},
        "Left": {"box": "x -100"},
        "Risen": {"after": "Up", "length": 1, "box": "bob 10"},
        "Leap": {"box": "x 0:0 0.5:100:Step 1:100"},
        "Burst": {"spark": "burst 100 for=1 ease=Linear"}
    }
})";

std::string Compile(std::string_view source) {
    return skeleton::Compile(source, [](const std::string& picture) { return picture != "Sparks/gone"; });
}

class Skeletons : public testing::Test {
protected:
    Skeletons() {
        // The data has to be in place before the figure below asks for it by name.
        Assets::Override("AssetBundle/Dynamic/Spines/Test_SkeletonData.asset", Compile(kSource));
        figure = Node::Create("Figure").Add<SkeletonGraphic>("Test");
    }

    AnimationState& State() { return figure->State(); }
    Vec2 Centre() { return figure->MeshBounds().Center(); }

    // Logs the entry's callbacks under its animation's name. They hold a pointer to heard, so they
    // must not run after the fixture is gone. A test that sets onEvent afterwards replaces the
    // logging of events.
    TrackEntry& Watch(TrackEntry& entry) {
        const std::string name = entry.GetAnimation().name;
        entry.onStart = [log = &heard, name] { log->push_back("start " + name); };
        entry.onComplete = [log = &heard, name] { log->push_back("end " + name); };
        entry.onEvent = [log = &heard](const SkeletonEvent& event) {
            log->push_back(fmt::format("{} {}", event.name, event.value));
        };
        return entry;
    }

    Ref<SkeletonGraphic> figure;
    std::vector<std::string> heard;
};

TEST_F(Skeletons, AQueuedAnimationFollowsTheCurrentLoopAndNoEventIsSkipped) {
    Watch(State().SetAnimation(0, "Right", true));
    State().Advance(1.25f);
    Watch(State().AddAnimation(0, "Up", false));
    State().Advance(1);
    // Right's second loop has 0.75 left after 1.25 seconds. Of the one second that follows, 0.25
    // remains for Up, which puts y at 25 and leaves x at rest.
    EXPECT_NEAR(Centre().y, 25, kNear) << "the time left over goes to the next animation";
    EXPECT_NEAR(Centre().x, 0, kNear);
    State().Advance(5);
    State().Advance(5);
    EXPECT_THAT(heard, ElementsAre("start Right", "First 0", "Middle 7", "Last 0", "end Right", "First 0", "Middle 7",
                                   "Last 0", "end Right", "start Up", "end Up"));
}

TEST_F(Skeletons, AReplacedEntryNeverCompletes) {
    const std::function<void(SkeletonGraphic&)> interruptions[] = {
        [](auto& self) { self.State().SetAnimation(0, "Up", false); },
        [](auto& self) { self.State().ClearTracks(); },
        [](auto& self) { self.Reset(); },
        [](auto& self) { self.SetData(nullptr); },
    };
    for (const auto& interrupt : interruptions) {
        // Right's First event, due at time 0, sets off the interruption during Advance. Left is
        // queued by then and must be dropped as well, as no start of it is heard.
        Watch(State().SetAnimation(0, "Right", false)).onEvent = Bind(figure, interrupt);
        Watch(State().AddAnimation(0, "Left", false));
        State().Advance(3);
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("start Right"));
    }
}

TEST_F(Skeletons, AFinishedEntryPlaysAgainFromAnEarlierTrackTime) {
    Watch(State().SetAnimation(0, "Up", false));
    RunSeconds(1);
    // The finished entry is still current, so it can be wound back. The log then shows a second
    // end but no second start.
    State().Current()->SetTrackTime(0);
    EXPECT_NEAR(Centre().y, 0, kNear);
    RunSeconds(1);
    EXPECT_NEAR(Centre().y, 50, kNear);
    EXPECT_THAT(heard, ElementsAre("start Up", "end Up", "end Up"));
}

TEST_F(Skeletons, AnEventMayTakeTheDataOrTheNodeAway) {
    const std::function<void(SkeletonGraphic&)> endings[] = {
        [](SkeletonGraphic& self) { self.SetData(nullptr); },
        [](SkeletonGraphic& self) { self.Reset(); },
        [](SkeletonGraphic& self) { self.GetNode().DestroyNow(); },
    };
    for (const auto& ending : endings) {
        SCOPED_TRACE(&ending - endings);
        figure = Node::Create("Doomed").Add<SkeletonGraphic>("Test");
        // At a hundredfold speed a frame of 0.01 seconds covers the whole of Right, so its later
        // events are already due when First takes the data or node away.
        figure->SetTimeScale(100);
        Watch(State().SetAnimation(0, "Right", false)).onEvent = Bind(figure, ending);
        Watch(State().SetAnimation(101, "Up", false));
        RunFrames(2);
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("start Right"));
    }
}

TEST_F(Skeletons, NoWaitHangsOnAMissingOrInstantAnimation) {
    const test::ExpectedError error("No animation \"Gone\"");
    Watch(State().SetAnimation(0, "Gone", true));
    // Left has no length, so although it loops it ends once and not on each of the three frames.
    Watch(State().SetAnimation(1, "Left", true));
    RunFrames(3);
    EXPECT_THAT(heard, ElementsAre("start ", "end ", "start Left", "end Left"));
}

TEST_F(Skeletons, TracksLayerAndMix) {
    State().SetAnimation(0, "Right", true);
    State().SetAnimation(1, "Up", false).reverse = true;
    State().SetEmptyAnimation(101);
    State().Advance(0.1f);
    // Up runs backwards from 0.5, so after 0.1 it stands at 0.4, which is y 40. The empty
    // animation on track 101 covers nothing.
    EXPECT_NEAR(Centre().y, 40, kNear);

    State().SetAnimation(101, "Left", false).mixDuration = 1;
    State().Advance(0.5f);
    // Right has reached 60 after 0.6 seconds and Left is half mixed in, which gives -20.
    EXPECT_NEAR(Centre().x, (60 - 100) / 2, kNear);
    State().Advance(0.6f);
    EXPECT_NEAR(Centre().x, -100, kNear);

    State().SetEmptyAnimation(101);
    // On a loop of one second 1000.75 is 0.75, so x is 75 once the empty track lets Right show
    // through.
    State().Current(0)->SetTrackTime(1000.75);
    EXPECT_NEAR(Centre().x, 75, kNear);
}

TEST_F(Skeletons, AClearedTrackHoldsItsPoseUntilTheSetupPoseIsAskedFor) {
    State().SetAnimation(0, "Up", false).onComplete = Bind(figure, [](auto& self) { self.State().ClearTrack(0); });
    RunSeconds(1);
    EXPECT_EQ(State().Current(), nullptr);
    EXPECT_NEAR(Centre().y, 50, kNear);
    figure->SetToSetupPose();
    EXPECT_EQ(Centre().y, 0);
}

TEST_F(Skeletons, TimeFollowsTheNodeAndBothScales) {
    figure->SetActive(false);
    State().SetAnimation(0, "Right", false);
    RunSeconds(1);
    figure->SetActive(true);
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(Centre().x, 0);

    figure->SetUnscaledTime(true);
    figure->SetTimeScale(2);
    RunSeconds(0.25);
    // 0.25 seconds at double speed is 0.5 of Right. The two seconds before, one inactive and one
    // at scale 0, add nothing.
    EXPECT_NEAR(Centre().x, 50, kNear);
}

// Its loops wait while the frames come at the idle rate and go on from where they waited; what plays once plays to its
// end first, and the loop queued behind it then waits.
TEST_F(Skeletons, OneStillWhenIdleHoldsItsLoopsAtTheIdleRateButPlaysAOneOffToItsEnd) {
    figure->SetStillWhenIdle(true);
    State().SetAnimation(0, "Up", false);
    State().AddAnimation(0, "Risen", true);
    Time::SetIdle(true);
    RunSeconds(0.75);
    ASSERT_EQ(State().Current()->GetAnimation().name, "Risen");
    const double waited = State().Current()->TrackTime();
    // Up takes 0.5 of the 0.75 seconds, so Risen could have had 0.25 at most; being a loop, it is
    // held before that.
    EXPECT_LT(waited, 0.25);
    RunSeconds(1);
    EXPECT_EQ(State().Current()->TrackTime(), waited);
    Time::SetIdle(false);
    RunSeconds(0.5);
    EXPECT_NEAR(State().Current()->TrackTime(), waited + 0.5, 0.05);
}

TEST_F(Skeletons, ACloneGoesOnByItself) {
    figure->SetSkin("Large");
    // The clone's copy of this callback has to act on the clone: its alpha falls to 0.5 while the
    // figure, stopped by Reset before the end, stays at 1.
    State().SetAnimation(0, "Right", false).onComplete = Bind(figure, &SkeletonGraphic::SetAlpha, 0.5f);
    RunSeconds(0.5);
    SkeletonGraphic& clone = CloneOf(*figure);
    figure->Reset();
    RunSeconds(0.5);
    EXPECT_NEAR(clone.MeshBounds().Center().x, 100, kNear);
    EXPECT_EQ(clone.Skin(), "Large");
    EXPECT_EQ(clone.Alpha(), 0.5f);
    EXPECT_EQ(figure->Alpha(), 1);
}

TEST_F(Skeletons, SkinsAndSharedSetupDecideThePicture) {
    auto& world = Node::Create("World").Add<SkeletonRenderer>("Test");
    EXPECT_EQ(figure->MeshBounds().width, 8);
    EXPECT_TRUE(figure->SetSkin("Large"));
    EXPECT_FALSE(figure->SetSkin("Gone"));
    figure->Reset();
    // Neither the unknown skin nor Reset changes the chosen one, and Large uses the dot, 32 points
    // wide, where Small uses the square of 8.
    EXPECT_EQ(figure->MeshBounds().width, 32);

    EXPECT_FLOAT_EQ(world.MeshBounds().width, 0.08f);
    // Both objects share the data, so a change made through one widens the other. In the world a
    // hundred points make one unit: 8 points are 0.08.
    figure->Data()->SetSetupScale("Size", {2, 1});
    EXPECT_FLOAT_EQ(world.MeshBounds().width, 0.16f);
}

// Labels ask where an object shows at rest at a hundred points a frame: its pose is placed once, and again only once
// its skin or setup changes.
TEST_F(Skeletons, WhereItShowsAtRestIsPlacedOnceForEachSkinAndSetup) {
    const auto before = Skeleton::RestPosesPlaced();
    for (int ask = 0; ask < 100; ++ask) {
        EXPECT_EQ(figure->SolidBoundsAtRest().width, 8);
        EXPECT_TRUE(figure->ShowsAtRest(figure->SolidBoundsAtRest().Center()));
        EXPECT_FALSE(figure->ShowsAtRest(figure->SolidBoundsAtRest().Max() + Vec2{1, 1}));
    }
    EXPECT_EQ(Skeleton::RestPosesPlaced() - before, 1);

    figure->SetSkin("Large");
    EXPECT_EQ(figure->SolidBoundsAtRest().width, 32);
    figure->Data()->SetSetupScale("Size", {2, 1});
    EXPECT_EQ(figure->SolidBoundsAtRest().width, 64);
    EXPECT_TRUE(figure->ShowsAtRest(figure->SolidBoundsAtRest().Center()));
    // One placement for the first skin, one for Large and one for the new scale; the asks in
    // between reuse them.
    EXPECT_EQ(Skeleton::RestPosesPlaced() - before, 3);
    figure->SetData({});
    EXPECT_TRUE(figure->SolidBoundsAtRest().IsEmpty());
}

TEST_F(Skeletons, MotionsAreBakedAsWritten) {
    State().SetAnimation(0, "Risen", true).SetTrackTime(0.25);
    // Risen goes on from where Up ends, at 50, and a quarter of the way through its one-second bob
    // adds the full 10.
    EXPECT_NEAR(Centre().y, 60, kNear);

    for (double time = 0.49; time < 0.51; time += 0.001) {
        State().SetAnimation(0, "Leap", false).SetTrackTime(time);
        EXPECT_THAT(Centre().x, testing::AnyOf(0, 100)) << "a jump is never seen half-way";
    }

    State().SetAnimation(0, "Burst", false).SetTrackTime(0.5);
    // Halfway through, the sparks are 50 out on either side, and a spark is 8 wide: 2 * 50 + 8 =
    // 108.
    EXPECT_NEAR(figure->MeshBounds().width, 108, kNear);
    EXPECT_NEAR(figure->MeshBounds().height, 108, kNear);
    std::vector<BlendMode> blends;
    figure->GetMesh().ForEachSection([&](Paint paint, auto) { blends.push_back(paint.blend); });
    EXPECT_THAT(blends, ElementsAre(BlendMode::Normal, BlendMode::Additive));
}

TEST(SkeletonSource, AFaultIsNamedWithItsPlace) {
    // Doubled braces are how fmt writes a single one. Both sources declare one part, a, and no
    // skins, so other names are faults.
    const auto part = [](const char* text) { return fmt::format(R"({{"parts": {{"a": {}}}}})", text); };
    const auto animation = [](const char* text) {
        return fmt::format(R"({{"parts": {{"a": {{}}}}, "animations": {{"Idle": {{{}}}}}}})", text);
    };
    const std::pair<std::string, const char*> cases[] = {
        {part(R"("Sparks/gone")"), "part a: there is no picture \"Sparks/gone\""},
        {part(R"({"picture": {"Gold": "Sparks/dot"}})"), "no skin \"Gold\""},
        {part(R"({"postion": 1})"), "no key \"postion\""},
        {part(R"({"parts": {"a": {}}})"), "\"a\" is taken"},
        {animation(R"("b": "bob")"), "animation Idle: b: there is no part"},
        {animation(R"("a": "boing")"), "boing: there is no such motion"},
        {animation(R"("a": "bob hight=3")"), "no option \"hight\""},
        {animation(R"("a": "bob 3px")"), "\"3px\" is not a number"},
        {animation(R"("a": "x 1:0 0:5")"), "out of order"},
        {animation(R"("a": "bob", "a": "sway")"), "given twice"},
        {animation(R"("length": 1, "events": "Late at=2")"), "\"Late\" lies outside"},
        {animation(R"("after": "Open")"), "no animation \"Open\""},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { Compile(entry.first); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(entry.second)));
    }
}

} // namespace
} // namespace engine
