/*
 * Shows what a shop row contains and sells it for a fixed number of rubies. ShopItemPopup::Open
 * has the list controller load the row, and each cell then draws one entry. Buying goes from
 * OnClickBuy through a question to OnConfirmBuy, where Grant picks the trade by the row's shop
 * type. A theme or note skin can also be previewed: the cell reads from the list controller where
 * the player came from, reserves those popups for the return, and leaves the lobby for the game
 * scene.
 */
#include "rewards/shop/shop_item_popup.h"

#include <fmt/format.h>

#include "core/scene/fade_in_out.h"
#include "core/scene/scene_loader.h"
#include "data/play_data/play_data_manager.h"
#include "data/queries/key_value_info_utility.h"
#include "data/queries/language_utility.h"
#include "data/queries/music_queries.h"
#include "data/queries/music_thema_info_utility.h"
#include "data/queries/shop_queries.h"
#include "data/state/data_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "lobby/scene/lobby_scene.h"
#include "rewards/shop/purchase_question.h"
#include "services/analytics/analytics_manager.h"
#include "ui/popup/message_box_utility.h"
#include "ui/popup/tween_animation_utility.h"
#include "ui/top_bar/ui_manager.h"
#include "ui/util/global_value_utility.h"

namespace KVRT {
namespace {

using Product = ShopProductInfoType;

bool IsLook(Product type) {
    // Decides how an entry's value is read: for these two types it is a recipe to look up, for the
    // others an amount to print.
    return type == Product::Thema || type == Product::NoteSkin;
}

void Tell(std::string_view key) {
    MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription(key));
}

} // namespace

// ---- the list ----

void ShopDetailScrollController::LoadData(int shopIndex, int musicIndex, int collectionIndex) {
    // Momentum left from the last scroll would carry the new list away from the top, so it is
    // stopped before the position is reset.
    CachedScrollRect()->StopMovement();
    CachedScrollRect()->content->SetAnchoredPosition({0, 0});
    _tableData.clear();
    _cashBtn->SetActive(false);
    _rubyBtn->SetActive(false);
    _musicIndex = musicIndex;
    _collectionIndex = collectionIndex;
    _parentIndex = shopIndex;

    if (const ShopCSVData* row = ShopInfoUtility::GetShopInfoData(shopIndex)) {
        _titleTxt->SetText(row->GetItemName());
        // Ruby and cash rows both show the fixed price, so a row priced at 300 still reads 50.
        // Other purchase types leave the button hidden.
        const auto purchase = ShopPurchaseType(row->PurchaseType);
        if (purchase == ShopPurchaseType::Ruby || purchase == ShopPurchaseType::Cash) {
            _rubyBtn->SetActive(true);
            _rubyPriceTxt->SetText(fmt::format("{}", ShopItemPopup::kRubyPrice));
        }
        for (const int index : row->ProductInfos) {
            const ShopProductInfoCSVData* product = ShopProductInfoUtility::GetShopProductInfoData(index);
            if (!product) continue;
            _tableData.push_back({product->Index, LanguageUtility::GetDescription(product->ItemName),
                                  LanguageUtility::GetDescription(product->ItemNameDesc), product->Value,
                                  ShopInfoUtility::Instance().LoadShopItemSprite(product->ItemFileName), _descriptionUI,
                                  Product(product->ProductInfoType)});
        }
        // Index 0 marks this last entry as the notes, which a cell shows by adopting the shared
        // node. An unknown row gets no entries at all.
        _tableData.push_back({.Object = _descriptionUI});
    }
    _descBtnText->SetText(LanguageUtility::GetDescription("BUTTON_DETAIL"));
    _descText->SetText(LanguageUtility::GetDescription("LOBBY_SHOP_PURCHASE_DESCRIPTION"));
    UpdateContents();
}

