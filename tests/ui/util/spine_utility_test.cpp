/*
 * Plays the animations of a real skeleton through SpineUtility and checks what is on the track,
 * how often callbacks come and what happens to the next animation in the queue. The waits are
 * chosen against the two animation lengths, so a change to the skeleton's data changes the
 * expected counts.
 */
#include "ui/util/spine_utility.h"

#include <gtest/gtest.h>

#include "support/frames.h"
#include "support/log_capture.h"

namespace KVRT {
namespace {

// "Intro" lasts 1.2 s and fires one event; "Idle" lasts 2.4 s.
class SpineUtilityTest : public testing::Test {
protected:
    std::string Playing(int track = 0) {
        // Current gives null once the track is free, so the entry is tested before its name is
        // read.
        const TrackEntry* entry = halo.State().Current(track);
        return entry ? entry->GetAnimation().name : "";
    }

    SkeletonGraphic& halo = Node::Create("Halo").Add<SkeletonGraphic>("Common/Celebration");
    int completions = 0, events = 0;
    const Action<> complete = [this] { ++completions; };
    const Action<const SkeletonEvent&> onEvent = [this](const SkeletonEvent&) { ++events; };
};

TEST_F(SpineUtilityTest, ALoopCompletesOnceAndItsEventsStayWithIt) {
    // Asked for with 3, the animation is nevertheless found on track 0. In 3 s the 1.2 s loop ends
    // twice and enters its third round: one completion, but three events. The second call passes
    // no callbacks, and its rounds add nothing to the counts.
    SpineUtility::SetAnimation(halo, 3, "Intro", true, {.complete = complete, .spineEvent = onEvent});
    EXPECT_EQ(Playing(0), "Intro");
    test::RunSeconds(3);
    SpineUtility::SetAnimation(halo, 0, "Intro", true);
    test::RunSeconds(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(events, 3);
}

TEST_F(SpineUtilityTest, AQueuedAnimationWaitsForTheLoopAndThenFreesTheTrack) {
    SpineUtility::SetAnimation(halo, 0, "Idle", true);
    SpineUtility::AddAnimation(halo, 0, "Intro", false, {.complete = complete});
    // At 2.3 s the first round of "Idle" is still running. It ends at 2.4 s, so "Intro" plays at
    // 2.5 s, ends at 3.6 s and has left the track by 3.7 s.
    test::RunSeconds(2.3);
    EXPECT_EQ(Playing(), "Idle");
    test::RunSeconds(0.2);
    EXPECT_EQ(Playing(), "Intro");
    test::RunSeconds(1.2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Playing(), "");
}

TEST_F(SpineUtilityTest, WhatFollowsAQueuedAnimationIsNotFreedWithIt) {
    SpineUtility::AddAnimation(halo, 0, "Intro", false);
    SpineUtility::AddAnimation(halo, 0, "Intro", false,
                               {.complete = [&] { SpineUtility::SetAnimation(halo, 0, "Idle", false); }});
    // The two "Intro" runs end at 2.4 s, where the callback sets "Idle" on the same track. Freeing
    // the track after that callback would wipe out the new animation.
    test::RunSeconds(2.6);
    EXPECT_EQ(Playing(), "Idle");
}

TEST_F(SpineUtilityTest, RandomAnimationsGoOnWithoutTheFirstOnesEvents) {
    SpineUtility::RandomAnimation(halo, {"Intro"}, true, {.spineEvent = onEvent});
    // Five seconds hold four full rounds of 1.2 s, yet only the first animation reports its event.
    test::RunSeconds(5);
    EXPECT_FALSE(halo.State().Current()->IsComplete());
    EXPECT_EQ(events, 1);
}

TEST_F(SpineUtilityTest, WhatIsMissingChangesNothing) {
    halo.SetTimeScale(2);
    // The time scale counts: 2.4 s at double speed takes 1.2 s. An unknown name gives 0.
    EXPECT_FLOAT_EQ(SpineUtility::GetAnimationTime(halo, "Idle"), 1.2f);
    EXPECT_EQ(SpineUtility::GetAnimationTime(halo, "Dance"), 0);
    SpineUtility::SetAnimation(nullptr, 0, "Idle", true);
    SpineUtility::SetAnimation(halo, 0, "Idle", true);

    // Declared before the call, since the unknown name is expected to log an error that mentions
    // it. The running "Idle" must go on, and the completion must not be called.
    const test::ExpectedError expected("Dance");
    SpineUtility::SetAnimation(halo, 0, "Dance", false, {.complete = complete});
    test::RunSeconds(1);
    EXPECT_EQ(Playing(), "Idle");
    EXPECT_EQ(completions, 0);
}

} // namespace
} // namespace KVRT
