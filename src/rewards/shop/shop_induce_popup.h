#pragma once

#include <memory>
#include <string>

#include "core/app/common_behaviour.h"
#include "core/scene/pop_up.h"
#include "data/tables/shop_records.h"

namespace engine {
class Image;
class Sprite;
class Text;
} // namespace engine

namespace KVRT {

// The lobby's timed offer: the picture of one shop row, and a button that leads to its detail.
class ShopInducePopup : public CommonBehaviour, public IPopUp {
public:
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/Lobby/ShopInducePopup.prefab";

    // `onClosed` hears whether buy was pressed; a row without a picture closes at once, reporting false.
    void Open(const ShopCSVData& row, bool isType, const std::string& desc, Action<bool> onClosed,
              Action<bool> onBuyClosed = {});
    void Close(bool isBuy);
    void ClosePopUp(bool isUnconditional) override { Close(false); }
    void OnClickBuy();
    bool IsShowing() const { return _isShowing; }

    Ref<Image> _bgImage;
    float _bgAlphaMaxValue = 0.8f;
    Ref<Node> objMainUIGroup, _offlineBlockObj, _limitedGroup;
    Ref<Image> _mainImg;
    Ref<Text> _priceTxt, _itemDesc, _linkPriceTxt;

private:
    void OnPicture(std::string desc, std::shared_ptr<Sprite> picture);
    void OnClosed(bool isBuy);

    const ShopCSVData* _shopItem = nullptr;
    bool _isType = false;
    bool _isShowing = false;
    Action<bool> _onClosed, _onBuyClosed;

    WIRED(_bgImage, objMainUIGroup, _offlineBlockObj, _mainImg, _priceTxt, _itemDesc)
};

} // namespace KVRT
