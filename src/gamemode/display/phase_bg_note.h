#pragma once

#include <memory>
#include <vector>

#include "core/app/common_behaviour.h"
#include "core/pool/object_pool.h"
#include "engine/canvas/image.h"
#include "engine/tween/tween.h"

namespace KVRT {

class RandomColorObject;
class RandomRotationObject;

// A small picture that drifts across the background on a curve, over and over.
class PhaseBGNote : public CommonBehaviour {
public:
    using Pool = ObjectPool<Ref<PhaseBGNote>>;

    void SetRandomSprite();
    // Places it at the start, where it waits for `Play`.
    void SetUp(Vec3 start, Vec3 end, Ref<Node> controlPoint);
    void Play() { StartMove(); }
    void StartMove() { _move.Restart(); }
    void FadeIn(Action<> complete = {});
    void FadeOut(Action<> complete = {});

    void SetPoolWrapper(Pool::Wrapper wrapper) { _wrapper = std::move(wrapper); }
    // Goes back to its pool; without one it is destroyed.
    void Release();

    Ref<Image> _image;
    std::vector<std::shared_ptr<Sprite>> _sprites;
    float _moveTime = 1, _startDelay = 0;
    float _randomSpread = 0; // how far below the given path it may fly, in world units
    Ref<RandomRotationObject> _randomRotation;
    Ref<RandomColorObject> _randomColor;

private:
    void PlaceAt(float progress);

    Vec3 _startPos{0}, _endPos{0};
    Ref<Node> _controlPoint;
    Tween _move;
    Pool::Wrapper _wrapper;

    WIRED(_image, _randomRotation)
};

} // namespace KVRT
