/*
 * Builds the random tweens behind the drifting objects. A swing makes one leg and loops it back
 * and forth, while a wanderer makes a new leg whenever the last one completes. Each MakeLeg draws
 * its own duration and target and starts from the present value.
 */
#include "ui/effects/random_objects.h"

#include "engine/base/random.h"
#include "engine/canvas/image.h"

namespace KVRT {
namespace {

Ease RandomEase(const std::vector<Ease>& eases) {
    return eases.empty() ? Ease::Linear : eases[Random::Range(0, int(eases.size()))];
}

// The ends may be in either order: from 1 to 0, a draw of 0.25 gives 0.75.
float Between(float a, float b) {
    return Lerp(a, b, Random::Value());
}

} // namespace

void RandomSwingObject::SetTween() {
    if (_tween) _tween->Kill();
    _tween = MakeLeg().Ease(RandomEase(_aniTweenType)).Loops(-1, LoopType::Yoyo);
    if (!IsActiveAndEnabled()) _tween->Pause();
}

void RandomSwingObject::OnEnable() {
    if (!_tween) SetTween();
    _tween->Play();
}

void RandomSwingObject::OnDisable() {
    // The killed tween stays in the optional, so the next OnEnable finds it filled and makes no
    // new one.
    if (_tween) _tween->Kill();
}

Tween RandomColorObject::MakeLeg() {
    const auto image = GetComponent<Image>();
    if (!image) return {};
    const float seconds = Between(_minColorTime, _maxColorTime);
    const Color target{Between(_minColor.r, _maxColor.r), Between(_minColor.g, _maxColor.g),
                       Between(_minColor.b, _maxColor.b), Between(_minColor.a, _maxColor.a)};
    return Tween::Tint(image, target, seconds);
}

Tween RandomRotationObject::MakeLeg() {
    const auto get = [](const Node& node) { return Vec2{node.RotationY(), node.Rotation()}; };
    const auto set = [](Node& node, Vec2 angles) {
        node.SetRotationY(angles.x);
        node.SetRotation(angles.y);
    };
    const float seconds = Between(_minRotationTime, _maxRotationTime);
    const Vec3 target = Lerp(_minRotation, _maxRotation, Random::Value());
    const Vec2 from = get(GetNode());
    // Takes the short way round, at most half a turn: from 10 to 350 degrees the remainder of 340
    // is -20, so it ends at -10, the same angle.
    const Vec2 shortestTurn{std::remainder(target.y - from.x, 360.f), std::remainder(target.z - from.y, 360.f)};
    return Tween::Property(Ref(GetNode()), get, set, from + shortestTurn, seconds);
}

void RandomWanderObject::StartLeg() {
    _tween = MakeLeg().OnComplete(Bind(this, &RandomWanderObject::StartLeg));
}

Tween RandomScaleObject::MakeLeg() {
    const float seconds = Between(_minScaleTime, _maxScaleTime);
    const Ease ease = RandomEase(_aniTweenType);
    // One draw serves both axes, so equal limits on x and y keep the proportions.
    return Tween::Scale(this, Lerp(_minScale, _maxScale, Random::Value()), seconds).Ease(ease);
}

void RandomMoveObject::OnCreate() {
    const Vec2 center = GetNode().LocalPosition();
    // Fixed once around the starting place, so the drift cannot carry the box along: a centre of
    // 100 and a distance of 40 give 80 to 120.
    _bound = Rect::Between(center - _moveDistance / 2.f, center + _moveDistance / 2.f);
}

Vec3 RandomMoveObject::RandomPoint() const {
    return {Between(_bound.Min().x, _bound.Max().x), Between(_bound.Min().y, _bound.Max().y), 0};
}

Tween RandomMoveObject::MakeLeg() {
    const float seconds = Between(_minMoveTime, _maxMoveTime);
    const Ease ease = RandomEase(_AniTweenType);
    const Vec3 from = GetNode().LocalPosition(), to = RandomPoint();
    // The midpoint makes the curve a straight line: from 0 to 10 by way of 5, t = 0.25 gives 2.5.
    const Vec3 via = _isSpline ? RandomPoint() : Lerp(from, to, 0.5f);
    const auto place = [from, via, to](RandomMoveObject& self, float t) {
        self.GetNode().SetLocalPosition(Lerp(Lerp(from, via, t), Lerp(via, to, t), t));
    };
    return Tween::Value(0, 1, _isSpline ? 2 * seconds : seconds, Bind(this, place)).Ease(ease);
}

} // namespace KVRT
