#pragma once

#include "core/namespaces.h"

namespace KVRTUtility {

// Whether the lobby's floating buttons have had their introduction. A player who already had the feature when first
// asked needs none.
class FloatingButtonVisiblitiyUtility {
public:
    static constexpr const char* KEY_ROULETTE = "FloatingVisible.Roulette";
    static constexpr const char* KEY_FREE_GIFT = "FloatingVisible.FreeGift";

    static bool IsRouletteVisibleLastTime();
    static void SetRouletteIntroShown();
    static bool IsFreeGiftLastTime();
    static void SetFreeGiftIntroShown();
};

} // namespace KVRTUtility
