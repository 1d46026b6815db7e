#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/play_data/play_data_callback.h"
#include "data/tables/shop_types.h"
#include "engine/tween/tween.h"
#include "ui/list/table_view_controller.h"

namespace engine {
class Template;
class Image;
class Text;
} // namespace engine

namespace KVRT {

struct ShopCSVData;
class ShopItemUI;
class YaroGachaPanel;

// Where an entry stands in its group.
enum class ShopPositionType { Top, Center, Bottom };

// One entry of a row of the shop page: a group's title, an item, or the gap after a group.
struct ShoplIitemInfo {
    int Index = 0; // the shop row's; 0 for titles, gaps and the channel's panels
    ShopPositionType PositionType = ShopPositionType::Center;
    ShopLocationType LocationType = ShopLocationType::None;
    ShopSlotSize SlotSize = ShopSlotSize::None;
    bool IsRecommended = false;
    bool operator==(const ShoplIitemInfo&) const = default;
};

// One row of the shop page.
struct ShopScrollItemInfo {
    ShopLocationType ShopType = ShopLocationType::None;
    ShopSlotSize SlotSize = ShopSlotSize::None;
    std::vector<ShoplIitemInfo> infoList;
    bool operator==(const ShopScrollItemInfo&) const = default;
};

// What a row of the shop page shows: a group's title, up to three slots packed by size, or one of the channel's
// panels.
class ShopListItemUI : public CommonBehaviour {
public:
    void SetShopItemList(const std::vector<ShoplIitemInfo>& infoList, ShopSlotSize slotSize);
    void Release();

    struct TitleLook {
        std::shared_ptr<Sprite> label;
        Color color; // of the title
    };
    enum Title { Recommended, Special, Package, Ruby, Gold, kTitles };

    Ref<Node> _topGroup;
    Ref<Text> _titleTxt;
    Ref<Image> _labelImg;
    std::array<TitleLook, kTitles> _titleLooks;
    Ref<Node> _defaultGroup, _mediumGroup, _largyGroup, _specialGroup, _superGroup;
    std::vector<Ref<ShopItemUI>> _shopItemUI, _shopItemMediumUI, _shopItemLargyUI, _shopItemSpecialUI, _shopItemSuperUI;
    Ref<Node> _vipShopButton, _yaroGachaGroup, _yaroStoreGroup;

private:
    void ShowTitle(ShopLocationType type);
    static void Fill(const std::vector<Ref<ShopItemUI>>& slots, const std::vector<ShoplIitemInfo>& infoList);

    WIRED(_topGroup, _titleTxt, _labelImg, _defaultGroup, _mediumGroup, _largyGroup, _specialGroup, _superGroup,
          _shopItemUI, _shopItemMediumUI, _shopItemLargyUI, _shopItemSpecialUI, _shopItemSuperUI, _vipShopButton,
          _yaroGachaGroup, _yaroStoreGroup)
};

// A recycled row of the shop page.
class ShopScrollItem : public TableViewCell<ShopScrollItemInfo> {
public:
    void UpdateContent(const ShopScrollItemInfo& itemData) override;
    void RefreshContent() override { UpdateContent(_currentData); }
    void DisableContent() override { RemoveUI(); }
    void RemoveUI();

    Ref<ShopListItemUI> _currentInfoUI;

private:
    ShopScrollItemInfo _currentData;

    WIRED(_currentInfoUI)
};

// A side tab that scrolls the page to its group.
class ShopTabButtonUI : public CommonBehaviour {
public:
    void SetTabItem(ShopLocationType type);
    void OnClickTab();
    void SetAlpha(float alpha);
    ShopLocationType ShopType() const { return _shopType; }

    Ref<Image> _tabImg;
    std::vector<std::shared_ptr<Sprite>> _tabSprites; // by shop type, from 1
    Ref<Image> _effectImage;

private:
    ShopLocationType _shopType = ShopLocationType::None;

    WIRED(_tabImg, _effectImage)
};

// The lobby's shop page: one list of the shop's groups below the channel's card draw and voucher store, the tabs that
// jump to a group, and the keeper's speech.
class ShopScrollController : public TableViewController<ShopScrollItemInfo>, public IPlayDataCallbackBase {
public:
    static constexpr float kTabSeconds = 0.25f;

    static Ref<ShopScrollController> Instance() { return _instance; }

    // Builds the page once a lobby, then scrolls to the group of `shopType`.
    void LoadData(ShopLocationType shopType, bool force);
    void ShopAutoScroll(ShopLocationType shopType);
    // Puts the content where the scroll to the group of `shopType` would end, at once; `None` leaves it where it is.
    void JumpTo(ShopLocationType shopType);
    // Where the content stands with the group's title at the top; where it stands now when the group has no title.
    float GetScrollOffset(ShopLocationType shopType) const;
    void SetNpcSpeach();
    // The offers that lead from the lobby's buttons; each does nothing without its popup.
    static void OpenVipOffer();
    static void OpenNoAdsInfo();
    static void OpenNoAdsExpired();
    // False when there is no popup to show the offer in.
    static bool OpenOffer(const ShopCSVData& row, bool isType, const std::string& desc, Action<bool> onClosed);
    void ScrollLimit(PointerEvent& event);

    float CellHeightAtIndex(int index) const override;

    PlayDataCallbacks DeclaredCallbacks() const override;
    void PlayDataResultCallback(PlayDataCode code, PlayDataResult result) override;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    float _shopDefaultItemHeight = 300, _shopMideumItemHeight = 300, _shopILargytemHeight = 300,
          _shopSpecialItemHeight = 300, _shopVIPItemHeight = 400, _shopYaroGachaHeight = 300,
          _shopYaroStoreHeight = 300, _baseLineHeight = 24, _topOffset = 72;
    std::vector<Ref<ShopTabButtonUI>> _tabButtons;
    Ref<Text> _npcTxt, _shopTipTxt;
    Ref<Image> _msgBoxImg;
    Ref<Node> _msgObj;
    std::vector<Ref<Image>> _fadeImgs; // the bubble's pictures; the second is its tail
    Vec2 _defaultSize{216, 114};
    float _defaultTextHeight = 20;
    float _strDuration = 0.5f;
    Ref<YaroGachaPanel> yaroGachaResultPanel;
    Ref<Node> _overlays; // the page's panels, which belong over the whole screen

private:
    void AddGroup(int position, const ShopCSVData* offer);
    void TypeSpeech(float progress);
    void FitBubble();
    void SetTailHeight(float y);

    static inline Ref<ShopScrollController> _instance;
    bool _loadedData = false;
    std::u32string _speech;
    Tween _tabTween, _scrollTween, _typeTween, _bubbleTween;

    WIRED(_tabButtons, _npcTxt, _shopTipTxt, _msgBoxImg, _msgObj, _fadeImgs, yaroGachaResultPanel, _overlays)
};

} // namespace KVRT
