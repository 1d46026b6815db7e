#pragma once

#include <vector>

#include "core/app/common_behaviour.h"
#include "data/play_data/play_data_callback.h"
#include "data/tables/shop_records.h"
#include "data/tables/table.h"
#include "engine/routine/routine.h"
#include "services/ads/ad_result_queue.h"

namespace engine {
class Image;
class Sprite;
class SkeletonGraphic;
class Text;
} // namespace engine

namespace KVRT {

namespace UI {
class CommonButton;
}
struct ShoplIitemInfo;

// One shop row on the shop page: its picture, name, limit and a price button that buys it by its purchase type.
// Parts that a slot's layout leaves out stay empty and are skipped.
class ShopItemUI : public CommonBehaviour, public IPlayDataCallbackBase {
public:
    void SetShopItem(const ShoplIitemInfo& entry);
    // `itemIndex` is the row's position in the shop table, from 1. Without a row the slot hides.
    void SetShopItemUI(int itemIndex);
    void UpdateUI() { SetShopItemUI(_currentItemIndex); }
    void SetEnable(bool enable);
    void Release();

    // Every purchase type buys through this one button.
    void OnClickBuy();
    void OnClickAdVideoPlay();

    int CurrentItemIndex() const { return _currentItemIndex; }

    PlayDataCallbacks DeclaredCallbacks() const override;
    void PlayDataResultCallback(PlayDataCode code, PlayDataResult result) override;
    bool ValidPlayDataRecvState() const override;

    void OnCreate() override { AddPlayDataBaseCallback(); }
    void OnDestroy() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override { ClearGuard(); }

    Ref<Node> _uiGroup;
    Ref<Image> _itemImage;
    Ref<SkeletonGraphic> _itemSpine, _rateSpine, _recommendSpine;
    Ref<Text> _ItemName, _ItemDesc, _itemCountTxt, _multiplierLabel;
    Ref<Node> _purchaseCountGroup;
    Ref<Text> _purchaseCountTxt;
    Ref<CommonButton> _adButton, _cashButton, _freeButton;
    Ref<Node> _freeBtnObj, _adBtnObj, _rubyBtnObj, _cashBtnObj;
    Ref<Text> _rubyPrice, _cashPrice;
    Ref<Node> _remainCountGroup;
    Ref<Text> _remainCountTxt, _remainTimeTxt, _freeRemainTimeTxt;
    Ref<Node> _freeEnableGroup, _freeDisableGroup, _adEnableGroup, _adDisableGroup;
    Ref<Image> _adBtnImg, _freeBtnImg, _cashBtnImg;
    std::shared_ptr<Sprite> _cashEnableImg, _freeEnableImg, _adBtnEnableImg, _commonDisableImg;
    Ref<Node> _purchaseObj, _offLineBlockGroup, _limitedGroup;
    Ref<Image> _purchaseImg;
    Color _purchaseBgColor = Color::White(), _purchaseTxtColor = Color::White();
    Ref<Text> _linkPriceTxt;
    // The channel's packs are paid in vouchers.
    Ref<Image> _cashIcon, _rubyIcon;
    std::shared_ptr<Sprite> _rubySprite, _voucherSprite;

private:
    void ClearGuard() { _oneTimeBuyCheck = false; }
    void ShowPrice(const ShopCSVData& row, bool isOnline);
    void ShowAdButton(bool isOnline);
    void ShowFreeButton();
    void BuyWithRubies(const ShopCSVData& row);
    void BuyWithCash(const ShopCSVData& row);
    void OpenDetail(const ShopCSVData& row);
    void OnDetailClosed(bool bought);
    void ConfirmRubyBuy();
    void StartStorePurchase();
    void OnStoreResult(bool granted);
    void OpenLuckyBox();
    void OnLuckyBoxClosed(bool opened) { ClearGuard(); }
    void OnAdError();
    void StopTimers();
    void ApplyAdResult(const ADManager::AdResutInfo& result);
    static Routine CountDown(Ref<ShopItemUI> slot, Ref<Text> label, bool isFree);

    int _currentItemIndex = 0;
    bool _isRecommaned = false;
    bool _isLimit = false;
    bool _oneTimeBuyCheck = false;
    Rows<ShopProductInfoCSVData> _productList;
    AdResultQueue _adResultQueue;
    Task _adTimer, _freeTimer; // on the game manager, so that a recycled slot does not cut them short

    WIRED(_uiGroup, _itemImage, _ItemName, _multiplierLabel, _purchaseCountGroup, _purchaseCountTxt, _adButton,
          _cashButton, _freeButton, _freeBtnObj, _adBtnObj, _rubyBtnObj, _cashBtnObj, _rubyPrice, _cashPrice,
          _remainCountGroup, _remainCountTxt, _remainTimeTxt, _freeRemainTimeTxt, _freeEnableGroup, _freeDisableGroup,
          _adEnableGroup, _adDisableGroup, _adBtnImg, _freeBtnImg, _cashBtnImg, _purchaseObj, _offLineBlockGroup,
          _purchaseImg, _cashIcon, _rubyIcon)
};

} // namespace KVRT
