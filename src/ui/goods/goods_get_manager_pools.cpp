// The pools of flying icons.
#include "ui/goods/goods_get_base.h"
#include "ui/goods/goods_get_manager.h"
#include "ui/top_bar/goods_counter.h"

namespace KVRT {
namespace {

using enum GoodsType;

// The materials share a pool, and so do the recipes.
GoodsType PoolKindOf(GoodsType type) {
    // This tests a range, so any kind that the enum places between the two materials lands in the
    // same pool.
    if (type >= Material_1 && type <= Material_4) return Material_1;
    return type == RecipeNoteSkin ? RecipeThema : type;
}

} // namespace

// Each step waits a frame, seventeen in all, even for a pool that a direct `PoolOf` call has made
// earlier.
Routine GoodsGetManager::CreateAllGoodsPools() {
    co_await CreateGoldPointPool();
    co_await CreateRubyPointPool();
    co_await CreateTicketPointPool();
    co_await CreateBonusBoxPool();
    co_await CreateClockPointPool();
    co_await CreateMaterialBoxPool();
    co_await CreateMaterialPointPool();
    co_await CreateRecipeIconPool();
    co_await CreateGoldKeyIconPool();
    co_await CreateTicketBoostIconPool();
    co_await CreateSuperRecoveryIconPool();
    co_await CreateBombRemoveIconPool();
    co_await CreateSlowDownIconPool();
    co_await CreateEnduranceIconPool();
    co_await CreatePianoMusicIconPool();
    co_await CreateGuitarMusicIconPool();
    co_await CreateGoldenTicketIconPool();
}

Routine GoodsGetManager::CreatePool(GoodsType type) {
    PoolOf(type);
    co_await Wait::Frame();
}

// Expects the shared kind, which `PoolOf` works out first: Material_3 arrives here as Material_1
// and gets the default.
int GoodsGetManager::InitialIconCount(GoodsType type) const {
    switch (type) {
        case TicketBoost:
        case GoldenTicket: return 1;
        case Clock:
        case RecipeThema:
        case PianoMusic:
        case GuitarMusic: return 5;
        case SuperRecoveryPotion:
        case BombRemovalItem:
        case SlowdownItem:
        case EnduranceItem: return 10;
        case GoldKey: return _goldKeyIconCount;
        default: return _maxValue;
    }
}

GoodsGetManager::IconPool* GoodsGetManager::PoolOf(GoodsType type) {
    const GoodsType kind = PoolKindOf(type);
    // Must come before `_pools[kind]`, which would add an entry for a kind without icons.
    if (!_iconPrefabs.contains(kind)) return nullptr;
    // Inserting into a std::map leaves references to its other entries valid, so pool pointers
    // handed out earlier survive the making of further pools.
    IconPool& pool = _pools[kind];
    if (pool.IsInitialized()) return &pool;

    pool.InitializeCreateCount = InitialIconCount(kind);
    pool.ExpandCreateCount = _extendCreateCount;
    pool.OnTake = [](Ref<GoodsGetBase> icon) {
        icon->GetNode().SetLocalPosition(Vec3{0});
        icon->GetNode().SetScale(1);
    };
    pool.OnTakeWrapper = [](IconPool::Wrapper handle) { handle.Value()->SetPointWrapper(handle); };
    pool.OnRelease = [](Ref<GoodsGetBase> icon) { icon->SetActive(false); };
    pool.OnObjectDestroy = [](Ref<GoodsGetBase> icon) {
        if (icon) icon->GetNode().Destroy();
    };
    // Binds `kind` and not `type`, because the originals are listed by shared kind and
    // `CreateIcon` finds its own with `at`, which throws on a missing key.
    pool.SetOnCreate(Bind(this, &GoodsGetManager::CreateIcon, kind));
    return &pool;
}

Ref<GoodsGetBase> GoodsGetManager::CreateIcon(GoodsType type) {
    const GoodsGetBase& original = *_iconPrefabs.at(type);
    GoodsGetBase& icon = CloneOf(original, original.GetNode().Parent());
    icon.SetBezierTransform(_bezierTransform);
    // So that a heap of coins does not turn in step.
    if (icon._loop) icon.SetFrame(icon.GetNode().SiblingIndex());
    const bool isCurrency = type == Gold || type == Ruby || type == Ticket;
    // Looked up once for each copy, as it is created; if there is no counter then, this parent is
    // not set.
    if (const auto counter = CounterOf(type); counter && isCurrency) icon.SetParentTr(counter->EffectTr);
    return icon;
}

GoodsGetBase& GoodsGetManager::TakeIcon(GoodsType type, int share) {
    // The pool is not checked for null, so callers must pass a kind that has an original.
    GoodsGetBase& icon = *PoolOf(type)->Take().Value();
    // Set on every take, because the icon may last have flown as another kind of its pool, such as
    // Material_4 before Material_2.
    icon.SetType(type);
    icon.SetGoodsValue(share);
    return icon;
}

void GoodsGetManager::DisposeAll() {
    for (auto& [kind, pool] : _pools) pool.Dispose();
}

} // namespace KVRT
