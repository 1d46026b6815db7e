#include "services/device/game_service_manager.h"

#include "data/csv/csv_data_manager.h"
#include "data/queries/language_utility.h"
#include "ui/popup/message_box_utility.h"

namespace KVRT {

void GameServiceManager::OpenGameServiceUI(GameServiceType) const {
    // This build has no game service behind it: the player is told so in their own language.
    MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription("GAME_SERVICE_UNAVAILABLE"));
}

void GameServiceManager::CheckEnumList() const {
    auto& rows = CSVDataManager::Instance().GAMESERVICEINFO.Order();
    for (size_t at = 0; at < rows.size();) {
        if (rows[at]->AchievementType > int(AchievementType::TowerComplete)) {
            Log::Error("GameServiceInfo RemoveAt : {}", at);
            rows.erase(rows.begin() + at);
        } else {
            ++at;
        }
    }
}

} // namespace KVRT
