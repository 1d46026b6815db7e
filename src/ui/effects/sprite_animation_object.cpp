/*
 * Plays an icon's frames and its move side by side: a task swaps the sprites while two tweens
 * resize and carry the icon. Play drops what still runs before it starts anew, and the end of the
 * jump, not of the frames, reports the arrival.
 */
#include "ui/effects/sprite_animation_object.h"

#include "ui/effects/fx_effect_manager.h"

namespace KVRT {
namespace {

constexpr float kJumpHeight = 1;

} // namespace

void SpriteAnimationObject::Play(Action<> endPlayCallBack) {
    Clear();
    _aniCoroutine = StartTask(ShowFrames());
    Move(std::move(endPlayCallBack));
}

void SpriteAnimationObject::Clear() {
    _aniCoroutine.Stop();
    _scaleTween.Kill();
    _moveSequence.Kill();
}

Routine SpriteAnimationObject::ShowFrames() {
    // Without this exit an empty list with `_loop` set would spin forever, since nothing in the
    // loop would suspend.
    if (_sprites.empty()) co_return;
    do {
        for (std::size_t frame = 0; frame < _sprites.size(); ++frame) {
            _baseImg->SetSprite(_sprites[frame]);
            // `at` throws if a sprite has no delay.
            co_await Wait::Seconds(_delayTimes.at(frame));
        }
    } while (_loop);
}

void SpriteAnimationObject::Move(Action<> endPlayCallBack) {
    const Vec3 from{Vec2(GetNode().Position()), 0}, to{Vec2(_moveEndPosition), 0};
    // The midpoint raised by the hop's height: from (0, 0) to (4, 2) it is (2, 2).
    const Vec3 bend = Lerp(from, to, 0.5f) + Vec3{0, kJumpHeight, 0};
    FxEffectManager::Instance().StartGoodEffect(from, to, bend, _moveTime, false);

    GetNode().SetSizeDelta(_bonusIconStartSize);
    _scaleTween = Tween::Size(this, _endDeltaSize, _moveTime);
    _moveSequence = Tween::Jump(this, _moveEndPosition, kJumpHeight, 1, _moveTime)
                        .Ease(Ease::OutQuad)
                        .OnComplete(Bind(this, [endPlayCallBack](SpriteAnimationObject& self) {
                            self._endPosCallBack();
                            endPlayCallBack();
                        }));
}

} // namespace KVRT
