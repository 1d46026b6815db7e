/*
 * Slides a panel in or out on one position tween at a time and enters it with the current scene or
 * removes it there. Both actions end in Slide, which takes on the new state when the movement
 * starts, not when it ends. Arrive closes a slide and starts the request held back meanwhile. A
 * slide whose tween was killed is brought to its end by SettleIfCutOff, on the next frame or
 * request.
 */
#include "ui/effects/appear_disappear_move_object.h"

#include "core/scene/scene_base.h"
#include "core/tasks/common_utility.h"

namespace KVRT {

void AppearDisappearMoveObject::OnCreate() {
    TakeOrigin();
    SetState(_state);
}

// At creation, or at the first request if that comes while the panel has never been shown.
void AppearDisappearMoveObject::TakeOrigin() {
    if (_originePos) return;
    _originePos = GetNode().AnchoredPosition();
    _state = _startDisAppear ? MoveObjectState::Disappear : MoveObjectState::Appear;
    if (_startDisAppear) SnapTo({*_originePos + _disAppearPosition, 0.f});
}

void AppearDisappearMoveObject::AppearAction(float actionTime, float delayTime, Action<> doneCallback,
                                             AlphaObjectState objAlphaState) {
    Slide(MoveObjectState::Appear, actionTime, delayTime, std::move(doneCallback), objAlphaState);
}

void AppearDisappearMoveObject::DisAppearAction(float actionTime, float delayTime, Action<> doneCallback,
                                                AlphaObjectState objAlphaState) {
    Slide(MoveObjectState::Disappear, actionTime, delayTime, std::move(doneCallback), objAlphaState);
}

void AppearDisappearMoveObject::TestAppearAction() {
    AppearAction(kDefaultTime, _testDelayTime, {}, AlphaObjectState::FadeIn);
}

void AppearDisappearMoveObject::TestDisAppearAction() {
    DisAppearAction(kDefaultTime, _testDelayTime, {}, AlphaObjectState::FadeOut);
}

void AppearDisappearMoveObject::SetState(MoveObjectState state) {
    _state = state;
    if (state == MoveObjectState::Appear) AddInterface();
    if (state == MoveObjectState::Disappear) RemoveInterface();
}

void AppearDisappearMoveObject::AddInterface() {
    if (const auto scene = SceneBase::Current()) scene->AddAppearDisappear(this);
}

void AppearDisappearMoveObject::RemoveInterface() {
    if (const auto scene = SceneBase::Current()) scene->RemoveAppearDisappear(this);
}

void AppearDisappearMoveObject::Slide(MoveObjectState state, float seconds, float delay, Action<> done,
                                      AlphaObjectState fade) {
    SettleIfCutOff();
    if (_isAction) {
        // Asked again for the state it is heading for, a moving panel forgets the opposite
        // request: appear, disappear, appear within one slide leaves it shown, with no further
        // slide.
        if (state == _state) {
            _next.reset();
        } else {
            _next = Request{state, seconds, delay, std::move(done), fade};
        }
        return;
    }
    if (_state == state) return;
    // Has to follow the state check, because it fills in _state: a panel that starts shown and is
    // asked to appear before its creation would otherwise be turned away instead of sliding in.
    TakeOrigin();
    const bool appears = state == MoveObjectState::Appear;
    CommonUtility::SetActive(_directOnOffObj, appears);
    _isAction = true;
    SetState(state);
    SetActive(true);

    if (seconds == kDefaultTime) seconds = _defaultMoveTime;
    const auto timed = [&](Tween tween) { return tween.Delay(delay).Ease(_tweenType).Unscaled(_ignoreTimeScale); };
    const Vec2 in = *_originePos, out = in + _disAppearPosition;
    // With a place of (100, 0) and an offset of (0, -300), appearing runs from (100, -300) to
    // (100, 0), disappearing the other way.
    _destination = {appears ? in : out};
    _slide = timed(Tween::MoveAnchored(this, appears ? out : in, _destination->position, seconds))
                 .OnComplete(Bind(this, &AppearDisappearMoveObject::Arrive, done));

    if (fade == AlphaObjectState::None) return;
    const float alpha = fade == AlphaObjectState::FadeIn ? 1 : 0;
    _destination->alpha = alpha;
    for (const auto& image : _fadeImage) timed(Tween::Alpha(image, 1 - alpha, alpha, seconds));
}

// The destination is cleared first, so that the ended tween does not count as cut off. _isAction
// stays set during the callback, so a request for the other state made there waits in _next and
// starts right afterwards.
void AppearDisappearMoveObject::Arrive(const Action<>& done) {
    _destination.reset();
    CallGuarded(done);
    _isAction = false;
    if (auto next = std::exchange(_next, std::nullopt)) {
        Slide(next->state, next->seconds, next->delay, std::move(next->done), next->fade);
    }
}

void AppearDisappearMoveObject::SnapTo(const Destination& destination) {
    GetNode().SetAnchoredPosition(destination.position);
    if (!destination.alpha) return;
    for (const auto& image : _fadeImage) image->SetAlpha(*destination.alpha);
}

// The caller's callback is dropped with the killed tween, but a held request still starts.
void AppearDisappearMoveObject::SettleIfCutOff() {
    if (!WasCutOff()) return;
    SnapTo(*_destination);
    Arrive({});
}

} // namespace KVRT
