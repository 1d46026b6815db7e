/*
 * Fills the popup from one shop row and passes a tap on buy onward. Open has to run first, since
 * it keeps the row and the callback that OnClickBuy uses later.
 */
#include "lobby/popups/generic_shop_pack_popup.h"

#include "data/queries/language_utility.h"
#include "data/queries/shop_queries.h"
#include "engine/canvas/text.h"
#include "services/billing/billing_manager.h"
#include "ui/popup/instance_message_utility.h"
#include "ui/top_bar/common_top_ui_popup.h"

namespace KVRT {

void GenericShopPackPopup::Open(const ShopCSVData& shopData, Action<bool> onClosed) {
    // Only the address is kept, so the row has to outlive the popup's use of it.
    _shopData = &shopData;
    _onClosed = std::move(onClosed);
    const std::string price = BillingManager::Instance().GetLocalizedPrice(shopData.ItemCodeName);
    _priceLabel->SetText(price.empty() ? LanguageUtility::GetDescription("BUTTON_GET") : price);
    for (const int index : shopData.ProductInfos) {
        const auto* product = ShopProductInfoUtility::GetShopProductInfoData(index);
        // An index without product data is skipped; a product with a Value of 500 puts "+500" on
        // the labels of its type.
        if (!product) continue;
        for (const auto& reward : _rewardLabels) {
            if (int(reward.productType) == product->ProductInfoType) {
                reward.label->SetText(fmt::format("+{}", product->Value));
            }
        }
    }
    Show();
}

void GenericShopPackPopup::OnClickBuy() {
    if (!IsOpen() || !_shopData) return;
    Hide();
    const auto topBar = CommonTopUIPopup::Instance();
    if (_shopData->ProductInfos.size() > 1 && topBar) {
        // The callback moves on with the pack, which leaves this popup without one.
        topBar->OpenShopDetailPop(_shopData->Index, 0, 0, ShopSource::Popup, std::move(_onClosed));
    } else if (!BillingManager::Instance().IsAvailable()) {
        InstanceMessageUtility::SetInstanceMessage(LanguageUtility::GetDescription("OFFLINE_MSG_02"));
    }
}

} // namespace KVRT
