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
    // The title loads these tables again, and it is the first scene that can tell the player about a broken one.
    if (!Guarded("Loading the shop tables", [] { CSVDataManager::Instance().LoadIAPData(); })) co_return;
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
    co_await StartPurchases();
    if (!PXOManager::PXO()) co_await StartAds();
    co_await consentScreen->Hide();
    Scenes::Load("Initializer");
}

} // namespace KVRT
