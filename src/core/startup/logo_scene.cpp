#include "core/startup/logo_scene.h"

#include "core/tasks/wait_second.h"
#include "data/csv/csv_data_manager.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "services/ads/adwick.h"
#include "services/billing/billing_manager.h"
#include "services/device/pxo_manager.h"
#include "services/publisher/consent_screen.h"

namespace KVRT {
namespace {

Routine StartPurchases() {
    CSVDataManager::Instance().LoadIAPData();
    PXOManager::Init();
    BillingManager::Instance().Init();
    co_await Wait::Until([] { return BillingManager::Instance().IsInitialized(); });
}

Routine StartAds() {
    constexpr int kWaitCount = 31;
    Adwick::Init();
    for (int i = 0; i < kWaitCount; ++i) co_await WaitSecond::Get(0.1f);
}

} // namespace

Routine LogoScene::Run() {
    // Each is a task of its own, so that an exception ends only that step. The title loads the shop tables and starts
    // purchases again, and it is the first scene that can tell the player about a failure.
    co_await StartTask(StartPurchases());
    if (!PXOManager::PXO()) co_await StartTask(StartAds());
    co_await StartTask(consentScreen->Hide());
    Scenes::Load("Initializer");
}

} // namespace KVRT
