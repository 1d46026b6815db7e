#pragma once

#include <array>

#include "core/app/common_behaviour.h"

namespace KVRT {

// The channel edition's card draw: each card is one of six kinds, picked by fixed weights.
class CardDrawingSystem : public CommonBehaviour {
public:
    enum class CardType { None, Coupon6, Coupon30, Coupon198, Coupon648, FreeAdFragment5, UncommonSkinChip5 };
    static constexpr int kKinds = 6;

    struct CardTypeWithProbability {
        CardType cardType;
        float Probability;
    };
    struct CardDrawResult {
        CardType cardType = CardType::None;
        int Fragments = 0;
        bool IsGuaranteed = false;
    };
    struct CardShowResult {
        CardType cardType = CardType::None;
        int Number = 0;
    };

    static constexpr std::array<CardTypeWithProbability, kKinds> kWeights{{{CardType::Coupon6, 0.64f},
                                                                           {CardType::Coupon30, 0.30f},
                                                                           {CardType::Coupon198, 0.04f},
                                                                           {CardType::Coupon648, 0.01f},
                                                                           {CardType::FreeAdFragment5, 0.005f},
                                                                           {CardType::UncommonSkinChip5, 0.005f}}};

    // Counts the card in "YaroPlayerGachaCount".
    CardDrawResult DrawCard();
    static CardType GetRandomCardType();
    static int drawCount();

    // Adds `count` cards of the kind to the stored counters, without saving them.
    static void Credit(CardType type, int count);
};

} // namespace KVRT
