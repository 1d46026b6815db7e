/*
 * Builds the shop page as a flat list of rows in _tableData and draws whichever row a cell is
 * given. LoadData fills the list once, or again when forced, with AddGroup turning each shop group
 * into a title, lines of packs and a footer. CellHeightAtIndex, GetScrollOffset and ShopListItemUI
 * then read those rows back, telling a title by its first entry's position and a pack line by its
 * slot size. Tabs call ShopAutoScroll, which finds a group's title row and moves the content to
 * it. The keeper's speech bubble runs apart from the rows, on two tweens of its own.
 */
#include "rewards/shop/shop_scroll_controller.h"

#include <algorithm>
#include <set>

#include "core/scene/popups.h"
#include "data/queries/key_value_info_utility.h"
#include "data/queries/language_utility.h"
#include "data/queries/shop_queries.h"
#include "data/state/data_manager.h"
#include "engine/base/random.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/platform/settings.h"
#include "engine/text/utf8.h"
#include "lobby/scene/lobby_scene.h"
#include "rewards/channel/yaro_static_manager.h"
#include "rewards/shop/channel_packs.h"
#include "rewards/shop/no_ads_popups.h"
#include "rewards/shop/shop_induce_popup.h"
#include "rewards/shop/shop_item_ui.h"
#include "rewards/shop/vip_subscription_ui.h"
#include "ui/util/speech_box.h"
#include "ui/widgets/common_scroll_rect.h"

