#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "core/app/common_behaviour.h"
#include "engine/canvas/text.h"
#include "engine/tween/tween.h"

namespace KVRT::UI {

// Counts a number up or down, with a pulse of its text.
class TextCountAnimation : public CommonBehaviour {
public:
    // Starts over from 0.
    void Initialize();
    // `onComplete` runs only when there was something to animate.
    void SetCount(int count, bool isAnimation = true, Action<> onComplete = {});
    // The pulse alone, and only while the last count has not arrived.
    void SetAnimation(bool isAnimation = true, Action<> onComplete = {});
    // Increments play one after another.
    void AddCount(int count);
    void SetCountText(int count);

    int CurrentValue() const { return _currentValue; }
    float AnimationTime() const { return _animationTime; }
    void SetAnimationTime(float seconds) { _animationTime = seconds; }

    void OnCreate() override { Initialize(); }
    void OnFrame() override;

    Ref<Text> _animationText;
    std::optional<Curve> _sclaeCurve; // what is added to the scale over 0..1, before `_scaleRate`
    bool viewZero = false;
    bool _useComma = false;
    float _animationTime = 0.5f;
    float _scaleRate = 1.2f;
    bool _valueChangeAnimation = true; // show the values in between
    bool _usePlusMark = false;

private:
    bool HasChangeToAnimate(bool isAnimation) const;
    Tween Animate(Action<float> showStep, Action<> onComplete);
    void ShowBetween(int from, int to, float t);
    Vec2 OriginalScale();
    void UpdateEnd(const Action<>& onComplete);

    int _currentValue = 0, _prevValue = 0;
    std::optional<Vec2> _orgScale;
    bool _isAnimation = false; // a queued increment is playing
    Tween _increment;
    std::vector<Tween> _tweens; // counts may overlap
    std::deque<int> _countQueue;

    WIRED(_animationText)
};

} // namespace KVRT::UI
