// Step-wise tasks as coroutines. Write one as a named function with parameters by value, never as a lambda (whose
// captures die at its first wait), and run it with `Component::StartTask`. It may `co_await`:
//
//     a `Wait`
//     another `Routine`, which runs as part of this one
//     anything with `IsDone()`: a `Task`, a `Tween`, a load. If that is done already, no frame passes.
//
// A routine that is a method of an `Object` also ends when that object dies, whichever component runs it.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/base/object.h"

namespace engine {

// What a routine waits for. Whatever the wait, it lasts at least until the next moment of its kind.
struct Wait {
    enum class Kind { Frame, EndOfFrame, PhysicsStep, Seconds, RealSeconds, Until };

    static Wait Frame() { return {Kind::Frame}; }
    static Wait EndOfFrame() { return {Kind::EndOfFrame}; }
    static Wait PhysicsStep() { return {Kind::PhysicsStep}; }
    static Wait Seconds(float seconds) { return {Kind::Seconds, seconds}; }
    static Wait RealSeconds(float seconds) { return {Kind::RealSeconds, seconds}; }
    // Asked at once and then every frame. The condition dies with the routine, so it may capture `this` and locals.
    static Wait Until(std::function<bool()> condition) { return {Kind::Until, 0, std::move(condition)}; }

    Kind kind = Kind::Frame;
    float seconds = 0;
    std::function<bool()> condition;
};

struct TaskState;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine();

private:
    friend struct TaskState;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

struct Routine::promise_type {
    struct Pause {
        bool ready = false;
        bool await_ready() const { return ready; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const {}
    };

    promise_type() = default;
    template <std::derived_from<Object> Self, class... Rest>
    explicit promise_type(Self& object, Rest&...) : self(object.GetHandle()) {}

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Pause await_transform(Wait wait);
    Pause await_transform(Routine inner);
    template <class T>
        requires requires(const T& pending) { bool(pending.IsDone()); }
    Pause await_transform(T pending) {
        return await_transform(Wait::Until([pending] { return pending.IsDone(); }));
    }

    Handle self;
    TaskState* task = nullptr;
    std::exception_ptr error;
};

// The handle of a started routine. An empty one counts as done.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<TaskState> state) : _state(std::move(state)) {}
    // A clone must not be able to stop the original's routine.
    Task(const Task& other) : _state(Handle::IsCloning() ? std::weak_ptr<TaskState>() : other._state) {}
    Task& operator=(const Task&) = default;

    bool IsDone() const;
    // Whether it is still running.
    explicit operator bool() const { return !IsDone(); }
    // A task may stop itself; it then runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<TaskState> _state;
};

} // namespace engine
