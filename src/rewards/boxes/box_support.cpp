/*
 * Names the skeleton skin for each kind of box, and puts up the offline message for callers that
 * cannot go on without a network.
 */
#include "rewards/boxes/box_support.h"

#include "core/app/game_manager.h"
#include "data/queries/language_utility.h"
#include "rewards/boxes/box_type.h"
#include "ui/popup/message_box_utility.h"

namespace KVRT {

// The names are string literals, so the returned pointer never needs freeing.
const char* BoxSkin(BoxType type) {
    switch (type) {
        case BoxType::BonusBox: return "BonusBox";
        case BoxType::MaterialBox: return "MaterialBox";
        case BoxType::LuckyBox: return "LuckyBox";
        case BoxType::RewardBox: return "RewardBox";
        default: return "";
    }
}

bool StopIfOffline() {
    if (!GameManager::IsOffline()) return false;
    MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription("OFFLINE_MSG_02"));
    return true;
}

} // namespace KVRT
