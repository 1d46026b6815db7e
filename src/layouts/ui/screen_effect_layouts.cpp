/*
 * Builds four effect prefabs from two recipes: a short trail of sparks, and a burst played by a
 * skeleton. Each recipe puts an FxEffect on the same root as its graphic and gives it one timing
 * value, and the constants at the end bind a prefab path to a recipe.
 */
#include "engine/assets/atlas.h"
#include "engine/particles/particle_emitter.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "layouts/kit/kit.h"
#include "ui/effects/fx_effect.h"

namespace KVRT {
namespace {

using namespace kit;

void BuildTrail(Node& root, Color color) {
    ParticleSettings sparks;
    sparks.sprites = {LoadSprite("Sparks/sparkle"), LoadSprite("Sparks/star")};
    // The caller's color is one of three, so the two trails share white and cream and differ in a
    // third of their palette.
    sparks.colors = {color, kWhite, kCream};
    sparks.rate = 45;
    sparks.duration = 0.4f;
    sparks.area = {30, 30};
    sparks.trail = true;
    sparks.life = {0.25f, 0.4f};
    sparks.speed = {10, 60};
    sparks.scale = {0.2f, 0.45f};
    sparks.spin = {-180, 180};
    sparks.endScale = 0.3f;
    root.Add<ParticleGraphic>(sparks).SetRaycastTarget(false);
    root.Add<FxEffect>()._offset_time = 0.35f;
}

void BuildBurst(Node& root, std::string_view skeleton) {
    auto& effect = root.Add<FxEffect>();
    // FxEffect holds a reference to the skeleton on its own node; the raycast is switched off so
    // that a burst over a button does not take its taps.
    effect._spineEffect = root.Add<SkeletonGraphic>(skeleton);
    effect._spineEffect->SetRaycastTarget(false);
    effect._default_life_time = 0.55f;
}

const PrefabLayout kGoods{"Effect/Fx_Goods", [](Node& root) { BuildTrail(root, kSun); }};
const PrefabLayout kTicketBoost{"Effect/Fx_TicketBoost", [](Node& root) { BuildTrail(root, kSky); }};
const PrefabLayout kExplosion{"Effect/Fx_Explosion", [](Node& root) { BuildBurst(root, "Effect/Explosion"); }};
const PrefabLayout kCurrencyGet{"Effect/Fx_CurrencyGet", [](Node& root) { BuildBurst(root, "Effect/CurrencyGet"); }};

} // namespace
} // namespace KVRT
