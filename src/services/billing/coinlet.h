#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "services/namespaces.h"

namespace CorvinaFramework::Coinlet {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct CatalogItem {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct PurchaseResponse {
    std::string ProductId;
    double Amount = 0;
    std::string Currency;
};
struct PurchaseSuccessResponse : PurchaseResponse {
    std::string TransactionId, Reciept;
};
struct PurchaseFailedResponse : PurchaseResponse {
    std::string Error;
};
// The `Error` of a purchase that the player backed out of.
inline constexpr std::string_view kPurchaseCancelled = "cancelled";

class ICoinletCatalog {
public:
    virtual ~ICoinletCatalog() = default;
    virtual std::span<const CatalogItem> GetItems() const = 0;
};

class ICoinletListener {
public:
    virtual ~ICoinletListener() = default;
    virtual void Initialised(bool success) = 0;
    virtual void PurchaseSuccess(const PurchaseSuccessResponse& response) = 0;
    virtual void PurchaseFailed(const PurchaseFailedResponse& response) = 0;
    virtual void RestoredPurchases(bool success) = 0;
};

// The publisher's purchase wrapper, in front of a stand-in store: a purchase asks the player to confirm, costs nothing,
// and is remembered while it is not consumable, so that it can be restored.
class Coinlet {
public:
    static Coinlet& Instance();

    void Init(const ICoinletCatalog& catalog, Ref<ICoinletListener> listener = {});
    bool IsInit() const { return isInit; }
    // Whether the request was taken; its outcome is one of the two purchase events. One is asked at a time.
    bool Purchase(const std::string& productId);
    // Raises `ProductRestoredEvent` for everything owned, then `RestoreProcessedEvent`.
    bool RestorePurchases();
    bool IsConsumable(const std::string& productId) const;
    bool IsPurchased(const std::string& productId) const;
    bool IsSubscribed(const std::string& productId) const { return IsPurchased(productId); }

    // For a store to report through.
    void InitialisationFailed();
    void OnTransactionsRestored(bool success, const std::string& msg);

    Event<bool> InitialisedResultEvent, RestoreProcessedEvent;
    Event<const PurchaseSuccessResponse&> PurchaseSuccessEvent;
    Event<const PurchaseFailedResponse&> PurchaseFailedEvent;
    Event<const std::string&> ProductRestoredEvent;
    Ref<ICoinletListener> coinletListener;
    bool isInitialising = false, isPurchaseInProgress = false;

private:
    void Answer(const std::string& productId, bool confirmed);

    bool isInit = false;
    std::map<std::string, ProductType> _types;
};

} // namespace CorvinaFramework::Coinlet

namespace KVRT {
using CorvinaFramework::Coinlet::Coinlet;
using CorvinaFramework::Coinlet::PurchaseFailedResponse;
using CorvinaFramework::Coinlet::PurchaseSuccessResponse;
} // namespace KVRT
