#include "core/startup/initializer_scene.h"

#include "core/assets/addressable_loader.h"
#include "data/csv/csv_data_manager.h"
#include "data/options/option_data_manager.h"
#include "engine/base/log.h"

namespace KVRT::Initializer {

Routine TitleSceneLoader::Load() {
    co_await Scenes::Load(AddressableLoader::GetScenePath("Title"));
}

Routine InitializerScene::Run() {
    // The title tries again, and tells the player if it is still broken.
    Guarded("Loading the texts", [] { CSVDataManager::Instance().LoadLanguage(); });
    OptionDataManager::Instance().LoadOptionData();
    co_await loader->Load();
}

} // namespace KVRT::Initializer
