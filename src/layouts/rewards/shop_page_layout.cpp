/*
 * Fills the lobby's shop page: wall and shelves at the back, a keeper with a speech bubble above,
 * tabs on the left and a scrolling list of rows beside them. `AddShopPage` puts a
 * `ShopScrollController` on the page's existing scroll node, and the helpers that build the tabs
 * and the keeper store their nodes in its fields. The list gets one hidden row template that holds
 * the content of every kind of row, each kind in its own hidden group.
 */
#include "layouts/rewards/shop_page_layout.h"

#include "core/assets/addressable_loader.h"
#include "engine/assets/atlas.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "layouts/rewards/shop_parts.h"
#include "lobby/scene/lobby_scroll_controller.h"
#include "rewards/channel/yaro_gacha_panel.h"
#include "rewards/shop/shop_item_ui.h"
#include "rewards/shop/shop_scroll_controller.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/widgets/common_scroll_rect.h"

namespace KVRT {
namespace {

using namespace kit;

constexpr float kHeaderTop = CommonTopUIPopup::kHeight + 8, kHeaderHeight = 214;
constexpr float kListTop = kHeaderTop + kHeaderHeight + 8, kTabsWidth = 96, kSide = 8;
// 720 - 96 - 16 = 608, the width that `InColumn` gives the list from 104 to 712. The slots are
// divided out of this value, so the two must change together.
constexpr float kListWidth = 720 - kTabsWidth - 2 * kSide, kGap = 10;
constexpr int kTabCount = 7;
constexpr float kTabStep = 90;

void AddKeeper(Node& page, ShopScrollController& list, Ref<SkeletonGraphic>& keeper) {
    Node& header = Group(page, "Keeper", TopBand(kHeaderTop, kHeaderHeight));
    Plate(header, "Counter", BottomBand(0, 64, 12), Color::Hex(0xC98B4E), 20);
    Plate(header, "CounterTop", BottomBand(52, 18, 4), Color::Hex(0xE2A868), 9);
    Node& figure = Group(header, "Shopkeeper", At(Align::BottomLeft, {118, 14}));
    figure.SetScale(0.56f);
    keeper = figure.Add<SkeletonGraphic>("Shop/Keeper", "Idle");

    // The bubble hangs from its top left corner, and grows downwards with the speech; its tail points at the keeper
    // from near its foot.
    list._defaultSize = {440, 114};
    // Reads `_defaultSize`, which therefore has to be set first.
    const Place corner{{0, 1}, {0, 1}, {0, 1}, {0, 0}, list._defaultSize};
    Node& bubble = Group(header, "Speech", Fill(232, 14, 16, 60));
    list._msgObj = bubble;
    list._msgBoxImg = Plate(bubble, "Bubble", corner, kWhite, 28);
    // Anchored to the bubble's bottom left corner, so the tail follows the foot as the bubble
    // grows. Its right edge lies 6 inside the bubble, leaving 24 of its 30 outside.
    Image& tail =
        Picture(list._msgBoxImg, "Tail", "Shop/bubble_tail", Place{{0, 0}, {0, 0}, {1, 0.5f}, {6, 18.97f}, {30, 30}});
    list._fadeImgs = {list._msgBoxImg, tail};
    list._npcTxt = Value(list._msgBoxImg, "Text", Fill(22, 14, 22, 14), kBody.Sized(26).Left().Unfitted());
    list._npcTxt->SetWrap(true);
    Hidden(bubble);
    list._shopTipTxt = Value(header, "Tip", BottomBand(2, 64, 216, 12), kCaption.Colored(kWhite).Sized(22));
}

// From `left` to `right` of a column 720 wide in the middle of the page, below the header: the rows are as wide as
// that column, so a wider screen shows the wall on both sides rather than rows under the tabs.
Place InColumn(float left, float right) {
    // The anchors run the full height, so `-kListTop` shortens the node, and the shift by half of
    // that keeps its bottom edge on the page's. For the tabs, 8 to 98 gives a width of 90 and a
    // centre at 53 - 360 = -307.
    return {{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {(left + right) / 2 - 360, -kListTop / 2}, {right - left, -kListTop}};
}

void AddTabs(Node& page, Node& overlays, ShopScrollController& list) {
    Node& column = Group(page, "Tabs", InColumn(kSide, kSide + kTabsWidth - 6));
    const char* icons[] = {"Shop/tab_recommended", "Shop/tab_special", "Shop/tab_ruby", "Shop/tab_gold",
                           "Shop/tab_package",     "Shop/tab_gacha",   "Shop/tab_store"};
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const char* icon : icons) sprites.push_back(LoadSprite(icon));
    for (int i = 0; i < kTabCount; ++i) {
        // Centres run from -45 down to -585 in steps of 90, which leaves 6 between tabs of 84.
        const Place place = At(Align::Top, {0, -kTabStep / 2 - kTabStep * float(i)}, {84, 84});
        const auto tab = Pressable(column, fmt::format("Tab{}", i + 1), place);
        auto& ui = tab.node.Add<ShopTabButtonUI>();
        ui._effectImage = Picture(tab.face, "Glow", "Kit/glow", Fill(-14), kSun);
        ui._effectImage->SetAlpha(0);
        Plate(tab.face, "Plate", Fill(4), kCream, 24);
        ui._tabImg = Picture(tab.face, "Icon", "", Fill(12));
        // Every tab gets the whole set, loaded once above; its own icon is still empty here.
        ui._tabSprites = sprites;
        tab.button.onClick.Add(Bind(ui, &ShopTabButtonUI::OnClickTab));
        list._tabButtons.push_back(ui);
    }
    // The entries carry on one step below the seventh tab, at -45 - 630 = -675.
    AddChannelEntries(overlays, column, -kTabStep / 2 - kTabStep * kTabCount, kTabStep);
    ForTutorialWithin(column);
}

ShopListItemUI& AddRowVisual(Node& cell) {
    auto& row = Group(cell, "Row").Add<ShopListItemUI>();
    row._topGroup = Group(row, "Title");
    row._labelImg = Picture(row._topGroup, "Label", "", At(Align::Left, {40, 0}, {56, 56}));
    row._titleTxt = Value(row._topGroup, "Text", Fill(80, 0, 8, 0), kHeading.Left().Outlined(kInk).Colored(kWhite));
    // In the order of the row titles, which is not the tabs' order: package comes before ruby
    // here. `kTitles` must not exceed the five entries of these two arrays.
    const char* labels[] = {"Shop/tab_recommended", "Shop/tab_special", "Shop/tab_package", "Shop/tab_ruby",
                            "Shop/tab_gold"};
    const Color colors[] = {kWhite, Color::Hex(0xD8FFF3), Color::Hex(0xFFE9F7), Color::Hex(0xFFE3E8),
                            Color::Hex(0xFFF1C7)};
    for (int i = 0; i < ShopListItemUI::kTitles; ++i) row._titleLooks[i] = {LoadSprite(labels[i]), colors[i]};

    const auto slots = [&row](std::string name, int count, ShopSlotSize size, Ref<Node>& group,
                              std::vector<Ref<ShopItemUI>>& list) {
        group = Hidden(Group(row, std::move(name)));
        // Three slots get (608 - 20) / 3 = 196 each and start at 0, 206 and 412, so the last ends
        // at 608. A single slot takes the full 608.
        const float width = (kListWidth - kGap * float(count - 1)) / float(count);
        for (int k = 0; k < count; ++k) {
            // A slot is 10 shorter than its group and centred in it. The 5 left above and below
            // give rows the same gap as slots, without any list spacing.
            const Place place{{0, 0}, {0, 1}, {0, 0.5f}, {(width + kGap) * float(k), 0}, {width, -kGap}};
            list.push_back(AddShopSlot(*group, fmt::format("Slot{}", k + 1), place, size));
        }
    };
    slots("Default", 3, ShopSlotSize::Default, row._defaultGroup, row._shopItemUI);
    slots("Medium", 2, ShopSlotSize::Medium, row._mediumGroup, row._shopItemMediumUI);
    slots("Largy", 1, ShopSlotSize::Largy, row._largyGroup, row._shopItemLargyUI);
    slots("Special", 2, ShopSlotSize::Special, row._specialGroup, row._shopItemSpecialUI);
    slots("Super", 1, ShopSlotSize::Super, row._superGroup, row._shopItemSuperUI);
    row._vipShopButton = Hidden(AddVipShopRow(row));
    row._yaroGachaGroup = Hidden(AddCardDrawRow(row));
    row._yaroStoreGroup = Hidden(AddVoucherStoreRow(row));
    return row;
}

} // namespace

ShopPageParts AddShopPage(const LobbyScrollItemInfo& page) {
    Node& root = *page.UIGroup;
    // The page comes with nodes of its own, so wall and shelves are moved to the first two places
    // to be drawn behind them, the wall rearmost. `UIGroup` and `ScrollRect` must both be set.
    Plate(root, "Wall", Fill(), Color::Hex(0x5B4A9E)).GetNode().SetSiblingIndex(0);
    Picture(root, "Shelves", "Shop/shelves", TopBand(kHeaderTop - 8, kHeaderHeight + 16)).GetNode().SetSiblingIndex(1);

    Node& scrollNode = page.ScrollRect->GetNode();
    InColumn(kSide + kTabsWidth, 720 - kSide).ApplyTo(scrollNode);
    auto& list = scrollNode.Add<ShopScrollController>();
    list._spacingHeight = 0;
    list._padding.bottom = 40;
    list._shopDefaultItemHeight = 300;
    list._shopMideumItemHeight = 310;
    list._shopILargytemHeight = 250;
    list._shopSpecialItemHeight = 310;
    list._shopVIPItemHeight = 540;
    list._shopYaroGachaHeight = 250;
    list._shopYaroStoreHeight = 300;
    list._baseLineHeight = 26;
    list._topOffset = 74;

    Node& cell = Hidden(Group(list.CachedScrollRect()->content, "ShopRow", TopBand(0, 300)));
    cell.Add<ShopScrollItem>()._currentInfoUI = AddRowVisual(cell);
    list._cellBase = cell;

    // The panels over the page move to the lobby's popups when it starts, to cover the screen whatever the page.
    Node& overlays = Group(root, "ShopOverlays");
    list._overlays = overlays;
    AddTabs(root, overlays, list);
    Ref<SkeletonGraphic> keeper;
    // Sets `keeper`, which the return below dereferences.
    AddKeeper(root, list, keeper);
    list.yaroGachaResultPanel = AddCardDrawPanel(overlays);
    return {list, *keeper};
}

} // namespace KVRT
