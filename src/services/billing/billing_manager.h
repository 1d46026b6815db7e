#pragma once

#include <string>

#include "core/app/singletons.h"
#include "services/billing/coinlet.h"

namespace KVRT {

// Where a purchase was started.
enum class ShopSource { Unknown, Store, Popup };

// Buys shop items by their item code (`csvID`) and grants what was bought.
class BillingManager : public DontDestroyOnLoadObject<BillingManager> {
public:
    static BillingManager& Instance() { return InstanceOrCreate("BillingManager"); }
    void OnAppPause(bool) override { _oneTimebuy = true; }

    void Init();
    bool Initializing() const { return _initializing; }
    bool IsInitialized() const { return _isInitialized; }
    bool IsAvailable() const { return _isInitialized; }
    bool IsProductRequestFinished() const { return _isInitialized; }

    // Starts listening to the store. Start-up runs again after a change of language, so it may be called again.
    void RequestPurchases();
    void RestorePurchases();
    // `onResult` is told once whether the goods were granted.
    void BuyProduct(const std::string& csvID, ShopSource source, Action<bool> onResult = {});

    bool IsProductPurchased(const std::string& csvID) const;
    bool IsProductSubscribed(const std::string& csvID) const;
    std::string GetLocalizedPrice(const std::string& csvID) const { return {}; }

    Event<> OnInitialized;
    Event<const PurchaseSuccessResponse&> OnPurchaseCompleted;
    Event<const PurchaseFailedResponse&> OnPurchaseFailed;
    Event<bool> OnPurchaseRestored;

private:
    void ServiceInitialized(bool success);
    void PurchasedProduct(const PurchaseSuccessResponse& response);
    void PurchaseFailed(const PurchaseFailedResponse& response);
    void RestoreResponse(bool success);
    void RestoredProduct(const std::string& productId);
    void FinishPurchase(bool granted);

    bool _initializing = false, _isInitialized = false, _oneTimebuy = false;
    ShopSource _shopSource = ShopSource::Unknown;
    Action<bool> _onResultCallBack;
};

} // namespace KVRT
