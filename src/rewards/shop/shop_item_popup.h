#pragma once

#include <memory>
#include <string>

#include "core/app/common_behaviour.h"
#include "core/scene/pop_up.h"
#include "data/tables/shop_records.h"
#include "services/billing/billing_manager.h"
#include "ui/list/table_view_controller.h"
#include "ui/popup/tween_animation_utility.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace KVRT {

namespace UI {
class CommonButton;
}

// One entry of a product's detail list; the closing entry (index 0) holds the purchase notes.
struct ShopDetailItemInfo {
    int index = 0;
    std::string ItemName, ItemDesc;
    int ItemValue = 0; // an amount, or the recipe of a look
    std::shared_ptr<Sprite> ItemSprite;
    Ref<Node> Object;
    ShopProductInfoType ProductType = ShopProductInfoType::None;
};

// The list of what a shop row contains.
class ShopDetailScrollController : public TableViewController<ShopDetailItemInfo> {
public:
    static Ref<ShopDetailScrollController> Instance() { return _instance; }

    void LoadData(int shopIndex, int musicIndex, int collectionIndex);
    float CellHeightAtIndex(int index) const override { return _baseitemHeight; }
    int MusicIndex() const { return _musicIndex; }
    int CollectionIndex() const { return _collectionIndex; }
    int ParentIndex() const { return _parentIndex; }

    void OnCreate() override { _instance = this; }

    Ref<Text> _titleTxt, _descText, _descBtnText, _rubyPriceTxt;
    Ref<Node> _descriptionUI, _cashBtn, _rubyBtn;
    float _baseitemHeight = 150;

private:
    static inline Ref<ShopDetailScrollController> _instance;
    int _musicIndex = 0, _collectionIndex = 0, _parentIndex = 0;

    WIRED(_titleTxt, _descText, _descBtnText, _rubyPriceTxt, _descriptionUI, _cashBtn, _rubyBtn)
};

// A row of the detail list. A theme or note skin can be tried in a preview song.
class ShopScrollDetailItem : public TableViewCell<ShopDetailItemInfo> {
public:
    void UpdateContent(const ShopDetailItemInfo& itemData) override;
    void RefreshContent() override { UpdateContent(_currentData); }
    void DisableContent() override { RemoveUI(); }
    void RemoveUI();
    void OnClickCollectionOpen();

    Ref<Node> _uiGroup, _objectParent, _playBtn;
    Ref<Image> _itemImg;
    Ref<Text> _itemName, _itemDesc, _itemCount;

private:
    ShopDetailItemInfo _currentData;
    bool _playBtnOneTimePushCheck = false;

    WIRED(_uiGroup, _objectParent, _playBtn, _itemImg, _itemName, _itemDesc, _itemCount)
};

// The purchase notes' button, which opens the terms of sale.
class ShopDescriptionUI : public CommonBehaviour {
public:
    void OnClickPurchaseDetailBtn();
};

// What a shop row contains, and a button that buys it. In this edition every purchase here costs 50 rubies.
class ShopItemPopup : public CommonBehaviour, public IPopUp {
public:
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/UI/ShopItemPopup.prefab";
    static constexpr int kRubyPrice = 50;

    // `onComplete` hears true once the row was granted and paid for.
    void Open(int shopIndex, int musicIndex, int collectionIndex, ShopSource source, Action<bool> onComplete);
    void OnClickBuy();
    void Close();
    void ClosePopUp(bool isUnconditional) override { Close(); }
    bool IsShowing() const { return _isShowing; }

    void OnAppPause(bool paused) override { _oneTimeBuyCheck = false; }
    // Finishes an open or close that a scene's end cut short.
    void OnFrame() override { _transition.Settle(); }

    Ref<Image> _bgImage;
    float _bgAlphaMaxValue = 0.8f;
    Ref<Node> objMainUIGroup;
    Ref<ShopDetailScrollController> _ShopDetailUICtrl;

private:
    void OnConfirmBuy();
    void OnCancelBuy() { _oneTimeBuyCheck = false; }
    bool Grant(const ShopCSVData& row);
    void OnClosed();

    int _currentItemIndex = 0;
    const ShopCSVData* _shopItem = nullptr;
    bool _oneTimeBuyCheck = false;
    bool _isShowing = false;
    Action<bool> _onComplete;
    PopupTransition _transition;

    WIRED(_bgImage, objMainUIGroup, _ShopDetailUICtrl)
};

} // namespace KVRT
