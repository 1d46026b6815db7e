#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// A small state machine that poses nodes. The layout gives it its states; the behaviour only sets its parameters.
// It has one layer, and starts in the first state added.
class Animator : public Component {
public:
    struct State {
        std::string name;
        float duration = 0;
        Action<float> pose; // called with the progress: 0 on entry, then every frame up to 1
    };
    // Taken when its bool has the given value or its trigger is set; with no parameter, when `from` has played out.
    struct Transition {
        std::string from; // empty for any other state
        std::string to;
        std::string parameter;
        bool value = true;
    };

    void AddState(State state) { _states.push_back(std::move(state)); }
    void AddTransition(Transition transition) { _transitions.push_back(std::move(transition)); }
    void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }

    // Enters a state from its start. A missing one is logged as an error.
    void Play(std::string_view state);
    std::string_view CurrentState() const { return _states.empty() ? std::string_view() : _states[_current].name; }

    bool GetBool(const std::string& name) const { return _bools.contains(name); }
    void SetBool(const std::string& name, bool value);
    // Stays set until a transition uses it.
    void SetTrigger(const std::string& name) { _triggers.insert(name); }

    void OnEnable() override { Pose(); }
    void OnFrame() override;

private:
    bool IsDue(const Transition& transition) const;
    void Pose();

    std::vector<State> _states;
    std::vector<Transition> _transitions;
    std::set<std::string> _bools, _triggers;
    int _current = 0;
    float _time = 0;
    bool _unscaledTime = false;
};

} // namespace engine
