// Playback: the clock of one tween, sequences, and the list of those that are alive.

#include "engine/tween/tween.h"

#include <cmath>

#include "engine/base/time.h"
#include "engine/tween/tween_arrival.h"

namespace engine {

// The state behind the handles. UpdateAll calls Advance, which turns frame time into a new time
// for Seek; Seek counts loops and calls Show, which applies the eased share and seeks the
// children. A sequence differs from a plain tween only in having children and no `apply`.
struct TweenState {
    struct Child {
        double start;
        std::shared_ptr<TweenState> tween;
    };

    // One call of `Seek`. A callback within it may pause the tween, or move it and so have the last word.
    struct Pass {
        int number;
        bool wasPaused, callbacks;
    };

    // Frame times are sums of floats; without slack a tween could end a frame late.
    static constexpr double kSlack = 1e-5;

    Ref<Object> target;
    std::function<std::function<void(float)>()> starter;
    std::function<void(float)> apply;
    std::vector<Child> children;
    double lastChildStart = 0;

    double duration = 0, delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    Action<> onStart, onUpdate, onStep, onComplete;
    bool unscaled = false, keepAlive = false, nested = false;

    double time = 0; // the delay included
    int loopsDone = 0, passes = 0;
    bool started = false, waiting = true, finished = false, paused = false, backward = false, dead = false;

    // A target that was never set leaves the tween alive; one that was set and is gone ends it.
    bool IsAlive() const { return !dead && (target || !target.GetHandle().IsSet()); }
    bool IsEndless() const { return loops < 0; }
    // An endless tween counts as one loop. Delay 1, duration 2 and 3 loops give 7.
    double Length() const { return delay + duration * std::max(loops, 1); }

    void Kill() {
        dead = true;
        for (const auto& child : children) child.tween->Kill();
    }

    void Capture() {
        // The starter is emptied before it runs, so the start value is read once and every replay
        // begins from it.
        if (starter) apply = std::exchange(starter, {})();
    }

    bool IsOvertaken(const Pass& pass) const { return !IsAlive() || passes != pass.number; }
    // `wasPaused` lets Complete run through a tween that was already paused; only a pause made
    // during the pass cuts it short.
    bool IsCutShort(const Pass& pass) const { return IsOvertaken(pass) || (paused && !pass.wasPaused); }

    template <class Body>
    void Guard(Body body) {
        try {
            body();
        } catch (const std::exception& error) {
            LogFailure(target.Get(), error);
            Kill();
        }
    }

    void Seek(double to, bool callbacks) {
        if (!IsAlive()) return;
        time = to;
        const double played = to - delay + kSlack;
        if (played < 0) return Rewind();
        const int due = LoopsDoneAt(played);
        // A sequence keeps seeking children that are past their end; they must not apply or
        // complete again.
        if (finished && due == loops) return;

        const Pass pass{++passes, paused, callbacks};
        const auto notify = [&](const Action<>& action) {
            if (callbacks && IsAlive()) CallGuarded(action);
        };
        waiting = false;
        Capture();
        // `started` is never reset, so onStart runs at most once, also after Restart.
        if (!std::exchange(started, true)) notify(onStart);
        if (IsCutShort(pass)) return;

        loopsDone = std::min(loopsDone, due);
        // A long frame still visits the end of each loop: with three loops of 0.5, a step from 0
        // to 1.2 shows share 1 twice, then 0.4.
        while (loopsDone < due) {
            Show(1, pass);
            if (IsCutShort(pass)) return;
            ++loopsDone;
            notify(onStep);
            if (loopsDone != loops && loopType == LoopType::Restart) RewindChildren();
            if (IsCutShort(pass)) return;
        }
        finished = loopsDone == loops;
        if (!finished && duration > 0) Show(float((played - kSlack) / duration - loopsDone), pass);
        if (!IsOvertaken(pass)) notify(onUpdate);

        if (!finished || IsOvertaken(pass)) return;
        time = Length();
        // Killed before onComplete, so the callback finds the handle dead, and onComplete is
        // called directly because `notify` skips dead tweens. A nested tween lives on for its
        // sequence's next loop.
        if (!keepAlive && !nested) Kill();
        if (callbacks) CallGuarded(onComplete);
    }

    int LoopsDoneAt(double played) const {
        // With no length, an endless tween takes one loop a frame.
        if (duration <= 0) return IsEndless() ? loopsDone + 1 : loops;
        const double whole = std::floor(played / duration);
        return int(IsEndless() ? whole : std::min<double>(whole, loops));
    }

