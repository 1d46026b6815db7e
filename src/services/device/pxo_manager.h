#pragma once

#include "engine/scene/component.h"
#include "services/billing/coinlet.h"

namespace KVRT {

// The flag of the PXO edition, which has no ads, no consent screen and no roulette. This build never sets it.
class PXOManager {
public:
    static void Init();
    static bool PXO() { return _pxo; }
    static void SetPXO(bool pxo);

    static void StoreInitialized() {}
    static void CheckPXO() {}
    static void IAPPurchased(const PurchaseSuccessResponse& response) {}

    static inline Event<> OnUpdated;

private:
    static inline bool _pxo = false;
};

// Hides its node in the PXO edition.
class DisableForPXO : public Component {
public:
    void OnCreate() override;

private:
    void Apply() { SetActive(!PXOManager::PXO()); }
};

} // namespace KVRT
