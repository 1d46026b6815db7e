/*
 * Runs routines as tasks, each a stack of coroutines with the innermost on top. Start lists a task
 * and steps it at once; Resume later goes through the shared list and steps those whose wait is
 * due. An await inside a coroutine lands in await_transform, which records a wait or pushes an
 * inner routine, and Step tells the two apart by the stack's depth. Done tasks stay listed until a
 * Resume has made its round and erases them.
 */
#include "engine/routine/scheduler.h"

#include <algorithm>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/time.h"

namespace engine {

struct TaskState {
    Handle host;
    std::vector<Routine> stack; // the routine that was started, then those it is waiting inside
    Wait wait;
    double wakeTime = 0;
    std::int64_t waitFrame = 0;
    bool stepping = false;
    bool done = false;

    void Push(Routine routine) {
        routine._frame.promise().task = this;
        stack.push_back(std::move(routine));
    }

    void Stop() {
        done = true;
        if (!stepping) Unwind(0);
    }

    void Resume(Scheduler::Moment moment) {
        if (done || stepping) return;
        Guard([&] {
            // Dropping an orphan clears the wait that belonged to it, so the routine below goes on
            // without asking IsDue.
            if (DropOrphans() || IsDue(moment)) Step();
        });
    }

    // A task cannot be torn down from inside its own step, so a stop takes full effect only afterwards.
    template <class Body>
    void Guard(Body body) {
        stepping = true;
        try {
            body();
        } catch (const std::exception& error) {
            LogFailure(host.Get(), error);
            done = true;
        }
        stepping = false;
        if (done || stack.empty()) Stop();
    }

    void Step() {
        // Also before a first step: a routine may have been kept a long while before it was started.
        for (DropOrphans(); !done && !stack.empty(); DropOrphans()) {
            // A resumed frame comes back finished, waiting, or with an inner routine pushed. Going
            // from depth 1 to 2 means the inner one is stepped right away; an unchanged depth
            // means a wait was recorded and the step is over.
            const size_t depth = stack.size();
            const Routine::Frame frame = stack.back()._frame;
            frame.resume();
            if (frame.done()) {
                if (frame.promise().error) std::rethrow_exception(frame.promise().error);
                stack.pop_back();
            } else if (stack.size() == depth) {
                return;
            }
        }
    }

    // Ends the routines whose own object has died; whoever was waiting for them goes on.
    bool DropOrphans() {
        const auto orphan = std::ranges::find_if(stack, [](const Routine& routine) {
            const Handle& self = routine._frame.promise().self;
            return self.IsSet() && !self.Get();
        });
        if (orphan == stack.end()) return false;
        Unwind(orphan - stack.begin());
        return true;
    }

    void Unwind(size_t depth) {
        wait = {};
        // Innermost first, and each is off the stack before its frame is destroyed, as the
        // destructors of its locals may call back into this task.
        while (stack.size() > depth) {
            const Routine last = std::move(stack.back());
            stack.pop_back();
        }
    }

    bool IsDue(Scheduler::Moment moment) const {
        // Frame times are sums of floats; without slack a wait of 0.1 s could take a seventh frame.
        constexpr double kSlack = 1e-5;
        using enum Wait::Kind;
        if (moment == Scheduler::Moment::EndOfFrame) return wait.kind == EndOfFrame;
        if (moment == Scheduler::Moment::PhysicsStep) return wait.kind == PhysicsStep;
        // A wait set in this frame is due in a later one at the earliest, even a wait of 0
        // seconds. End-of-frame and physics waits are answered above and can be met in the same
        // frame.
        if (waitFrame == Time::FrameCount()) return false;
        switch (wait.kind) {
            case Frame: return true;
            case Seconds: return Time::Now() + kSlack >= wakeTime;
            case RealSeconds: return Time::Real() + kSlack >= wakeTime;
            case Until: return wait.condition();
            default: return false;
        }
    }
};

namespace {

std::vector<std::shared_ptr<TaskState>>& Tasks() {
    static auto& tasks = *new std::vector<std::shared_ptr<TaskState>>;
    return tasks;
}

} // namespace

Routine::~Routine() {
    if (_frame) _frame.destroy();
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Wait wait) {
    // A condition that already holds needs no pause, except in a task stopped during its own step:
    // that one must suspend so that Guard can unwind it.
    if (wait.kind == Wait::Kind::Until && wait.condition()) return {.ready = !task->done};
    task->wakeTime = (wait.kind == Wait::Kind::RealSeconds ? Time::Real() : Time::Now()) + wait.seconds;
    task->waitFrame = Time::FrameCount();
    task->wait = std::move(wait);
    return {};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine inner) {
    task->Push(std::move(inner));
    return {};
}

bool Task::IsDone() const {
    const auto state = _state.lock();
    return !state || state->done;
}

void Task::Stop() const {
    if (const auto state = _state.lock()) state->Stop();
}

Task Scheduler::Start(const Object& host, Routine routine) {
    // Listed before its first step, so that a StopAll called inside that step finds it. The local
    // pointer stays good if nested starts move the list.
    const auto task = Tasks().emplace_back(std::make_shared<TaskState>());
    task->host = host.GetHandle();
    task->Push(std::move(routine));
    task->Guard([&] { task->Step(); });
    return Task(task);
}

void Scheduler::StopAll(const Object& host) {
    for (size_t i = 0; i < Tasks().size(); ++i) {
        if (Tasks()[i]->host == host.GetHandle()) Tasks()[i]->Stop();
    }
}

void Scheduler::Resume(Moment moment) {
    // The count is fixed first: tasks started on the way have already had their first step and
    // wait for the next round.
    for (size_t i = 0, count = Tasks().size(); i < count; ++i) Tasks()[i]->Resume(moment);
    std::erase_if(Tasks(), [](const auto& task) { return task->done; });
}

size_t Scheduler::LiveCount() {
    return std::ranges::count_if(Tasks(), [](const auto& task) { return !task->done; });
}

} // namespace engine