    // Applies the given share of the current loop.
    void Show(float share, const Pass& pass) {
        const bool mirrored = loopType == LoopType::Yoyo && loopsDone % 2 == 1;
        if (mirrored) share = 1 - share;
        const float position = curve ? curve->Evaluate(share) : Evaluate(ease, share);
        if (apply) apply(position);

        // Where children overlap, the one played last must have the last word.
        const size_t count = children.size();
        // The count is fixed and children are read by index, since a callback may insert more and
        // move the vector's storage.
        for (size_t i = 0; i < count && !IsCutShort(pass); ++i) {
            const Child& child = children[mirrored != backward ? count - 1 - i : i];
            // With duration 4 and position 0.5, a child that starts at 1.5 is sought to 0.5. A
            // time before its start rewinds it.
            child.tween->Seek(duration * position - child.start, pass.callbacks);
        }
    }

    // Puts the start value back and marks the tween as waiting, so repeated calls do nothing.
    // Raising `passes` stops a Seek of this tween that is still running further up the stack.
    void Rewind() {
        if (std::exchange(waiting, true) || !IsAlive()) return;
        ++passes;
        loopsDone = 0;
        finished = false;
        if (apply) apply(0);
        RewindChildren();
    }

    void RewindChildren() {
        // In reverse, so that of two children moving one node the one inserted first writes its
        // start value last.
        for (size_t i = children.size(); i-- > 0;) children[i].tween->Rewind();
    }

