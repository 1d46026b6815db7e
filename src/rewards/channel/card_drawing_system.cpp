/*
 * Picks card kinds at random by fixed weight and turns a kind and a number of cards into additions
 * to the stored counters. Drawing counts the card but gives no goods. The caller credits them
 * through `Credit`, and has to do both within one trade so that a draw is saved together with its
 * goods.
 */
#include "rewards/channel/card_drawing_system.h"

#include "data/state/saturating.h"
#include "data/state/saved_keys.h"
#include "engine/base/random.h"
#include "rewards/channel/yaro_static_manager.h"

namespace KVRT {
namespace {

constexpr const char* kDrawCountKey = "YaroPlayerGachaCount";

void Add(const char* key, std::int64_t amount) {
    YaroStaticManager::AddCount(key, Saturate(amount));
}

} // namespace

CardDrawingSystem::CardDrawResult CardDrawingSystem::DrawCard() {
    Add(kDrawCountKey, 1);
    return {GetRandomCardType()};
}

CardDrawingSystem::CardType CardDrawingSystem::GetRandomCardType() {
    float total = 0;
    for (const auto& kind : kWeights) total += kind.Probability;
    // Scaling by the sum means the weights need not add up to exactly 1. With r = 0.70, Coupon6
    // leaves 0.06, which is below 0.30, so Coupon30 is drawn.
    double r = double(Random::Value()) * total;
    for (const auto& kind : kWeights) {
        if (r < kind.Probability) return kind.cardType;
        r -= kind.Probability;
    }
    // Reached only if float rounding leaves r at or above the last weight.
    return kWeights.back().cardType;
}

int CardDrawingSystem::drawCount() {
    return SavedKeys::GetInt(kDrawCountKey);
}

void CardDrawingSystem::Credit(CardType type, int count) {
    // The product is made in 64 bits, since 648 times a large count overflows an int; `Add` then
    // saturates it. Spending lowers only the first counter.
    const auto vouchers = [count](std::int64_t each) {
        Add(YaroStaticManager::kCouponKey, each * count);
        Add("YaroAllCouponCount", each * count);
    };
    switch (type) {
        case CardType::Coupon6: return vouchers(6);
        case CardType::Coupon30: return vouchers(30);
        case CardType::Coupon198: return vouchers(198);
        case CardType::Coupon648: return vouchers(648);
        case CardType::FreeAdFragment5: return Add(YaroStaticManager::kFragmentKey, 5 * std::int64_t(count));
        case CardType::UncommonSkinChip5: return Add(YaroStaticManager::kSkinChipKey, 5 * std::int64_t(count));
        default: return;
    }
}

} // namespace KVRT
