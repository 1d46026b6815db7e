/*
 * Keeps one flag per floating button in the preferences. The first question stores a starting
 * value, later ones read it back, and the setters turn it to 1 for good.
 */
#include "ui/util/floating_button_visiblitiy_utility.h"

#include "data/state/data_manager.h"
#include "engine/platform/preferences.h"
#include "services/config/config_records.h"
#include "services/config/config_utility.h"

namespace KVRTUtility {
namespace {

constexpr int kFreeGiftTutorialPhase = 11;

bool ReadFlag(const char* key, bool firstValue) {
    auto& store = Preferences::Instance();
    // The starting value is frozen once stored: a feature that is off at the first question stores
    // 0, and switching it on later still answers false until the introduction is marked as shown.
    if (!store.HasKey(key)) store.SetInt(key, firstValue);
    return store.GetInt(key) == 1;
}

} // namespace

bool FloatingButtonVisiblitiyUtility::IsRouletteVisibleLastTime() {
    const auto* config = ConfigUtility::Get<RouletteConfig>();
    // Without a config the flag is not touched, so the starting value waits until one is there.
    return config && ReadFlag(KEY_ROULETTE, config->IsFeatureEnabled());
}

void FloatingButtonVisiblitiyUtility::SetRouletteIntroShown() {
    Preferences::Instance().SetInt(KEY_ROULETTE, 1);
}

bool FloatingButtonVisiblitiyUtility::IsFreeGiftLastTime() {
    return ReadFlag(KEY_FREE_GIFT,
                    DataManager::PlayerInfo.TutorialInfo.IsTutorialPhaseComplete(kFreeGiftTutorialPhase));
}

void FloatingButtonVisiblitiyUtility::SetFreeGiftIntroShown() {
    Preferences::Instance().SetInt(KEY_FREE_GIFT, 1);
}

} // namespace KVRTUtility
