#pragma once

#include "core/app/common_behaviour.h"
#include "core/pool/object_pool.h"
#include "data/tables/reward_type.h"

namespace engine {
class SkeletonGraphic;
}

namespace KVRT {

// One pooled screen effect. It is set, then started, and goes back to its pool when its time is up.
class FxEffect : public CommonBehaviour {
public:
    // Places it and starts it, with no animation.
    void SetEffect(Vec3 pos);

    void SetGoodsEffect(Vec3 startPos, Vec3 endPos, Vec3 bezierPos, float moveTime, bool isUse);
    void StartGoodsEffect();
    void SetExplosionEffect(Vec3 endpos);
    void StartExplosionEffect();
    void SetGetEffect(GoodsType type, Vec3 endpos, Ref<Node> parent);
    void StartGetEffect();

    void SetEffectWrapper(ObjectPoolWrapper<Ref<FxEffect>> wrapper) { _effectWrapper = std::move(wrapper); }
    // Without a pool, destroys it.
    void ReleaseWrapper();
    bool IsPlaying() const { return _initialized; }

    void OnFrame() override;

    float _default_life_time = 1;
    float _offset_time = 0; // how long a trail lingers after its flight
    Vec3 _offsetPos{0};
    Ref<SkeletonGraphic> _spineEffect;

private:
    float _life_time = 1;
    Vec3 _startPos{0}, _endPos{0}, _bezierPos{0};
    float _moveTime = 0;
    bool _isUse = false;
    bool _initialized = false; // the lifetime is counting down
    ObjectPoolWrapper<Ref<FxEffect>> _effectWrapper;
};

} // namespace KVRT
