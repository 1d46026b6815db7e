/*
 * Keeps one pool for each kind of effect and plays effects from them on request. Initialize makes
 * the canvases, loads the templates and then builds the pools, in that order, since a pool needs
 * both. A request takes an effect, sets it and starts it; the effect then returns by itself
 * through the wrapper it got when taken. _effectList remembers the effects created, so that
 * Release can reach those still out.
 */
#include "ui/effects/fx_effect_manager.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

#include "core/assets/addressable_loader.h"
#include "core/view/canvas_camera.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/template.h"
#include "layouts/core/draw_order.h"
#include "ui/effects/fx_effect.h"

namespace KVRT {
namespace {

using enum FxEffectType;

constexpr int kInitialCount = 10, kGrowth = 5;
constexpr int kSpecialInitialCount = 3, kSpecialGrowth = 1;

} // namespace

Routine FxEffectManager::Initialize() {
    if (!_effectObj) _effectObj = CreateCanvas("EffectParent", draw_order::kEffectsFront);
    if (!_effect7800) _effect7800 = CreateCanvas("EffectParent7800", draw_order::kEffectsBack);

    for (const FxEffectType type : {Fx_Goods, Fx_Explosion, Fx_CurrencyGet, Fx_TicketBoost}) {
        if (_prefabs[type]) continue;
        // The enumerator's name is also the asset's name: Fx_Goods loads "Effect/Fx_Goods". A
        // template that did not load stays null, so its pool is not made and a later call tries
        // again.
        const std::string path = fmt::format("Effect/{}", boost::describe::enum_to_string(type, ""));
        const AssetLoad load = AddressableLoader::LoadAsync<Template>(path, AssetFolder::Prefabs, AssetGroup::Lifetime);
        co_await load;
        _prefabs[type] = load.Result<Template>();
    }
    CreateGoodsFxPool();
    CreateExplosionFxPool();
    CreateCurrencyGetFxPool();
}

Node& FxEffectManager::CreateCanvas(const char* name, SortKey place) {
    Node& node = GetNode().AddChild(name);
    node.Add<Canvas>(place);
    node.Add<CanvasCamera>();
    return node;
}

void FxEffectManager::CreatePool(FxEffectType type) {
    const std::shared_ptr<Template> prefab = _prefabs[type];
    // The template is checked before _pools is indexed, so a missing one leaves no empty pool
    // behind for PoolOf to find.
    if (!prefab || _pools.contains(type)) return;
    const bool isSpecial = type == Fx_TicketBoost;
    const Ref<Node> birthplace = type == Fx_CurrencyGet ? _effect7800 : _effectObj;
    const Ref<Node> home = isSpecial ? _effect7800 : birthplace;

    EffectPool& pool = _pools[type];
    pool.InitializeCreateCount = isSpecial ? kSpecialInitialCount : kInitialCount;
    pool.ExpandCreateCount = isSpecial ? kSpecialGrowth : kGrowth;
    pool.OnTake = [type](Ref<FxEffect> effect) {
        effect->GetNode().SetLocalPosition(Vec3{0});
        // An explosion stays hidden until StartExplosionEffect shows it at its place.
        effect->SetActive(type != Fx_Explosion);
    };
    pool.OnTakeWrapper = [](EffectPool::Wrapper handle) { handle.Value()->SetEffectWrapper(handle); };
    pool.OnRelease = [home](Ref<FxEffect> effect) {
        effect->SetActive(false);
        // A currency effect plays under its caller's node. Back at home, it no longer depends on
        // how long that node lives.
        if (effect->GetNode().Parent() != home) effect->GetNode().SetParent(home, Keep::Local);
        effect->GetNode().SetLocalPosition(Vec3{0});
    };
    pool.OnObjectDestroy = [](Ref<FxEffect> effect) { effect->GetNode().Destroy(); };
    // The captured template keeps itself alive for as long as the pool may create more effects.
    pool.SetOnCreate(Bind(this, [prefab, birthplace](FxEffectManager& self) {
        FxEffect& effect = prefab->Instantiate<FxEffect>(birthplace);
        effect.SetActive(false);
        return self._effectList.emplace_back(effect);
    }));
}

// The pointer stays good when further pools are made, because a std::map does not move its
// elements.
FxEffectManager::EffectPool* FxEffectManager::PoolOf(FxEffectType type) {
    const auto found = _pools.find(type);
    return found == _pools.end() ? nullptr : &found->second;
}

// Null without a pool, which each caller checks before it sets the effect.
Ref<FxEffect> FxEffectManager::Take(FxEffectType type) {
    EffectPool* pool = PoolOf(type);
    return pool ? pool->Take().Value() : nullptr;
}

void FxEffectManager::StartTrail(FxEffectType type, Vec3 startPos, Vec3 endPos, Vec3 p1, float moveTime, bool isUse) {
    const auto effect = Take(type);
    if (!effect) return;
    effect->SetGoodsEffect(startPos, endPos, p1, moveTime, isUse);
    effect->StartGoodsEffect();
}

void FxEffectManager::StartGoodEffect(Vec3 startPos, Vec3 endPos, Vec3 p1, float moveTime, bool isUse) {
    StartTrail(Fx_Goods, startPos, endPos, p1, moveTime, isUse);
}

void FxEffectManager::StartSpecialItemEffect(Vec3 startPos, Vec3 endPos, Vec3 p1, float moveTime, bool isUse) {
    StartTrail(Fx_TicketBoost, startPos, endPos, p1, moveTime, isUse);
}

void FxEffectManager::StartExplosionEffect(Vec3 endPos) {
    const auto effect = Take(Fx_Explosion);
    if (!effect) return;
    effect->SetExplosionEffect(endPos);
    effect->StartExplosionEffect();
}

void FxEffectManager::StartCurrencyGetEffect(GoodsType type, Vec2 endPos, Ref<Node> parent) {
    const auto effect = Take(Fx_CurrencyGet);
    if (!effect) return;
    // The manager's own node is on no canvas, and no scene change takes a pooled effect from it.
    effect->SetGetEffect(type, Vec3(endPos, 0), parent ? parent : Ref(GetNode()));
    effect->StartGetEffect();
}

// References to destroyed effects go first, as the loop calls through each one. Idle effects are
// passed over: they have given up their wrapper, and ReleaseWrapper would destroy them instead of
// pooling them.
void FxEffectManager::Release() {
    std::erase_if(_effectList, [](const auto& effect) { return !effect; });
    for (const auto& effect : _effectList) {
        if (effect->IsPlaying()) effect->ReleaseWrapper();
    }
}

} // namespace KVRT
