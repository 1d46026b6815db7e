#pragma once

#include <map>
#include <memory>
#include <vector>

#include <boost/describe/enum.hpp>

#include "core/app/singletons.h"
#include "core/pool/object_pool.h"
#include "data/tables/reward_type.h"

namespace engine {
struct SortKey;
class Template;
} // namespace engine

namespace KVRT {

class FxEffect;

BOOST_DEFINE_ENUM_CLASS(FxEffectType, None, Fx_Goods, Fx_Explosion, Fx_CurrencyGet, Fx_TicketBoost, End)

// Pools of short effects over the whole screen. A request for an effect that has no pool does nothing.
class FxEffectManager : public DontDestroyOnLoadObject<FxEffectManager> {
public:
    using EffectPool = ObjectPool<Ref<FxEffect>>;

    static FxEffectManager& Instance() { return InstanceOrCreate("FxEffectManager"); }

    // Makes whichever canvases and pools do not exist yet.
    Routine Initialize();

    // A trail along the curve through `p1`, or with `isUse` along one hop.
    void StartGoodEffect(Vec3 startPos, Vec3 endPos, Vec3 p1, float moveTime, bool isUse);
    void StartSpecialItemEffect(Vec3 startPos, Vec3 endPos, Vec3 p1, float moveTime, bool isUse);
    void StartExplosionEffect(Vec3 endPos);
    // A burst on `parent`; without one it is not seen.
    void StartCurrencyGetEffect(GoodsType type, Vec2 endPos, Ref<Node> parent);

    // Each does nothing when its pool exists or its template is missing. `Initialize` leaves out the last.
    void CreateGoodsFxPool() { CreatePool(FxEffectType::Fx_Goods); }
    void CreateExplosionFxPool() { CreatePool(FxEffectType::Fx_Explosion); }
    void CreateCurrencyGetFxPool() { CreatePool(FxEffectType::Fx_CurrencyGet); }
    void CreateSpecialItemFxPool() { CreatePool(FxEffectType::Fx_TicketBoost); }
    // Null until it is made.
    EffectPool* PoolOf(FxEffectType type);
    EffectPool* GoodsFxEffectPool() { return PoolOf(FxEffectType::Fx_Goods); }
    EffectPool* ExplosionFxEffectPool() { return PoolOf(FxEffectType::Fx_Explosion); }
    EffectPool* GoldGetFxEffectPool() { return PoolOf(FxEffectType::Fx_CurrencyGet); }
    EffectPool* SpecialItemFxEffectPool() { return PoolOf(FxEffectType::Fx_TicketBoost); }
    // Ends every effect that is playing.
    void Release();

private:
    Node& CreateCanvas(const char* name, SortKey place);
    void CreatePool(FxEffectType type);
    Ref<FxEffect> Take(FxEffectType type);
    void StartTrail(FxEffectType type, Vec3 startPos, Vec3 endPos, Vec3 p1, float moveTime, bool isUse);

    Ref<Node> _effectObj, _effect7800;
    std::map<FxEffectType, std::shared_ptr<Template>> _prefabs;
    std::map<FxEffectType, EffectPool> _pools;
    std::vector<Ref<FxEffect>> _effectList;
};

} // namespace KVRT