void ShopScrollDetailItem::RemoveUI() {
    // The notes node is shared between cells. It is handed back only while it is still a child of
    // this one; if another cell has adopted it since, taking it away would blank that cell.
    if (_currentData.index == 0 && _currentData.Object && _currentData.Object->Parent() == &GetNode()) {
        _currentData.Object->SetParent(_objectParent, Keep::Local);
        _currentData.Object->SetActive(false);
    }
    _uiGroup->SetActive(false);
    _itemImg->SetSprite(nullptr);
    _itemName->SetText("");
    _itemDesc->SetText("");
    _itemCount->SetText("");
    _playBtnOneTimePushCheck = false;
}

void ShopScrollDetailItem::UpdateContent(const ShopDetailItemInfo& itemData) {
    // Must run before _currentData is replaced, since it reads the old entry to give the notes
    // node back. It leaves that entry unchanged, which matters when RefreshContent passes
    // _currentData itself.
    RemoveUI();
    _currentData = itemData;
    if (itemData.index != 0) {
        _uiGroup->SetActive(true);
        _itemImg->SetSprite(itemData.ItemSprite);
        _itemName->SetText(itemData.ItemName);
        _itemDesc->SetText(itemData.ItemDesc);
        // A buyer is told how many, before paying; a look's value is its recipe, not an amount.
        if (!IsLook(itemData.ProductType)) _itemCount->SetText(fmt::format("x{}", itemData.ItemValue));
        _playBtn->SetActive(IsLook(itemData.ProductType));
    } else if (itemData.Object) {
        itemData.Object->SetParent(GetNode(), Keep::Local);
        itemData.Object->SetActive(true);
    }
}

void ShopScrollDetailItem::OnClickCollectionOpen() {
    // The index is tested first, so a tap on the notes entry returns without setting the check.
    if (_currentData.index == 0 || std::exchange(_playBtnOneTimePushCheck, true)) return;
    const auto list = ShopDetailScrollController::Instance();
    if (IsLook(_currentData.ProductType) && list) {
        DataManager::InGameInfo.SetSelectedMusicIndex(KeyValueInfoUtility::GetValue<int>("CRAFT_PREVIEW_MUSICIDX"),
                                                      true, false, false);
        if (_currentData.ProductType == Product::Thema) {
            const auto* theme = MusicThemaInfoUtility::GetThemaDataByRecipe(_currentData.ItemValue);
            // A recipe that belongs to no theme falls back to index 0.
            GlobalValueUtility::gPreviewThemaIndex = theme ? theme->Index : 0;
        } else {
            const auto* skin = MusicNoteSkinInfoUtility::GetMusicNoteSkinByRecipe(_currentData.ItemValue);
            GlobalValueUtility::gPreviewNoteSkinIndex = skin ? skin->Index : 0;
        }
        auto& loader = *SceneLoader::Instance();
        loader._loadsceneType = SceneType::Ingame;
        loader._useLoadScene = true;
        loader._loadingSceneType = SceneType::Loading;

        UIManager& reserve = UIManager::Instance();
        // An index of 0 means the detail was not opened from that place, so nothing is reserved
        // for it. The detail itself is reserved in either case, under the row it was showing.
        if (list->MusicIndex() != 0) reserve.SetReserveOpenPopUp(PopUpType::MusicList, list->MusicIndex());
        if (list->CollectionIndex() != 0) {
            reserve.SetReserveOpenPopUp(PopUpType::Collection_Detail, _currentData.ItemValue);
        }
        reserve.SetReserveOpenPopUp(PopUpType::ShopDetail, list->ParentIndex());
        if (const auto lobby = LobbyScene::Current()) lobby->AllClosePopUp();
        FadeInOut::Instance()->FadeOut();
    }
    _playBtnOneTimePushCheck = false;
}

void ShopDescriptionUI::OnClickPurchaseDetailBtn() {
    const std::string url = Settings::Text("publisher/termsOfServiceUrl");
    // With no address in the settings the button does nothing.
    if (!url.empty()) UrlOpener::Instance().Open(url);
}

// ---- the popup ----

