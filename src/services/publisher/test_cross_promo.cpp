/*
 * Requests the cross promotion popup from the keyboard and logs the clicked or closed id and the
 * request's result.
 */
#include "services/publisher/test_cross_promo.h"

#include "engine/input/input.h"
#include "services/publisher/cross_promo_manager.h"

namespace CorvinaGames::GifCrossPromo {

void TestCrossPromo::OnStart() {
    CrossPromoManager::Ensure().ForceShow = false;
}

void TestCrossPromo::OnFrame() {
    // Both cases are searched, so Shift or Caps Lock makes no difference.
    if (Input::TypedText().find_first_of("aA") != std::string::npos) Show();
}

void TestCrossPromo::Show() {
    const bool shown =
        CrossPromoManager::Ensure().ShowRequest([](const std::string& id) { Log::Info("popup clicked:{}", id); },
                                                [](const std::string& id) { Log::Info("popup closed:{}", id); });
    Log::Info("result of request: {}", shown);
}

} // namespace CorvinaGames::GifCrossPromo
