/*
 * Animates a number's text from the last settled value to a new one while pulsing its scale.
 * `_currentValue` is the target and changes at once; `_prevValue` follows only in `UpdateEnd`,
 * where every count settles, animated or not. Direct counts start immediately and may overlap,
 * while `OnFrame` plays queued increments one by one.
 */
#include "ui/widgets/text_count_animation.h"

#include "core/util/group_digits.h"

namespace KVRT::UI {

void TextCountAnimation::Initialize() {
    _currentValue = 0;
    _countQueue.clear();
    if (!_animationText) return;
    // The scale in the middle of a pulse is not the one to remember.
    const bool pulsing = std::ranges::any_of(_tweens, [](const Tween& tween) { return bool(tween); });
    // Stops old counts from writing over the reset.
    for (const Tween& tween : _tweens) tween.Kill();
    if (!pulsing) _orgScale.reset();
    UpdateEnd({});
}

void TextCountAnimation::SetCount(int count, bool isAnimation, Action<> onComplete) {
    if (!_animationText) return;
    _currentValue = count;
    if (!HasChangeToAnimate(isAnimation)) return UpdateEnd({});
    // Without `_valueChangeAnimation` the new number shows from the first step, and only the pulse
    // plays.
    const int from = _valueChangeAnimation ? _prevValue : count;
    Animate(Bind(this, &TextCountAnimation::ShowBetween, from, count), std::move(onComplete));
}

void TextCountAnimation::SetAnimation(bool isAnimation, Action<> onComplete) {
    if (!_animationText) return;
    if (!HasChangeToAnimate(isAnimation)) return UpdateEnd({});
    // With no step action the text stays untouched until `UpdateEnd`.
    Animate({}, std::move(onComplete));
}

void TextCountAnimation::AddCount(int count) {
    if (_animationText) _countQueue.push_back(count);
}

void TextCountAnimation::OnFrame() {
    // A scene change kills the tween without completing it.
    if (_isAnimation && !_increment) UpdateEnd({});
    if (_isAnimation || _countQueue.empty()) return;

    // From 10, queued increments of 5 and 3 count to 15 and then to 18.
    _currentValue = _prevValue + _countQueue.front();
    _countQueue.pop_front();
    if (_currentValue == _prevValue) return UpdateEnd({});
    _isAnimation = true;
    // Unlike in `SetCount`, with the steps off the old number stays until the pulse is over.
    const int to = _valueChangeAnimation ? _currentValue : _prevValue;
    _increment = Animate(Bind(this, &TextCountAnimation::ShowBetween, _prevValue, to), {});
}

void TextCountAnimation::SetCountText(int count) {
    if (!_animationText) return;
    if (count == 0 && !viewZero) return _animationText->SetText("");
    const std::string_view plus = count > 0 && _usePlusMark ? "+" : "";
    _animationText->SetText(fmt::format("{}{}", plus, _useComma ? GroupDigits(count) : std::to_string(count)));
}

bool TextCountAnimation::HasChangeToAnimate(bool isAnimation) const {
    return isAnimation && _animationTime > 0 && _currentValue != _prevValue;
}

Tween TextCountAnimation::Animate(Action<float> showStep, Action<> onComplete) {
    const auto step = [showStep](TextCountAnimation& self, float t) {
        const float pulse = self._sclaeCurve ? self._sclaeCurve->Evaluate(t) * self._scaleRate : 0;
        // Set from the original scale each time, so overlapping pulses don't add up. A curve value
        // of 0.1 at a rate of 1.2 turns a scale of 1 into 1.12.
        self._animationText->GetNode().SetScale(self.OriginalScale() + pulse);
        showStep(t);
    };
    // Drops the tweens that are over, so the list doesn't grow with every count.
    std::erase_if(_tweens, [](const Tween& tween) { return !tween; });
    return _tweens.emplace_back(Tween::Value(0, 1, _animationTime, Bind(this, step))
                                    .OnComplete(Bind(this, &TextCountAnimation::UpdateEnd, onComplete)));
}

void TextCountAnimation::ShowBetween(int from, int to, float t) {
    // In `double` the difference can't overflow as it could in `int`. Halfway from 10 to 15 is
    // 12.5, shown as 12.
    SetCountText(int((double(to) - from) * t + from));
}

Vec2 TextCountAnimation::OriginalScale() {
    // Must first be read before a pulse changes the scale.
    if (!_orgScale) _orgScale = _animationText->GetNode().Scale();
    return *_orgScale;
}

void TextCountAnimation::UpdateEnd(const Action<>& onComplete) {
    SetCountText(_currentValue);
    _prevValue = _currentValue;
    _animationText->GetNode().SetScale(OriginalScale());
    _isAnimation = false;
    // Last, so that a callback starting another count finds this one settled.
    onComplete();
}

} // namespace KVRT::UI
