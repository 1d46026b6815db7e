/*
 * Moves a picture along a Bezier curve with an endlessly looping tween, and fades or releases it
 * on request. `SetUp` has to come before `Play`, because it stores the points of the curve and
 * builds the tween that `Play` restarts.
 */
#include "gamemode/display/phase_bg_note.h"

#include "core/tasks/common_utility.h"
#include "engine/base/random.h"
#include "ui/effects/random_objects.h"

namespace KVRT {
namespace {

constexpr float kFadeTime = 0.3f;

} // namespace

void PhaseBGNote::SetRandomSprite() {
    if (!_sprites.empty()) _image->SetSprite(_sprites[Random::Range(0, int(_sprites.size()))]);
}

void PhaseBGNote::SetUp(Vec3 start, Vec3 end, Ref<Node> controlPoint) {
    // Both ends get the same offset, so the path sinks without tilting; the control point stays
    // where it is.
    const Vec3 offset{0, Random::Range(-_randomSpread, 0.f), 0};
    _startPos = start + offset;
    _endPos = end + offset;
    _controlPoint = controlPoint;
    GetNode().SetPosition(_startPos);

    // The tween of an earlier `SetUp` would otherwise go on moving this node along with the new
    // one.
    _move.Kill();
    _move = Tween::Value(0, 1, Random::Range(2 * _moveTime, 4 * _moveTime), Bind(this, &PhaseBGNote::PlaceAt))
                .Delay(_startDelay)
                .Loops(-1)
                .Unscaled()
                .Ease(Ease::InOutQuad);
    _move.Pause();
    if (_randomRotation) _randomRotation->SetTween();
    if (_randomColor) _randomColor->SetTween();
}

void PhaseBGNote::PlaceAt(float progress) {
    GetNode().SetPosition(CommonUtility::BezierCurve(progress, _startPos, _controlPoint->Position(), _endPos));
}

void PhaseBGNote::FadeIn(Action<> complete) {
    Tween::Alpha(_image, 0, 1, kFadeTime).OnComplete(std::move(complete));
}

void PhaseBGNote::FadeOut(Action<> complete) {
    Tween::Alpha(_image, 1, 0, kFadeTime).OnComplete(std::move(complete));
}

void PhaseBGNote::Release() {
    _move.Pause();
    if (!_wrapper) return GetNode().Destroy();
    std::exchange(_wrapper, {}).Release();
}

} // namespace KVRT
