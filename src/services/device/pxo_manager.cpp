/*
 * Keeps one static flag and raises an event when it changes, so each DisableForPXO component can
 * show or hide its node.
 */
#include "services/device/pxo_manager.h"

#include "services/billing/billing_manager.h"

namespace KVRT {

void PXOManager::Init() {
    BillingManager::Instance().OnInitialized.Add(&StoreInitialized);
    BillingManager::Instance().OnPurchaseCompleted.Add(&IAPPurchased);
}

void PXOManager::SetPXO(bool pxo) {
    // Setting the value it already has raises nothing.
    if (std::exchange(_pxo, pxo) != pxo) OnUpdated();
}

void DisableForPXO::OnCreate() {
    PXOManager::OnUpdated.Add(Bind(this, &DisableForPXO::Apply));
    Apply();
}

} // namespace KVRT
