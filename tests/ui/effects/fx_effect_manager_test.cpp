/*
 * Starts the shared effect manager and checks its pools: how they are filled, how they grow, and
 * how they do without a template that cannot be loaded.
 */
#include "ui/effects/fx_effect_manager.h"

#include <gtest/gtest.h>

#include "core/assets/addressable_loader.h"
#include "support/frames.h"

namespace KVRT {
namespace {

using enum FxEffectType;

bool Initialize() {
    const Task task = FxEffectManager::Instance().StartTask(FxEffectManager::Instance().Initialize());
    return test::RunUntil([task] { return task.IsDone(); }, 1);
}

TEST(FxEffectManagerTest, GoesOnWithoutAMissingTemplateAndASecondStartUpAddsNothing) {
    auto& effects = FxEffectManager::Instance();
    const std::string address = AddressableLoader::GetAssetPath("Effect/Fx_Goods", AssetFolder::Prefabs);
    Assets::Override(address, std::nullopt);
    ASSERT_TRUE(Initialize());
    EXPECT_EQ(effects.PoolOf(Fx_Goods), nullptr);
    // With no pool for its type, the effect is skipped without an error.
    effects.StartGoodEffect(Vec3{0}, Vec3{1}, Vec3{0}, 1, false);

    ASSERT_TRUE(Initialize());
    // Still one child for each of the two pools that loaded, and ten explosions instead of twenty.
    EXPECT_EQ(effects.GetNode().ChildCount(), 2);
    EXPECT_EQ(effects.PoolOf(Fx_Explosion)->TotalCreated(), 10);
}

TEST(FxEffectManagerTest, APoolGrowsByFiveAndGetsItsEffectsBack) {
    auto& effects = FxEffectManager::Instance();
    ASSERT_TRUE(Initialize());
    for (int i = 0; i < 16; ++i) effects.StartCurrencyGetEffect(GoodsType::Material_1, {0, 0}, nullptr);
    // Objects() holds the effects at rest. Fifteen would not serve 16 requests, so the pool has
    // grown to 20 and 4 are left.
    EXPECT_EQ(effects.PoolOf(Fx_CurrencyGet)->Objects().size(), 4u);
    test::RunSeconds(1.1);
    effects.Release();
    EXPECT_EQ(effects.PoolOf(Fx_CurrencyGet)->Objects().size(), 20u);
}

} // namespace
} // namespace KVRT
