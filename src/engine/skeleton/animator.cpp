/*
 * Runs a state machine that poses nodes. While a state lasts, each frame moves its time on and
 * hands its pose function the progress; then the first transition found due is taken, and `Play`
 * starts its target from zero.
 */
#include "engine/skeleton/animator.h"

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/time.h"

namespace engine {

void Animator::Play(std::string_view state) {
    const auto found = std::ranges::find(_states, state, &State::name);
    if (found == _states.end()) return Log::Error("No animator state \"{}\" in {}", state, Describe());
    _current = int(found - _states.begin());
    _time = 0;
    Pose();
}

void Animator::SetBool(const std::string& name, bool value) {
    if (value) {
        _bools.insert(name);
    } else {
        _bools.erase(name);
    }
}

void Animator::OnFrame() {
    if (_states.empty()) return;
    // The frame that passes the duration still poses, with the progress clamped to 1; after it the
    // pose is left alone.
    if (_time < _states[_current].duration) {
        _time += _unscaledTime ? Time::UnscaledDelta() : Time::Delta();
        Pose();
    }
    const auto due = std::ranges::find_if(_transitions, [this](const Transition& entry) { return IsDue(entry); });
    if (due == _transitions.end()) return;
    _triggers.erase(due->parameter);
    Play(due->to);
}

bool Animator::IsDue(const Transition& transition) const {
    const State& state = _states[_current];
    // With `from` empty a state is no target of itself, or a bool that stays set would restart it
    // every frame.
    if (transition.from.empty() ? transition.to == state.name : transition.from != state.name) return false;
    if (transition.parameter.empty()) return _time >= state.duration;
    return (GetBool(transition.parameter) || _triggers.contains(transition.parameter)) == transition.value;
}

void Animator::Pose() {
    if (_states.empty()) return;
    const State& state = _states[_current];
    state.pose(state.duration > 0 ? Clamp01(_time / state.duration) : 1);
}

} // namespace engine
