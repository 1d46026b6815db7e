// Behaviours that let an object drift through random colours, angles, sizes and places while it is enabled.
#pragma once

#include <optional>
#include <vector>

#include "core/app/common_behaviour.h"
#include "engine/tween/tween.h"

namespace KVRT {

// Swings to one random target and back without end. Disabling ends that for good, until the owner calls `SetTween`.
class RandomSwingObject : public CommonBehaviour {
public:
    // Picks a new target. The swing waits while the object is disabled.
    void SetTween();

    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ease> _aniTweenType; // one is picked; linear when empty

protected:
    virtual Tween MakeLeg() = 0;

private:
    std::optional<Tween> _tween;
};

// Tints the image on its node.
class RandomColorObject : public RandomSwingObject {
public:
    float _minColorTime = 0, _maxColorTime = 0;
    Color _minColor = Color::White(), _maxColor = Color::Black();

protected:
    Tween MakeLeg() override;
};

class RandomRotationObject : public RandomSwingObject {
public:
    float _minRotationTime = 0, _maxRotationTime = 0;
    Vec3 _minRotation{0}, _maxRotation{0}; // degrees; a flat node has no turn about x

protected:
    Tween MakeLeg() override;
};

// Goes from one random target to the next.
class RandomWanderObject : public CommonBehaviour {
public:
    void OnEnable() override { StartLeg(); }
    void OnDisable() override { _tween.Kill(); }

protected:
    virtual Tween MakeLeg() = 0;

private:
    void StartLeg();

    Tween _tween;
};

class RandomScaleObject : public RandomWanderObject {
public:
    float _minScaleTime = 0, _maxScaleTime = 0;
    Vec2 _minScale{1}, _maxScale{1};
    std::vector<Ease> _aniTweenType;

protected:
    Tween MakeLeg() override;
};

class RandomMoveObject : public RandomWanderObject {
public:
    void OnCreate() override;

    float _minMoveTime = 2, _maxMoveTime = 3;
    Vec2 _moveDistance{0}; // the size of the box around its starting place
    std::vector<Ease> _AniTweenType;
    bool _isSpline = false; // in curves, each taking twice the time

protected:
    Tween MakeLeg() override;

private:
    Vec3 RandomPoint() const;

    Rect _bound;
};

} // namespace KVRT
