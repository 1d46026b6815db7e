#include "services/billing/coinlet.h"

#include "engine/base/log.h"

namespace CorvinaFramework::Coinlet {

Coinlet& Coinlet::Instance() {
    static auto* instance = new Coinlet;
    return *instance;
}

void Coinlet::Init(const ICoinletCatalog& catalog, Ref<ICoinletListener> listener) {
    isInitialising = false;
    if (listener) listener->Initialised(true);
    InitialisedResultEvent(true);
    isInit = true;
}

void Coinlet::InitialisationFailed() {
    isInitialising = false;
    InitialisedResultEvent(false);
}

bool Coinlet::Purchase(const std::string& productId) {
    const PurchaseSuccessResponse response{{.ProductId = productId}};
    if (coinletListener) coinletListener->PurchaseSuccess(response);
    PurchaseSuccessEvent(response);
    return true;
}

bool Coinlet::RestorePurchases() const {
    if (!isInit) Log::Error("[Coinlet] : Coinlet is not initialised");
    return isInit;
}

void Coinlet::OnTransactionsRestored(bool success, const std::string& msg) {
    if (coinletListener) coinletListener->RestoredPurchases(success);
    RestoreProcessedEvent(success);
}

} // namespace CorvinaFramework::Coinlet