namespace KVRT {
namespace {

using Location = ShopLocationType;
using Size = ShopSlotSize;
using Position = ShopPositionType;

// The keeper's bubble before the speech, and its tail's height at rest and while it speaks.
constexpr float kClosedBubbleWidth = 80, kTailRest = 18.97f, kTailOpen = 18;

const ShopCSVData* LobbyOffer() {
    // The offer of the day takes the recommended group's first place, and leaves the package group.
    if (!LobbyScene::Current()) return nullptr;
    // May be null, as it is outside the lobby; AddGroup then keeps the package group whole and
    // adds no offer to the recommended one.
    return ShopInfoUtility::GetShopInduceData();
}

bool IsBought(const ShopCSVData& row) {
    // A product with no record counts as not bought, the same as one with a count of 0.
    const ShopInfo* record = DataManager::ShopInfo.GetShopInfo(row.GetProductID());
    return record && record->PurchaseCount > 0;
}

bool IsHiddenByEdition(const ShopCSVData& row) {
    // Either reason is enough: the row is closed to PXO players and this player is one, or the
    // pack belongs to another edition than the one in the settings. When the setting is absent,
    // false is passed.
    return (DataManager::PlayerInfo.PXO && row.DisableOnPXO) ||
           IsOtherEditionsPack(row.ItemCodeName, Settings::Get<bool>("channel/edition", false));
}

// A package that sells a look the player has already.
bool HoldsOwnedLook(const ShopCSVData& row) {
    // One owned look is enough to hide the whole package. A package with two themes, the second
    // already owned, returns true on its second product even though the first would be new.
    // Products that are neither a theme nor a note skin are passed over and never decide the
    // result.
    for (const int index : row.ProductInfos) {
        const ShopProductInfoCSVData* product = ShopProductInfoUtility::GetShopProductInfoData(index);
        if (!product) continue;
        const auto type = ShopProductInfoType(product->ProductInfoType);
        if (type != ShopProductInfoType::Thema && type != ShopProductInfoType::NoteSkin) continue;
        const ShopCSVData* other = ShopInfoUtility::GetShopInfoDatabyProductInfo(row.Index, index);
        const RecipeInfo* recipe = DataManager::PlayerInfo.RecipeInfo.GetRecipeInfo(product->Value);
        // A look counts as owned in two ways: another shop row that carries the same product was
        // bought, or the recipe filed under the product's value is complete. Either lookup may
        // find nothing, so both are tested for null first.
        if ((other && IsBought(*other)) || (recipe && recipe->IsComplete)) return true;
    }
    return false;
}

ShoplIitemInfo Entry(Position position, Location location, int index = 0, Size size = Size::None,
                     bool recommended = false) {
    return {index, position, location, size, recommended};
}

// Rows of two or three share a line; the larger sizes and the rest each take a line of their own.
int PerRow(Size size) {
    // 0 means the size is not collected into shared lines, which AddGroup uses to choose between
    // waiting for more packs and adding a row at once.
    return size == Size::Default ? 3 : size == Size::Medium || size == Size::Special ? 2 : 0;
}

} // namespace

// ---- the page ----

void ShopScrollController::OnCreate() {
    _instance = this;
    if (_shopTipTxt) _shopTipTxt->SetText(LanguageUtility::GetDescription("SHOP_ADS_FREE_TXT"));
    if (const auto scroll = CachedScrollRect().As<CommonScrollRect>()) {
        // Paired with the Remove in OnDestroy, which has to bind the same object and method to
        // match this handler.
        scroll->_onDragAction.Add(Bind(this, &ShopScrollController::ScrollLimit));
    }
    AddPlayDataBaseCallback();
    // A panel that is already set is left in place, which is why OnDestroy compares before it
    // clears.
    if (!YaroStaticManager::_YaroGachaPanel) YaroStaticManager::_YaroGachaPanel = yaroGachaResultPanel;
}

void ShopScrollController::OnStart() {
    TableViewController::OnStart();
    // Over the lobby's popups, which show whatever page is turned to.
    const auto lobby = LobbyScene::Current();
    if (_overlays && lobby && lobby->_popupParent) _overlays->SetParent(lobby->_popupParent, Keep::Local);
}

void ShopScrollController::OpenVipOffer() {
    Popups::Open<VipSubscriptionPopup>();
}

void ShopScrollController::OpenNoAdsInfo() {
    Popups::Open<LimitedNoAdsInfoPop>(LobbyScene::Current());
}

void ShopScrollController::OpenNoAdsExpired() {
    Popups::Open<NoAdsExpiredPopup>(LobbyScene::Current());
}

bool ShopScrollController::OpenOffer(const ShopCSVData& row, bool isType, const std::string& desc,
                                     Action<bool> onClosed) {
    const auto offer = Popups::Get<ShopInducePopup>();
    // On false the offer was not shown and onClosed has neither been moved nor called, so a caller
    // that waits for it must carry on by itself.
    if (!offer || offer->IsShowing()) return false;
    offer->Open(row, isType, desc, std::move(onClosed));
    return true;
}

void ShopScrollController::OnDestroy() {
    if (const auto scroll = CachedScrollRect().As<CommonScrollRect>()) {
        scroll->_onDragAction.Remove(Bind(this, &ShopScrollController::ScrollLimit));
    }
    RemovePlayDataBaseCallback();
    // The panel dies with this lobby; the next lobby brings its own.
    if (YaroStaticManager::_YaroGachaPanel == yaroGachaResultPanel) YaroStaticManager::_YaroGachaPanel = {};
}

PlayDataCallbacks ShopScrollController::DeclaredCallbacks() const {
    return {LOBBY::CHARGE_RUBY, BILLING::REFRESH_BILLINGPRODUCTINFO};
}

void ShopScrollController::PlayDataResultCallback(PlayDataCode code, PlayDataResult result) {
    // Until LoadData has run there are no rows to redraw. The redraw uses the rows as they stand:
    // a pack that should now drop out of the list stays until LoadData is called with force.
    if (code == BILLING::REFRESH_BILLINGPRODUCTINFO && result == PlayDataResult::Success && _loadedData) {
        UpdateContents();
    }
}

void ShopScrollController::LoadData(Location shopType, bool force) {
    // The page goes back to the top before anything else, so the scroll at the end starts from
    // there whether or not the rows were rebuilt. Opening the page again without force costs no
    // rebuild.
    CachedScrollRect()->StopMovement();
    CachedScrollRect()->content->SetAnchoredPosition({0, 0});
    if (_msgObj) _msgObj->SetActive(false);
    if (!_loadedData || force) {
        _loadedData = true;
        _tableData.clear();
        // Tabs all start hidden, and AddGroup shows one for each group that has a tab at its
        // position. With four groups and six tabs, the last two stay hidden.
        for (const auto& tab : _tabButtons) tab->SetActive(false);
        const ShopCSVData* offer = LobbyOffer();

        // These title rows carry the size of the body row below them, yet are drawn and measured
        // as titles, because the position is tested before the size in both SetShopItemList and
        // CellHeightAtIndex. They must stay first in the list: GetScrollOffset answers 0 for
        // YaroGacha without searching.
        _tableData.push_back({Location::YaroGacha, Size::Yaro01, {Entry(Position::Top, Location::YaroGacha)}});
        _tableData.push_back(
            {Location::YaroGacha, Size::Yaro01, {Entry(Position::Center, Location::None, 0, Size::Yaro01)}});
        _tableData.push_back({Location::YaroStore, Size::Yaro02, {Entry(Position::Top, Location::YaroStore)}});
        _tableData.push_back(
            {Location::YaroStore, Size::Yaro02, {Entry(Position::Center, Location::None, 0, Size::Yaro02)}});

        const int groups = int(ShopGroupInfoUtility::ShopGroupInfoTableData().All().size());
        for (int position = 1; position <= groups; ++position) AddGroup(position, offer);
        UpdateContents();
    }
    ShopAutoScroll(shopType);
}

void ShopScrollController::AddGroup(int position, const ShopCSVData* offer) {
    // Positions count from 1, while the table's list and the tabs count from 0. The row found here
    // sets the tab; the packs come from the lookup by position below, and if that finds nothing
    // the tab is shown but no rows are added.
    const ShopGroupCSVData& row = *ShopGroupInfoUtility::ShopGroupInfoTableData().All()[position - 1];
    const auto groupType = Location(row.ShopType);
    if (position - 1 < int(_tabButtons.size())) {
        _tabButtons[position - 1]->SetTabItem(groupType);
        _tabButtons[position - 1]->SetActive(true);
    }
    const ShopGroupCSVData* group = ShopGroupInfoUtility::GetShopGroupInfoData(position);
    if (!group) return;

    std::vector<ShoplIitemInfo> entries;
    std::set<int> removed;
    for (std::size_t j = 0; j < group->ShopIndex.size(); ++j) {
        const ShopCSVData* item = ShopInfoUtility::GetShopInfoData(group->ShopIndex[j]);
        if (!item) continue;
        // A pack out of use is skipped, except in first place of the recommended group. There it
        // acts as a placeholder: it brings the group's title and, if there is an offer that this
        // edition may show, the offer in its stead.
        if (!item->Use) {
            if (j != 0 || groupType != Location::RecommendedShop) continue;
            entries.push_back(Entry(Position::Top, groupType));
            if (offer && !IsHiddenByEdition(*offer)) {
                entries.push_back(
                    Entry(Position::Center, Location::RecommendedShop, offer->Index, Size(offer->SlotSize), true));
            }
            continue;
        }
        // The title comes before the checks that may drop the pack, so a group keeps its title,
        // and its tab a place to scroll to, even when its first pack is hidden.
        if (j == 0) entries.push_back(Entry(Position::Top, groupType));

        bool dropped = IsHiddenByEdition(*item);
        if (groupType == Location::RecommendedShop) {
            // Packs bought with cash leave the recommended group after one purchase; other
            // purchase types stay, however often they were bought.
            dropped |= ShopPurchaseType(item->PurchaseType) == ShopPurchaseType::Cash && IsBought(*item);
        }
        if (groupType == Location::PackageShop) {
            const ShopCSVData* linked =
                item->LinkPurchaseIndex != 0 ? ShopInfoUtility::GetShopInfoData(item->LinkPurchaseIndex) : nullptr;
            // A linked pack follows on from another. Say pack 12 links to pack 11: with no record
            // for 11, 12 is dropped; with a record and a count of 0, both may show; with a count
            // of 1, 11 is marked for removal and 12 takes over.
            if (linked) {
                const ShopInfo* record = DataManager::ShopInfo.GetShopInfo(linked->GetProductID());
                if (!record) dropped = true;
                if (record && record->PurchaseCount > 0) removed.insert(linked->Index);
            }
            // The offer is shown in the recommended group, so listing it here too would show it
            // twice.
            dropped |= offer && offer->Index == item->Index;
            dropped |= HoldsOwnedLook(*item);
        }
        if (dropped) continue;
        const auto size = Size(item->SlotSize);
        const bool recommended =
            (size == Size::Super || size == Size::VIPSubscription) && groupType == Location::RecommendedShop;
        entries.push_back(Entry(Position::Center, Location(item->ShopType), item->Index, size, recommended));
    }
    entries.push_back(Entry(Position::Bottom, groupType));
    // Removal waits until the whole group is read, since a replaced pack can stand before or after
    // the one that links to it. Titles and footers have index 0, which as a link means none, so
    // they are kept.
    std::erase_if(entries, [&](const ShoplIitemInfo& entry) { return removed.contains(entry.Index); });

    // Packs that share a line wait here, by size, until their line is full. A line therefore lands
    // where its last pack stood: Default, Default, Largy, Default gives the Largy row first and
    // then the line of three.
    std::map<Size, ShopScrollItemInfo> pending;
    for (const ShoplIitemInfo& entry : entries) {
        const int perRow = entry.PositionType == Position::Center ? PerRow(entry.SlotSize) : 0;
        if (perRow > 0) {
            ShopScrollItemInfo& line = pending[entry.SlotSize];
            line.infoList.push_back(entry);
            if (int(line.infoList.size()) < perRow) continue;
            _tableData.push_back({groupType, entry.SlotSize, std::move(line.infoList)});
            // A moved-from vector has no promised content, so it is cleared before the next line
            // of this size is gathered.
            line.infoList.clear();
        } else if (entry.PositionType == Position::Center && entry.SlotSize >= Size::Largy &&
                   entry.SlotSize <= Size::VIPSubscription && entry.SlotSize != Size::Special) {
            _tableData.push_back({groupType, entry.SlotSize, {entry}});
        } else {
            // Titles, footers and packs of no known size go in without a type or size. Readers
            // tell a title by its first entry; the others get the base line height.
            _tableData.push_back({Location::None, Size::None, {entry}});
        }
    }
    // What is left are the lines that never filled. Of five Default packs, three were added in the
    // loop and the other two form a short line here, whose spare slot Fill hides. The test for
    // empty matters, because reading pending creates a blank entry for a size that never came up,
    // and GetScrollOffset needs at least one entry in each row.
    for (const Size size : {Size::Default, Size::Medium, Size::Special}) {
        if (!pending[size].infoList.empty()) _tableData.push_back({groupType, size, pending[size].infoList});
    }
}

float ShopScrollController::CellHeightAtIndex(int index) const {
    if (!HasRecord(index)) return 0;
    const ShopScrollItemInfo& row = _tableData[index];
    // Has to come before the switch: the Yaro title rows have a body's size and would otherwise
    // take the body's height.
    if (!row.infoList.empty() && row.infoList.front().PositionType == Position::Top) return _topOffset;
    switch (row.SlotSize) {
        case Size::Default: return _shopDefaultItemHeight;
        case Size::Medium: return _shopMideumItemHeight;
        case Size::Largy:
        case Size::Super: return _shopILargytemHeight;
        case Size::Special: return _shopSpecialItemHeight;
        case Size::VIPSubscription: return _shopVIPItemHeight;
        case Size::Yaro01: return _shopYaroGachaHeight;
        case Size::Yaro02: return _shopYaroStoreHeight;
        default: return _baseLineHeight;
    }
}

float ShopScrollController::GetScrollOffset(Location shopType) const {
    if (shopType == Location::YaroGacha) return 0;
    for (int index = 0; index < int(_tableData.size()); ++index) {
        const ShopScrollItemInfo& row = _tableData[index];
        const ShoplIitemInfo& first = row.infoList.front();
        if (first.PositionType == Position::Top && first.LocationType == shopType) {
            return const_cast<ShopScrollController*>(this)->GetContentRectPos(index);
        }
    }
    // With no title for this type, the present position is returned, so the caller's scroll stays
    // where it is.
    return CachedScrollRect()->content->AnchoredPosition().y;
}

void ShopScrollController::ShopAutoScroll(Location shopType) {
    // All tabs are dimmed first, so the one lit before goes dark at once and just the chosen one
    // fades in. A type that has no active tab leaves them all dark, and the page still scrolls.
    for (const auto& tab : _tabButtons) tab->SetAlpha(0);
    Ref<ShopTabButtonUI> selected;
    for (const auto& tab : _tabButtons) {
        if (tab->IsActiveSelf() && tab->ShopType() == shopType) selected = tab;
    }
    // The old fade may be running on another tab; left alive, it would light that tab again beside
    // the new one.
    _tabTween.Kill();
    if (selected) _tabTween = Tween::Value(0, 1, kTabSeconds, Bind(selected, &ShopTabButtonUI::SetAlpha));

    const Ref<ScrollRect> scroll = CachedScrollRect();
    scroll->StopMovement();
    _scrollTween.Kill();
    _scrollTween = Tween::MoveAnchoredY(scroll->content, GetScrollOffset(shopType), kTabSeconds).Ease(Ease::OutQuad);
}

void ShopScrollController::JumpTo(Location shopType) {
    // A scroll still running would pull the content away from the place set here. The content is
    // moved directly, so the position change is then reported by hand. The lit tab does not
    // change.
    _scrollTween.Kill();
    CachedScrollRect()->content->SetAnchoredPosition({0, GetScrollOffset(shopType)});
    OnScrollPosChanged({});
}

void ShopScrollController::ScrollLimit(PointerEvent&) {
    const Ref<Node> content = CachedScrollRect()->content;
    // Holds the top edge during a drag: a content y of -30 is put back to 0, while positive values
    // pass through untouched.
    if (content->AnchoredPosition().y <= 0) content->SetAnchoredPosition({0, 0});
}

// ---- the keeper ----

void ShopScrollController::SetNpcSpeach() {
    if (!_npcTxt || !_msgObj) return;
    // Both tweens of the last speech must end before the reset below, or they would go on writing
    // text and size over the new line.
    _typeTween.Kill();
    _bubbleTween.Kill();
    // It starts as a narrow bubble, and opens as the keeper starts to speak.
    if (_msgBoxImg) _msgBoxImg->GetNode().SetSizeDelta({kClosedBubbleWidth, _defaultSize.y});
    SetTailHeight(kTailRest);
    for (const auto& image : _fadeImgs) {
        if (image) image->SetColor(image->GetColor().WithAlpha(1));
    }
    _npcTxt->SetColor(_npcTxt->GetColor().WithAlpha(1));
    _npcTxt->SetText("");
    const int count = KeyValueInfoUtility::GetValue<int>("SHOP_MASTER_COMMENTARY_MAX");
    // A missing or small maximum falls back to the first line, so the random range is never asked
    // for with fewer than two lines.
    const int line = count > 1 ? Random::Range(1, count) : 1;
    // Kept as whole code points, so that TypeSpeech can cut it anywhere without splitting a
    // multi-byte character.
    _speech = utf8::Decode(LanguageUtility::GetDescription(fmt::format("SHOP_MASTER_COMMENTARY_{}", line)));
    _msgObj->SetActive(true);
    // The time is the same for any length, so a longer speech is typed faster. The bubble opens in
    // OnStart, and TypeSpeech then corrects its height as the text grows.
    _typeTween = Tween::Value(0, 1, _strDuration, Bind(this, &ShopScrollController::TypeSpeech))
                     .Ease(Ease::OutQuad)
                     .OnStart(Bind(this, [](ShopScrollController& self) {
                         self.SetTailHeight(kTailOpen);
                         if (self._msgBoxImg)
                             self._bubbleTween = Tween::Size(self._msgBoxImg->GetNode(), self._defaultSize, 0.1f);
                     }));
}

void ShopScrollController::SetTailHeight(float y) {
    // The tail is the second of the fading images; a layout with fewer has no tail to move.
    if (_fadeImgs.size() < 2 || !_fadeImgs[1]) return;
    Node& tail = _fadeImgs[1]->GetNode();
    tail.SetAnchoredPosition({tail.AnchoredPosition().x, y});
}

void ShopScrollController::TypeSpeech(float progress) {
    // Rounding up shows the first character as soon as progress leaves 0 and the full text at 1.
    // With 20 characters, a progress of 0.31 gives 6.2, so 7 are shown.
    const auto shown = std::size_t(std::ceil(progress * float(_speech.size())));
    _npcTxt->SetText(utf8::Encode(std::u32string_view(_speech).substr(0, shown)));
    FitBubble();
}

void ShopScrollController::FitBubble() {
    if (!_msgBoxImg) return;
    const Vec2 target{_defaultSize.x,
                      SpeechBox::Height(_npcTxt->PreferredHeight(), _defaultSize.y, _defaultTextHeight)};
    // Called at each typing step, so nothing is restarted once the size fits. Until then the
    // running tween is replaced by one towards the newest height. The target has the full width
    // too, so replacing the opening tween does not leave the bubble narrow.
    if (_msgBoxImg->GetNode().SizeDelta() == target) return;
    _bubbleTween.Kill();
    _bubbleTween = Tween::Size(_msgBoxImg->GetNode(), target, 0.1f);
}

// ---- a row ----

void ShopScrollItem::UpdateContent(const ShopScrollItemInfo& itemData) {
    _currentData = itemData;
    if (!_currentInfoUI) return;
    // SetShopItemList switches groups on but does not switch the previous ones off, so a cell
    // reused for another row must be emptied first, or both rows would show.
    _currentInfoUI->Release();
    _currentInfoUI->SetShopItemList(itemData.infoList, itemData.SlotSize);
}

void ShopScrollItem::RemoveUI() {
    if (_currentInfoUI) _currentInfoUI->Release();
}

void ShopListItemUI::SetShopItemList(const std::vector<ShoplIitemInfo>& infoList, ShopSlotSize slotSize) {
    // Tested first because this row is a single button and takes nothing from its entries.
    if (slotSize == Size::VIPSubscription) {
        if (_vipShopButton) _vipShopButton->SetActive(true);
        return;
    }
    if (infoList.empty()) return;
    const ShoplIitemInfo& first = infoList.front();
    // The position decides before the size. A Yaro title would otherwise open the body group, and
    // a footer is simply an emptied cell that serves as space.
    if (first.PositionType == Position::Top) return ShowTitle(first.LocationType);
    if (first.PositionType == Position::Bottom) return Release();

    switch (slotSize) {
        case Size::Default: Fill(_shopItemUI, infoList); return _defaultGroup->SetActive(true);
        case Size::Medium: Fill(_shopItemMediumUI, infoList); return _mediumGroup->SetActive(true);
        case Size::Special: Fill(_shopItemSpecialUI, infoList); return _specialGroup->SetActive(true);
        case Size::Largy: Fill(_shopItemLargyUI, infoList); return _largyGroup->SetActive(true);
        case Size::Super: Fill(_shopItemSuperUI, infoList); return _superGroup->SetActive(true);
        case Size::Yaro01: return _yaroGachaGroup->SetActive(true);
        case Size::Yaro02: return _yaroStoreGroup->SetActive(true);
        default: return;
    }
}

void ShopListItemUI::Fill(const std::vector<Ref<ShopItemUI>>& slots, const std::vector<ShoplIitemInfo>& infoList) {
    for (std::size_t k = 0; k < slots.size(); ++k) {
        // Slots past the end of the list are hidden: a line of two packs in a layout of three
        // fills slots 0 and 1 and disables slot 2. Entries beyond the last slot are not shown, so
        // a layout needs as many slots as PerRow allows.
        if (k < infoList.size()) {
            slots[k]->SetShopItem(infoList[k]);
        } else {
            slots[k]->SetEnable(false);
        }
    }
}

void ShopListItemUI::ShowTitle(Location type) {
    static const std::map<Location, std::pair<Title, std::string_view>> kTitlesByType{
        {Location::RecommendedShop, {Recommended, "SHOP_SUBTITLE_RECOMMENDED"}},
        {Location::SpecialShop, {Special, "SHOP_SUBTITLE_SPECAIL"}},
        {Location::PackageShop, {Package, "SHOP_SUBTITLE_PACKAGE"}},
        {Location::RubyShop, {Ruby, "SHOP_SUBTITLE_RUBY"}},
        {Location::GoldShop, {Gold, "SHOP_SUBTITLE_GOLD"}},
        {Location::YaroGacha, {Recommended, "氪金"}},
        {Location::YaroStore, {Package, "推荐道具"}}};
    _topGroup->SetActive(true);
    // A type without an entry shows the title bar with the empty text that Release left. The two
    // Yaro types have no look of their own and borrow those of Recommended and Package.
    const auto found = kTitlesByType.find(type);
    if (found == kTitlesByType.end()) return;
    const TitleLook& look = _titleLooks[found->second.first];
    if (_labelImg) _labelImg->SetSprite(look.label);
    _titleTxt->SetText(LanguageUtility::GetDescription(found->second.second));
    _titleTxt->SetColor(look.color);
}

void ShopListItemUI::Release() {
    _topGroup->SetActive(false);
    _titleTxt->SetText("");
    for (const auto* slots :
         {&_shopItemUI, &_shopItemMediumUI, &_shopItemLargyUI, &_shopItemSpecialUI, &_shopItemSuperUI}) {
        for (const auto& slot : *slots) {
            // Each slot is released before it is disabled, in all five layouts, since the row does
            // not remember which one it last used.
            slot->Release();
            slot->SetEnable(false);
        }
    }
    for (const auto& group : {_defaultGroup, _mediumGroup, _largyGroup, _specialGroup, _superGroup, _vipShopButton,
                              _yaroGachaGroup, _yaroStoreGroup}) {
        if (group) group->SetActive(false);
    }
}

// ---- a tab ----

void ShopTabButtonUI::SetTabItem(Location type) {
    _shopType = type;
    // Types count from 1 and sprites from 0, so type 3 takes sprite 2. A type outside the list
    // keeps the sprite the tab already has.
    const int index = int(type) - 1;
    if (index >= 0 && index < int(_tabSprites.size())) _tabImg->SetSprite(_tabSprites[index]);
}

void ShopTabButtonUI::OnClickTab() {
    if (const auto shop = ShopScrollController::Instance()) shop->ShopAutoScroll(_shopType);
}

void ShopTabButtonUI::SetAlpha(float alpha) {
    if (_effectImage) _effectImage->SetAlpha(alpha);
}

} // namespace KVRT
