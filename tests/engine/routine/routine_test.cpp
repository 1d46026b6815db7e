/*
 * Checks how routines start, wait, nest, fail and end with the object they belong to. Host's
 * routines add marks to the shared trace string, so the order of marks is the order in which the
 * routines ran. The tests start tasks, run some frames and compare the whole trace, which
 * therefore has to be empty when a test begins.
 */
#include <gtest/gtest.h>

#include "engine/base/time.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/node.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace engine {
namespace {

using test::RunFrames;

std::string trace;

struct Host : Component {
    Routine Repeat(char mark) {
        for (;;) {
            trace += mark;
            co_await Wait::Frame();
        }
    }
    Routine After(Wait wait, char mark) {
        co_await wait;
        trace += mark;
    }
    Routine Around(Routine inner) {
        trace += '(';
        co_await std::move(inner);
        trace += ')';
    }
    Routine Follow(Task other) {
        co_await other;
        trace += 'f';
    }
    Routine Act(Action<> action) {
        const std::string local(100, 'x');
        // The wait comes first so that the caller has stored the returned task before the action
        // runs; one of the endings stops it through host.task.
        co_await Wait::Frame();
        action();
        // Reading a local after the action shows that the routine's own state outlives its ending
        // until the next wait.
        trace += local.back();
        co_await Wait::Frame();
        trace += '!';
    }

    Task task;
};

Host& NewHost() {
    return Node::Create("host").Add<Host>();
}

TEST(Routine, StepsAtOnceAndResumesInStartOrder) {
    Host& host = NewHost();
    host.StartTask(host.Repeat('a'));
    host.StartTask(host.After(Wait::EndOfFrame(), 'e'));
    host.StartTask(host.Follow(host.StartTask(host.Around(host.After(Wait::Frame(), 'b')))));
    EXPECT_EQ(trace, "a(");
    RunFrames(2);
    // Frame one gives a, then b ends the inner routine, which lets ) and f follow in the same
    // frame, and e comes at its end; frame two adds the last a.
    EXPECT_EQ(trace, "a(ab)fea");
}

TEST(Routine, ScaledWaitsStandStillWithTheTimeScale) {
    Host& host = NewHost();
    host.StartTask(host.After(Wait::Seconds(0.1f), 's'));
    host.StartTask(host.After(Wait::PhysicsStep(), 'p'));
    host.StartTask(host.After(Wait::RealSeconds(0.1f), 'r'));
    Time::SetScale(0);
    RunFrames(30);
    EXPECT_EQ(trace, "r");
    Time::SetScale(1);
    // 0.1 s of scaled time is six frames of 1/60 s, so after five only the physics step is
    // through.
    RunFrames(5);
    EXPECT_EQ(trace, "rp");
    RunFrames(1);
    EXPECT_EQ(trace, "rps");
}

TEST(Routine, EndedFromInsideItRunsOnlyToItsNextWait) {
    const std::function<void(Host&)> endings[] = {
        [](Host& host) { host.task.Stop(); },
        [](Host& host) { host.StopAllTasks(); },
        [](Host& host) { host.SetActive(false); },
        [](Host& host) { host.DestroyComponentNow(); },
        [](Host& host) { host.GetNode().DestroyNow(); },
    };
    for (const auto& ending : endings) {
        trace.clear();
        Host& host = NewHost();
        host.task = host.StartTask(host.Act(Bind(host, ending)));
        RunFrames(3);
        EXPECT_EQ(trace, "x");
        EXPECT_EQ(Scheduler::LiveCount(), 0u);
    }
}

TEST(Routine, AnErrorEndsOnlyThatOne) {
    Host& host = NewHost();
    host.StartTask(host.Around(host.Act([] { throw std::runtime_error("boom"); })));
    host.StartTask(host.Repeat('a'));
    const test::ExpectedError error("Host on host: boom");
    RunFrames(2);
    // One a comes at the start and one in each of the two frames. There is no ) because the error
    // also ends the routine that awaited the failing one.
    EXPECT_EQ(trace, "(aaa");
}

TEST(Routine, AMethodRunElsewhereEndsWithItsOwnObject) {
    Host& runner = NewHost();
    Host& owner = NewHost();
    runner.StartTask(runner.Around(owner.Repeat('a')));
    owner.GetNode().DestroyNow();
    RunFrames(3);
    EXPECT_EQ(trace, "(a)");
}

TEST(Routine, AMethodWhoseObjectDiedBeforeItsTurnIsPassedOver) {
    Host& runner = NewHost();
    Host& owner = NewHost();
    // Calling the method runs none of its body yet, so neither mark is written before the owner
    // dies.
    Routine first = owner.Repeat('a'), second = owner.Repeat('b');
    owner.GetNode().DestroyNow();
    RunFrames(1);
    runner.StartTask(runner.Around(std::move(first)));
    EXPECT_FALSE(runner.StartTask(std::move(second)));
    EXPECT_EQ(trace, "()");
}

} // namespace
} // namespace engine
