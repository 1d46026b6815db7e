#pragma once

#include "core/app/common_behaviour.h"
#include "engine/tween/ease.h"

namespace KVRT {

// The fades that every interior slot copies when it is set up.
class TowerModeSetting : public CommonBehaviour {
public:
    static Ref<TowerModeSetting> Instance() { return _instance; }

    float FadeTime() const { return _fadeTime; }
    Ease TweenCurve() const { return _tweenCurve; }
    float ReverseTimeScale() const { return _reversTimeScale; }

    void OnCreate() override { _instance = this; }

    float _fadeTime = 0.25f;
    Ease _tweenCurve = Ease::Linear;
    float _reversTimeScale = 0.85f;

private:
    static inline Ref<TowerModeSetting> _instance;
};

} // namespace KVRT
