// The popup that shows what a shop row contains, shared by every screen through the top bar.
#include "layouts/kit/kit.h"
#include "rewards/shop/shop_item_popup.h"

namespace KVRT {
namespace {

using namespace kit;

constexpr float kRowHeight = 150;

// The list controller gets the text and the button's label, while the button's handler belongs to
// `ShopDescriptionUI` on the panel itself. The button spans 8 to 184 from the right edge, which is
// why the text stops 200 short of it.
Node& AddDescription(Node& holder, ShopDetailScrollController& list) {
    Node& panel = Hidden(Group(holder, "Notes", TopBand(0, kRowHeight)));
    auto& notes = panel.Add<ShopDescriptionUI>();
    list._descText = Value(panel, "Text", Fill(16, 8, 200, 8), kCaption.Left());
    const auto more = Button(panel, "Terms", "", Tone::Quiet, At(Align::Right, {-96, 0}, {176, 80}),
                             Bind(notes, &ShopDescriptionUI::OnClickPurchaseDetailBtn));
    list._descBtnText = more.label;
    return panel;
}

Node& AddProductCell(Node& content) {
    Node& cell = Hidden(Group(content, "Product", TopBand(0, kRowHeight)));
    auto& item = cell.Add<ShopScrollDetailItem>();
    // The card leaves 4 above and 8 below in a row of 150, so it is 138 high, and neighbours stand
    // 12 apart although the list's own spacing is 0.
    item._uiGroup = Card(cell, "Card", Fill(0, 4, 0, 8)).GetNode();
    Plate(item._uiGroup, "Shelf", At(Align::Left, {70, 0}, {118, 118}), Color::Hex(0xF4ECFF), 22);
    item._itemImg = Picture(item._uiGroup, "Picture", "", At(Align::Left, {70, 0}, {104, 104}));
    item._itemName = Value(item._uiGroup, "Name", TopBand(20, 40, 146, 120), kBody.Left());
    item._itemDesc = Value(item._uiGroup, "Description", Fill(146, 62, 120, 14), kCaption.Left());
    item._itemCount = Value(item._uiGroup, "Count", At(Align::Right, {-60, 0}, {100, 40}), kBody);
    // Centred on the same point as Count, so the two overlap if both are shown.
    item._playBtn = RoundButton(item._uiGroup, "Preview", "Kit/play", Tone::Violet, At(Align::Right, {-60, 0}),
                                Bind(item, &ShopScrollDetailItem::OnClickCollectionOpen))
                        .node;
    return cell;
}

void BuildShopItemPopup(Node& root) {
    root.Add<Canvas>(draw_order::kTopBarPopups);
    auto& popup = root.Add<ShopItemPopup>();
    const auto frame = PopupFrame(root, {640, 800}, "", Bind(popup, &ShopItemPopup::Close));
    popup.objMainUIGroup = frame.group;
    popup._bgImage = frame.backdrop;
    // Read while the backdrop still has the alpha the frame gave it, so the maximum follows the
    // frame's styling.
    popup._bgAlphaMaxValue = frame.backdrop.Alpha();

    // The bottom 136 are kept for the Buy button, which reaches up to 64 + 54 = 118.
    auto& scroll = ScrollView(frame.body, "Contents", Fill(0, 8, 0, 136));
    auto& list = scroll.GetNode().Add<ShopDetailScrollController>();
    popup._ShopDetailUICtrl = list;
    // Has to match the height of the product cell, hence the shared constant.
    list._baseitemHeight = kRowHeight;
    list._spacingHeight = 0;
    list._titleTxt = frame.title;
    // Being hidden itself, this node keeps its children unseen, even one that is switched on. The
    // notes start here, and the product cell gets it as `_objectParent`.
    Node& parking = Hidden(Group(frame.body, "Parking"));
    list._descriptionUI = AddDescription(parking, list);
    Node& cell = AddProductCell(*scroll.content);
    cell.Get<ShopScrollDetailItem>()->_objectParent = parking;
    list._cellBase = cell;

    list._cashBtn = Hidden(Group(frame.body, "Cash"));
    const auto buy = PriceButton(frame.body, "Buy", "BUTTON_BUY", "Icons/ruby", Tone::Sun,
                                 At(Align::Bottom, {0, 64}, {300, 108}), Bind(popup, &ShopItemPopup::OnClickBuy));
    list._rubyBtn = Hidden(buy.node);
    list._rubyPriceTxt = buy.amount;
}

const TemplateRegistration kShopItemPopup{ShopItemPopup::kAddress, BuildShopItemPopup};

} // namespace
} // namespace KVRT
