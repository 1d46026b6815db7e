/*
 * Runs one effect from its placing to its return. A Set method prepares place and lifetime, the
 * matching Start method sets _initialized, and from then on OnFrame counts down until
 * ReleaseWrapper hands the effect back. SetEffect does both steps at once.
 */
#include "ui/effects/fx_effect.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/base/time.h"
#include "ui/effects/flight.h"
#include "ui/util/spine_utility.h"

namespace KVRT {

void FxEffect::SetEffect(Vec3 pos) {
    _life_time = _default_life_time;
    GetNode().SetPosition(pos + _offsetPos);
    GetNode().SetScale(1);
    SetActive(true);
    _initialized = true;
}

void FxEffect::SetGoodsEffect(Vec3 startPos, Vec3 endPos, Vec3 bezierPos, float moveTime, bool isUse) {
    _startPos = startPos;
    _endPos = endPos;
    _bezierPos = bezierPos;
    _moveTime = moveTime;
    _isUse = isUse;
    // The hop is given no start point and leaves from wherever the node is, so the node must be
    // here before the start.
    GetNode().SetPosition(startPos);
    _life_time = _offset_time + moveTime;
}

void FxEffect::StartGoodsEffect() {
    // Not left to the tween's start, which a scene change can prevent.
    _initialized = true;
    if (_isUse) {
        HopFlight(GetNode(), _endPos, _moveTime);
    } else {
        CurveFlight(GetNode(), _startPos, _bezierPos, _endPos, _moveTime);
    }
}

void FxEffect::SetExplosionEffect(Vec3 endpos) {
    SetActive(false);
    GetNode().SetPosition(endpos);
    _life_time = _default_life_time;
}

void FxEffect::StartExplosionEffect() {
    SetActive(true);
    SpineUtility::SetAnimation(_spineEffect, 0, "Idle", false);
    _initialized = true;
}

void FxEffect::SetGetEffect(GoodsType type, Vec3, Ref<Node> parent) {
    // The skin is found by the enumerator's name, so the two have to be renamed together.
    SpineUtility::SetAnimationSkin(_spineEffect, boost::describe::enum_to_string(type, ""));
    SetActive(false);
    GetNode().SetParent(parent, Keep::Local);
    _life_time = _default_life_time;
}

void FxEffect::StartGetEffect() {
    SetActive(true);
    if (_spineEffect) _spineEffect->Reset();
    SpineUtility::SetAnimation(_spineEffect, 0, "Get", false);
    _initialized = true;
}

void FxEffect::OnFrame() {
    if (!_initialized) return;
    _life_time -= Time::SmoothDelta();
    if (_life_time <= 0) ReleaseWrapper();
}

// Call it only for an effect that is out of its pool: once given back, its wrapper is empty and
// the node would be destroyed.
void FxEffect::ReleaseWrapper() {
    _initialized = false;
    if (!_effectWrapper) return GetNode().Destroy();
    // The flight's tween is stored nowhere; left running, it would move the node during its next
    // use.
    Tween::KillAllOf(GetNode());
    GetNode().SetPosition(Vec3{0});
    GetNode().SetRotation(0);
    _life_time = 0;
    std::exchange(_effectWrapper, {}).Release();
}

} // namespace KVRT
