/*
 * Shows a timed shop offer and leads a buyer to its detail. Open fills in the texts and asks for
 * the picture; OnPicture then shows the popup, or closes it when there is none. Close plays the
 * tween and ends in OnClosed, which tells the caller, clears the picture and saves.
 */
#include "rewards/shop/shop_induce_popup.h"

#include "core/app/game_manager.h"
#include "data/queries/language_utility.h"
#include "data/queries/shop_queries.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "ui/popup/message_box_utility.h"
#include "ui/popup/tween_animation_utility.h"
#include "ui/top_bar/common_top_ui_popup.h"

namespace KVRT {

void ShopInducePopup::Open(const ShopCSVData& row, bool isType, const std::string& desc, Action<bool> onClosed,
                           Action<bool> onBuyClosed) {
    _shopItem = &row;
    _isType = isType;
    _onClosed = std::move(onClosed);
    _onBuyClosed = std::move(onBuyClosed);
    _isShowing = true;
    const auto [category, position] = ShopInfoUtility::GetShopPopSaveData(&row);
    DataManager::ShopInduceInfo.Set(category, position);

    _mainImg->SetActive(false);
    _mainImg->SetSprite(nullptr);
    _priceTxt->SetText("NULL");
    _itemDesc->SetText("");
    _offlineBlockObj->SetActive(GameManager::IsOffline());
    const bool linked = ShopInfoUtility::GetLinkItem(row.Index) != nullptr;
    if (_linkPriceTxt) _linkPriceTxt->SetText("NULL");
    if (_limitedGroup) _limitedGroup->SetActive(linked);
    // A row without a picture of its own has nothing to show, so it closes as if declined.
    if (row.PopUpFileName == "0" || row.PopUpFileName.empty()) return OnPicture(desc, nullptr);
    // The popup stays hidden until OnPicture, though _isShowing is already true while the picture
    // is awaited.
    ShopInfoUtility::GetShopInduceSprite(row.Index, Bind(this, &ShopInducePopup::OnPicture, desc));
}

void ShopInducePopup::OnPicture(std::string desc, std::shared_ptr<Sprite> picture) {
    _mainImg->SetActive(true);
    if (!picture) return Close(false);
    _mainImg->SetSprite(std::move(picture));
    AddPopUpIInterface();
    if (!desc.empty()) _itemDesc->SetText(desc);
    SetActive(true);
    TweenAnimationUtility::OpenPopUpTween(objMainUIGroup, _bgImage, _bgAlphaMaxValue);
}

void ShopInducePopup::Close(bool isBuy) {
    // Lets one close through per Open, so a tap on buy followed by a close request reports once.
    if (!std::exchange(_isShowing, false)) return;
    RemovePopUpIInterface();
    // Without a picture the popup was not activated by this Open, so there may be nothing to tween
    // and the end is reached directly.
    if (!IsActiveSelf()) return OnClosed(isBuy);
    TweenAnimationUtility::ClosePopUpTween(objMainUIGroup, _bgImage, _bgAlphaMaxValue,
                                           Bind(this, &ShopInducePopup::OnClosed, isBuy));
}

void ShopInducePopup::OnClosed(bool isBuy) {
    if (auto told = std::exchange(_onClosed, {})) told(isBuy);
    SetActive(false);
    _mainImg->SetActive(false);
    _mainImg->SetSprite(nullptr);
    // An offer opened with isType set leaves the time of the next one as it was.
    if (!_isType) DataManager::PlayerInfo.SetNextShopInduceOpenTime(GameClock::Now());
    OffLineDataManager::Instance().SaveGameData();
}

void ShopInducePopup::OnClickBuy() {
    const ShopCSVData* row = _shopItem;
    // Copied before Close, because OnClosed empties _onClosed and may run within that call. The
    // detail popup below still needs it.
    Action<bool> onClosed = _onClosed;
    Close(true);
    if (!row) return;
    // The detail popup takes over for a row of two or more goods.
    if (row->ProductInfos.size() > 1) {
        if (const auto bar = CommonTopUIPopup::Instance())
            bar->OpenShopDetailPop(row->Index, 0, 0, ShopSource::Popup, onClosed);
    } else if (row->GetProductID().empty()) {
        MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription("PURCHASE_ERROR_10"));
    }
}

} // namespace KVRT
