/*
 * Turns a shop item code into a store purchase and hands out the goods once the store has
 * answered. BuyProduct keeps the caller's callback and asks Coinlet; the answer arrives through
 * the events that RequestPurchases listens to, and PurchasedProduct or PurchaseFailed passes it to
 * FinishPurchase. Init has to succeed first, since buying, restoring and the ownership queries
 * depend on _isInitialized. Restored products take their own path, which grants goods without
 * touching the callback or IsFirstPurchase.
 */
#include "services/billing/billing_manager.h"

#include "core/app/game_manager.h"
#include "data/play_data/play_data_manager.h"
#include "data/queries/language_utility.h"
#include "data/queries/shop_queries.h"
#include "data/state/data_manager.h"
#include "services/billing/iap_product_catalog.h"
#include "ui/popup/loading_block_utility.h"
#include "ui/popup/message_box_utility.h"

namespace KVRT {
namespace {

// A row with two or more goods is a package whatever its shop type, so that test comes before the
// switch. A ruby row with a single entry is refused on a restore, so restoring does not charge the
// rubies again.
PlayDataResult GrantGoods(const ShopCSVData& row, bool isRestore = false) {
    LobbyPlayDataProc& lobby = PlayDataManager::LobbyProc();
    if (row.ProductInfos.size() >= 2) return lobby.BuyPackageItem(row, isRestore);
    switch (ShopLocationType(row.ShopType)) {
        case ShopLocationType::PackageShop: return lobby.BuyPackageItem(row, isRestore);
        case ShopLocationType::None: return lobby.BuyCollectionItem(row, isRestore);
        case ShopLocationType::RecommendedShop: return lobby.BuyRecommendedItem(row, isRestore);
        case ShopLocationType::SpecialShop: return lobby.BuySepcialItem(row, isRestore);
        case ShopLocationType::RubyShop: return isRestore ? PlayDataResult::Failed : lobby.ChargeRuby(row);
        default: return PlayDataResult::Success;
    }
}

bool Grant(const ShopCSVData& row) {
    // Set first, because the grant saves.
    bool& hasPurchased = DataManager::PlayerInfo.IsFirstPurchase;
    const bool hadPurchased = std::exchange(hasPurchased, true);
    if (GrantGoods(row) == PlayDataResult::Success) return true;
    // Puts back the earlier value rather than false, so a player who had bought before keeps the
    // flag.
    hasPurchased = hadPurchased;
    return false;
}

} // namespace

void BillingManager::Init() {
    if (_initializing || _isInitialized) return;
    const IAPProductCatalog catalog;
    // Has to be set before Coinlet::Init, which raises the result event within the call; set
    // afterwards, it would stay true after the service had answered.
    _initializing = true;
    Coinlet::Instance().InitialisedResultEvent.Add(Bind(this, &BillingManager::ServiceInitialized));
    Coinlet::Instance().Init(catalog);
}

void BillingManager::ServiceInitialized(bool success) {
    // After a failure both flags are false, so Init can be called again.
    _initializing = false;
    if (!success) return;
    _isInitialized = true;
    OnInitialized();
    PlayDataManager::BillingProc().RefreshBillingProductInfo();
}

void BillingManager::RequestPurchases() {
    // An event keeps one of equal listeners, so a second call does not double the grants.
    Coinlet& store = Coinlet::Instance();
    store.PurchaseSuccessEvent.Add(Bind(this, &BillingManager::PurchasedProduct));
    store.PurchaseFailedEvent.Add(Bind(this, &BillingManager::PurchaseFailed));
    store.RestoreProcessedEvent.Add(Bind(this, &BillingManager::RestoreResponse));
    store.ProductRestoredEvent.Add(Bind(this, &BillingManager::RestoredProduct));
    // Comes last because owned products are reported within this call, and a listener added later
    // would miss them.
    RestorePurchases();
}

void BillingManager::RestorePurchases() {
    if (_isInitialized) Coinlet::Instance().RestorePurchases();
}

void BillingManager::BuyProduct(const std::string& csvID, ShopSource source, Action<bool> onResult) {
    if (!_isInitialized) return onResult(false);

    _oneTimebuy = false;
    LoadingBlockUtility::Loading(GameManager::Instance(),
                                 {Bind(this, [](BillingManager& self) { return self._oneTimebuy; })});
    _shopSource = source;
    // Stored before Purchase, which can raise PurchaseFailedEvent before it returns;
    // FinishPurchase then takes the callback from here.
    _onResultCallBack = onResult;
    const ShopCSVData* row = ShopInfoUtility::GetShopInfoData(csvID);
    // Purchase returns false without raising an event, so the request is ended here. When it
    // returns true an event ends it, even for a product that could not be sold.
    if (!row || !Coinlet::Instance().Purchase(row->ProductID_AOS)) FinishPurchase(false);
}

// The store reports its own product id, not a csvID, so the row is looked up again. Without a row,
// or when the grant fails, the callback gets false and OnPurchaseCompleted is not raised.
void BillingManager::PurchasedProduct(const PurchaseSuccessResponse& response) {
    const ShopCSVData* row = ShopInfoUtility::GetShopInfoDatabyProductID(response.ProductId);
    const bool granted = row && Grant(*row);
    FinishPurchase(granted);
    if (!granted) return;
    OnPurchaseCompleted(response);
    PlayDataManager::LobbyProc().UpdateStore();
}

void BillingManager::PurchaseFailed(const PurchaseFailedResponse& response) {
    // A player who backed out knows it: a cancel is no failure to report.
    if (response.Error != CorvinaFramework::Coinlet::kPurchaseCancelled) {
        MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription("PURCHASE_ERROR_10"));
    }
    FinishPurchase(false);
    OnPurchaseFailed(response);
}

void BillingManager::FinishPurchase(bool granted) {
    LoadingBlockUtility::CloseLoading();
    // The member is emptied before the callback runs, so a callback that starts another purchase
    // does not have its new callback wiped.
    std::exchange(_onResultCallBack, {})(granted);
}

void BillingManager::RestoredProduct(const std::string& productId) {
    // A purchase already counted up to its limit on this save is not granted again.
    if (const ShopCSVData* row = ShopInfoUtility::GetShopInfoDatabyProductID(productId)) GrantGoods(*row, true);
}

void BillingManager::RestoreResponse(bool success) {
    LoadingBlockUtility::CloseLoading();
    OnPurchaseRestored(success);
}

bool BillingManager::IsProductPurchased(const std::string& csvID) const {
    // Ownership is kept by product id, so two rows with the same ProductID_AOS both count as
    // purchased once either is.
    const ShopCSVData* row = ShopInfoUtility::GetShopInfoData(csvID);
    return _isInitialized && row && Coinlet::Instance().IsPurchased(row->ProductID_AOS);
}

bool BillingManager::IsProductSubscribed(const std::string& csvID) const {
    const ShopCSVData* row = ShopInfoUtility::GetShopInfoData(csvID);
    return _isInitialized && row && Coinlet::Instance().IsSubscribed(row->ProductID_AOS);
}

} // namespace KVRT
