#pragma once

#include <map>
#include <memory>
#include <vector>

#include <boost/describe/enum.hpp>

#include "core/app/singletons.h"
#include "core/pool/object_pool.h"
#include "data/tables/reward_type.h"

namespace engine {
class Template;
}

namespace KVRT {

class FxEffect;

enum class FxEffectType { None, Fx_Goods, Fx_Explosion, Fx_CurrencyGet, Fx_TicketBoost, End };
BOOST_DESCRIBE_ENUM(FxEffectType, None, Fx_Goods, Fx_Explosion, Fx_CurrencyGet, Fx_TicketBoost, End)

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

    // Does nothing when the pool exists or its template is missing. `Initialize` leaves out `Fx_TicketBoost`.
    void CreatePool(FxEffectType type);
    EffectPool* PoolOf(FxEffectType type);
    // Ends every effect that is playing.
    void Release();

private:
    Node& CreateCanvas(const char* name, int order);
    Ref<FxEffect> Take(FxEffectType type);
    void StartTrail(FxEffectType type, Vec3 startPos, Vec3 endPos, Vec3 p1, float moveTime, bool isUse);

    Ref<Node> _effectObj, _effect7800;
    std::map<FxEffectType, std::shared_ptr<Template>> _prefabs;
    std::map<FxEffectType, EffectPool> _pools;
    std::vector<Ref<FxEffect>> _effectList;
};

} // namespace KVRT