void ShopItemPopup::Open(int shopIndex, int musicIndex, int collectionIndex, ShopSource, Action<bool> onComplete) {
    AddPopUpIInterface();
    SetActive(true);
    _isShowing = true;
    _currentItemIndex = shopIndex;
    _onComplete = std::move(onComplete);
    _oneTimeBuyCheck = false;
    _shopItem = ShopInfoUtility::GetShopInfoData(shopIndex);
    AnalyticsManager::Instance().LogEvent(fmt::format("Purchase_ViewDetail_{}", shopIndex));
    _ShopDetailUICtrl->LoadData(shopIndex, musicIndex, collectionIndex);
    _transition.Open(objMainUIGroup, _bgImage, _bgAlphaMaxValue);
}

void ShopItemPopup::OnClickBuy() {
    // The check stays set while the question is open, so further taps do not stack a second one.
    // Cancelling, closing or an app pause releases it.
    if (!_shopItem || std::exchange(_oneTimeBuyCheck, true)) return;
    // An early answer for the player: 49 rubies stop here, 50 go on to the question.
    if (DataManager::PlayerInfo.Ruby() < kRubyPrice) {
        Tell("PURCHASE_ERROR_07");
        _oneTimeBuyCheck = false;
        return;
    }
    const std::string price = LanguageUtility::GetDescriptionFormat("SHOP_PRICE_RUBIES", kRubyPrice);
    MessageBoxUtility::MessageBoxConfirmCancel(PurchaseQuestion(*_shopItem, price),
                                               Bind(this, &ShopItemPopup::OnConfirmBuy),
                                               Bind(this, &ShopItemPopup::OnCancelBuy));
}

// The row's own price is not taken: here it costs the 50 rubies alone, paid in the goods' own trade so that the
// balance moves once, checked at the confirm. Nor is it the channel's voucher pack of the same name.
bool ShopItemPopup::Grant(const ShopCSVData& row) {
    // The price is changed on a copy, as the row belongs to the shop table and other screens read
    // it.
    ShopCSVData priced = row;
    priced.PurchaseType = int(ShopPurchaseType::Ruby);
    priced.Price = kRubyPrice;
    priced.ItemCodeName.clear();
    LobbyPlayDataProc& lobby = PlayDataManager::LobbyProc();
    switch (ShopLocationType(row.ShopType)) {
        case ShopLocationType::RecommendedShop: return lobby.BuyRecommendedItem(priced) == PlayDataResult::Success;
        case ShopLocationType::SpecialShop: return lobby.BuySepcialItem(priced) == PlayDataResult::Success;
        case ShopLocationType::GoldShop: return lobby.ChargeGold(priced) == PlayDataResult::Success;
        case ShopLocationType::PackageShop: return lobby.BuyPackageItem(priced) == PlayDataResult::Success;
        // A row of any other shop type can be granted only as a package, so with fewer than two
        // goods it counts as a failed purchase.
        default: return row.ProductInfos.size() >= 2 && lobby.BuyPackageItem(priced) == PlayDataResult::Success;
    }
}

void ShopItemPopup::OnConfirmBuy() {
    // The balance may have changed while the question was asked: the trade checks the price at this tap.
    const bool granted = _shopItem && Grant(*_shopItem);
    if (!granted) Tell("PURCHASE_ERROR_10");
    // Told before Close, which drops the callback. It is moved out first so that it cannot run
    // twice, and it hears false when the grant failed.
    if (auto done = std::exchange(_onComplete, {})) done(granted);
    Close();
}

void ShopItemPopup::Close() {
    if (!std::exchange(_isShowing, false)) return;
    // Closing without a confirm reports nothing: the caller's callback is discarded, not called
    // with false.
    _onComplete = {};
    _oneTimeBuyCheck = false;
    RemovePopUpIInterface();
    _transition.Close(objMainUIGroup, _bgImage, _bgAlphaMaxValue, Bind(this, &ShopItemPopup::OnClosed));
}

void ShopItemPopup::OnClosed() {
    // The popup is hidden, not destroyed, and Open sets its state afresh.
    SetActive(false);
}

} // namespace KVRT
