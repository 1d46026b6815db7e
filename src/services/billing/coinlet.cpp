/*
 * Runs purchases against a confirmation card and reports their outcome through events. Init
 * records the type of each catalog product; Purchase shows the card, and Answer turns the player's
 * choice into a success or a failure. Owned products live in SavedKeys, which is what IsPurchased
 * reads and RestorePurchases reports from.
 */
#include "services/billing/coinlet.h"

#include "data/queries/shop_queries.h"
#include "data/state/saved_keys.h"
#include "engine/base/log.h"
#include "engine/scene/template.h"
#include "services/billing/store_checkout.h"

namespace CorvinaFramework::Coinlet {
namespace {

// The product id "gem" gives "Store.Owned.gem". These keys are in players' saves, so a changed
// prefix would make owned products look unowned.
std::string OwnedKey(const std::string& productId) {
    return "Store.Owned." + productId;
}

} // namespace

Coinlet& Coinlet::Instance() {
    static auto* instance = new Coinlet;
    return *instance;
}

void Coinlet::Init(const ICoinletCatalog& catalog, Ref<ICoinletListener> listener) {
    for (const CatalogItem& item : catalog.GetItems()) _types[item.id] = item.type;
    isInitialising = false;
    if (listener) listener->Initialised(true);
    InitialisedResultEvent(true);
    isInit = true;
}

void Coinlet::InitialisationFailed() {
    isInitialising = false;
    InitialisedResultEvent(false);
}

// A product that is not in the catalog counts as consumable, so Answer saves no ownership for it.
bool Coinlet::IsConsumable(const std::string& productId) const {
    const auto type = _types.find(productId);
    return type == _types.end() || type->second == ProductType::Consumable;
}

bool Coinlet::IsPurchased(const std::string& productId) const {
    return KVRT::SavedKeys::HasKey(OwnedKey(productId));
}

bool Coinlet::Purchase(const std::string& productId) {
    if (isPurchaseInProgress) return false;
    const auto* row = KVRTUtility::ShopInfoUtility::GetShopInfoDatabyProductID(productId);
    const auto checkout = engine::Template::Find(KVRT::StoreCheckout::kAddress);
    if (!row || !checkout) {
        // Nothing to show it by: the store answers that it cannot sell it.
        PurchaseFailedEvent({{.ProductId = productId}, "unknown product"});
        // True although nothing was sold: the event has already given the outcome, and false would
        // make BuyProduct finish the same request twice.
        return true;
    }
    isPurchaseInProgress = true;
    // The id is captured by value because the answer comes after Purchase has returned, when the
    // caller's string may be gone.
    checkout->Instantiate<KVRT::StoreCheckout>().Show(
        row->GetItemName(), [productId](bool confirmed) { Instance().Answer(productId, confirmed); });
    return true;
}

void Coinlet::Answer(const std::string& productId, bool confirmed) {
    // Cleared before the events are raised, so that a listener can ask for the next purchase from
    // within its call.
    isPurchaseInProgress = false;
    if (!confirmed) {
        const PurchaseFailedResponse response{{.ProductId = productId}, std::string(kPurchaseCancelled)};
        if (coinletListener) coinletListener->PurchaseFailed(response);
        return PurchaseFailedEvent(response);
    }
    if (!IsConsumable(productId)) {
        // Saved with the goods that the purchase grants next, in the same frame.
        KVRT::SavedKeys::SetInt(OwnedKey(productId), 1);
    }
    const PurchaseSuccessResponse response{{.ProductId = productId}};
    if (coinletListener) coinletListener->PurchaseSuccess(response);
    PurchaseSuccessEvent(response);
}

bool Coinlet::RestorePurchases() {
    if (!isInit) {
        Log::Error("[Coinlet] : Coinlet is not initialised");
        return false;
    }
    // Goes through the catalog's products, so a saved key whose product has left the catalog
    // raises nothing.
    for (const auto& [id, type] : _types) {
        if (IsPurchased(id)) ProductRestoredEvent(id);
    }
    OnTransactionsRestored(true, {});
    return true;
}

void Coinlet::OnTransactionsRestored(bool success, const std::string& msg) {
    if (coinletListener) coinletListener->RestoredPurchases(success);
    RestoreProcessedEvent(success);
}

} // namespace CorvinaFramework::Coinlet
