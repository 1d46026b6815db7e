#include "services/device/game_service_manager.h"

#include "data/csv/csv_data_manager.h"
#include "ui/popup/message_box_utility.h"

namespace KVRT {

void GameServiceManager::OpenGameServiceUI(GameServiceType) const {
    MessageBoxUtility::MessageBoxConfirm("GameService Not Available!");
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