    void Advance() {
        if (paused || (finished && !backward)) return;
        const double step = unscaled ? Time::UnscaledDelta() : Time::Delta();
        if (step == 0 && !started && Length() > 0) return;
        if (!backward) return Seek(time + step, true);
        if (time - step > delay) return Seek(time - step, true);
        // Played backward, a tween stops at the end of its delay and pauses there, so a later
        // PlayForward does not wait again.
        time = delay;
        paused = true;
        Rewind();
    }
};

namespace {

// The list is never destroyed, so it can still be used while other statics are torn down at exit.
std::vector<std::shared_ptr<TweenState>>& Tweens() {
    static auto& tweens = *new std::vector<std::shared_ptr<TweenState>>;
    return tweens;
}

// Visits the tweens that are alive now and play on their own, while callbacks add others.
template <class Visit>
void ForEachTween(Visit visit) {
    // The count is taken first, so tweens made by a callback wait for the next visit. Each state
    // has its own allocation, so the reference holds when the vector regrows.
    for (size_t i = 0, count = Tweens().size(); i < count; ++i) {
        TweenState& tween = *Tweens()[i];
        if (tween.IsAlive() && !tween.nested) visit(tween);
    }
}

void Finish(TweenState& tween, bool callbacks) {
    if (tween.IsEndless()) return;
    tween.backward = false;
    tween.Guard([&] { tween.Seek(tween.Length(), callbacks); });
}

} // namespace

template <class Change>
Tween Tween::With(Change change) const {
    if (const auto state = _state.lock(); state && state->IsAlive()) change(*state);
    return *this;
}

Tween Tween::Make(Ref<Object> target, float seconds, Starter starter) {
    const auto& state = Tweens().emplace_back(std::make_shared<TweenState>());
    state->target = target;
    state->duration = std::max(seconds, 0.f);
    state->starter = std::move(starter);
    Tween tween;
    tween._state = state;
    return tween;
}

Tween Tween::StartNow() const {
    // Runs the starter ahead of the delay, so the start value is read now and not when the delay
    // is over.
    return With([](TweenState& s) { s.Capture(); });
}

Tween Tween::Sequence(Ref<Object> owner) {
    return Make(owner, 0, {}).Ease(engine::Ease::Linear);
}

// The child's Length is read here, so its delay, loops and own children have to be set before it
// is inserted. An endless child is cut to one loop, as the sequence needs an end to reckon its
// duration from.
Tween Tween::Insert(float time, Tween tween) const {
    const auto child = tween._state.lock();
    if (!child) return *this;
    child->nested = true;
    child->loops = std::max(child->loops, 1);
    return With([&](TweenState& s) {
        // The sequence now shares ownership, which keeps the child alive when UpdateAll drops
        // nested tweens from its list.
        s.children.push_back({time, child});
        s.lastChildStart = time;
        s.duration = std::max(s.duration, time + child->Length());
    });
}

Tween Tween::Append(Tween tween) const {
    return Insert(Duration(), tween);
}

Tween Tween::Join(Tween tween) const {
    return With([&](TweenState& s) { Insert(float(s.lastChildStart), tween); });
}

Tween Tween::AppendInterval(float seconds) const {
    // A tween without target or `apply` does nothing but take up time.
    return Append(Make({}, seconds, {}));
}

Tween Tween::AppendCallback(Action<> action) const {
    // With no length it completes as soon as the sequence reaches it, and again in each restarted
    // loop.
    return Append(Make({}, 0, {}).OnComplete(std::move(action)));
}

Tween Tween::Ease(engine::Ease ease) const {
    return With([&](TweenState& s) { s.ease = ease; });
}

Tween Tween::Ease(Curve curve) const {
    // While a curve is set, Show uses it and ignores the named ease, whichever was set last.
    return With([&](TweenState& s) { s.curve = std::move(curve); });
}

Tween Tween::Delay(float seconds) const {
    return With([&](TweenState& s) { s.delay = std::max(seconds, 0.f); });
}

Tween Tween::Loops(int count, LoopType type) const {
    return With([&](TweenState& s) {
        s.loops = count == 0 ? 1 : count;
        s.loopType = type;
    });
}

Tween Tween::Unscaled(bool unscaled) const {
    return With([&](TweenState& s) { s.unscaled = unscaled; });
}

Tween Tween::KeepAlive() const {
    return With([](TweenState& s) { s.keepAlive = true; });
}

Tween Tween::OnStart(Action<> action) const {
    return With([&](TweenState& s) { s.onStart = std::move(action); });
}

Tween Tween::OnUpdate(Action<> action) const {
    return With([&](TweenState& s) { s.onUpdate = std::move(action); });
}

Tween Tween::OnStep(Action<> action) const {
    return With([&](TweenState& s) { s.onStep = std::move(action); });
}

Tween Tween::OnComplete(Action<> action) const {
    return With([&](TweenState& s) { s.onComplete = std::move(action); });
}

void Tween::Pause() const {
    With([](TweenState& s) { s.paused = true; });
}

void Tween::Play() const {
    With([](TweenState& s) { s.paused = false; });
}

void Tween::PlayForward() const {
    With([](TweenState& s) { s.paused = s.backward = false; });
}

void Tween::PlayBackward() const {
    With([](TweenState& s) { s.backward = true; }).Play();
}

void Tween::Restart() const {
    With([](TweenState& s) {
        // Setting the time to 0 and not to `delay` makes the delay run again.
        s.Rewind();
        s.time = 0;
    }).PlayForward();
}

void Tween::Kill() const {
    With([](TweenState& s) { s.Kill(); });
}

void Tween::Complete(bool withCallbacks) const {
    With([&](TweenState& s) { Finish(s, withCallbacks); });
}

Tween::operator bool() const {
    const auto state = _state.lock();
    return state && state->IsAlive();
}

bool Tween::IsPlaying() const {
    return !IsDone() && !_state.lock()->paused;
}

bool Tween::IsDone() const {
    const auto state = _state.lock();
    return !state || !state->IsAlive() || (state->finished && !state->backward);
}

float Tween::Duration() const {
    const auto state = _state.lock();
    return state ? float(state->duration) : 0;
}

void Tween::KillAllOf(Ref<Object> target) {
    if (!target) return;
    // Nested tweens are not visited: one inside a sequence goes only with a sequence whose own
    // target matches.
    ForEachTween([&](TweenState& tween) {
        const auto component = tween.target.As<Component>();
        if (tween.target == target || (component && &component->GetNode() == target.Get())) tween.Kill();
    });
}

namespace {

bool AnyUnderWay(const Object& target, bool endless) {
    bool moving = false;
    ForEachTween([&](TweenState& tween) {
        // A tween still in its delay counts as under way. `moving` skips the remaining checks, as
        // ForEachTween cannot break off.
        if (moving || tween.paused || tween.finished || (!endless && tween.IsEndless())) return;
        const auto component = tween.target.As<Component>();
        moving = tween.target.Get() == &target || (component && &component->GetNode() == &target);
    });
    return moving;
}

} // namespace

bool Tween::IsMoving(const Object& target) {
    return AnyUnderWay(target, true);
}

bool IsArriving(const Object& target) {
    return AnyUnderWay(target, false);
}

void Tween::KillAll() {
    ForEachTween([](TweenState& tween) { tween.Kill(); });
}

void Tween::CompleteAll(bool withCallbacks) {
    ForEachTween([&](TweenState& tween) { Finish(tween, withCallbacks); });
}

std::size_t Tween::LiveCount() {
    std::size_t count = 0;
    ForEachTween([&](TweenState&) { ++count; });
    return count;
}

void Tween::Reserve(std::size_t count) {
    Tweens().reserve(count);
}

void Tween::UpdateAll() {
    // Each tween has its own Guard, so an exception from one ends that tween and the rest still
    // advance.
    ForEachTween([](TweenState& tween) { tween.Guard([&] { tween.Advance(); }); });
    // Erasing waits until the visit is over, because ForEachTween goes by index up to a fixed
    // count.
    std::erase_if(Tweens(), [](const auto& tween) { return tween->nested || !tween->IsAlive(); });
}

} // namespace engine
