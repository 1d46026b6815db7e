/*
 * Builds one shop slot as a card with its picture, name, price buttons and the covers for sold-out
 * and offline rows. AddShopSlot asks PlanOf where the parts go for the given size, then creates
 * them from back to front and stores references to them in the ShopItemUI on the slot's node.
 * AddButtons puts four kinds of button in one place and leaves them hidden, and the sold-out stamp
 * waits hidden in that place too. A new slot is therefore a blank card until its ShopItemUI fills
 * in the texts and pictures and shows the parts that the row needs.
 */
#include "engine/assets/atlas.h"
#include "layouts/rewards/shop_parts.h"
#include "rewards/shop/shop_item_ui.h"

namespace KVRT {
namespace {

using namespace kit;

// Where the parts of a slot go: the wide sizes put the picture beside the words.
struct SlotPlan {
    // All places are relative to the card. The button place serves four buttons and the sold-out
    // stamp, so moving it moves them all.
    Place picture, name, desc, button;
    // Also tells the wide layout from the tall one when AddShopSlot shapes the shelf. When false,
    // no description is made and _ItemDesc stays unset.
    bool hasDesc;
};

SlotPlan PlanOf(ShopSlotSize size) {
    using S = ShopSlotSize;
    // The name may run above the button, so it keeps only 20 clear on the right, while the
    // description stops 204 short of that edge to pass beside the button.
    if (size == S::Largy || size == S::Super) {
        // The words keep some 8 em beside the button: Japanese, a letter to the em, needs that for its phrases.
        return {At(Align::Left, {110, 6}, {170, 170}), TopBand(26, 46, 218, 20), Fill(206, 78, 204, 26),
                At(Align::BottomRight, {-104, 74}, {176, 96}), true};
    }
    // The name starts 4 below the picture in both cases: 30 + 118 = 148 against 152, or 30 + 112 =
    // 142 against 146. Change the two numbers together.
    const bool wide = size == S::Medium || size == S::Special;
    return {TopBand(30, wide ? 118 : 112, 20), TopBand(wide ? 152 : 146, 40, 10), TopBand(192, 30, 14),
            BottomBand(18, 92, 14), false};
}

// The waiting face of the free and video buttons. It covers the button's face with a plate of its
// own and hands the time's text back through `text`, so each button keeps a separate clock.
Node& AddCountDown(Node& parent, std::string name, Ref<Text>& text) {
    Node& group = Hidden(Group(parent, std::move(name)));
    Plate(group, "Plate", Fill(), Color::Hex(0xB8AFCF), 22);
    Picture(group, "Clock", "Icons/clock", At(Align::Left, {32, 3}, {38, 38}));
    text = Value(group, "Time", Fill(56, 4, 10, 10), kLight.Sized(26));
    return group;
}

// The buttons lie on top of one another, so the slot should show one at a time.
void AddButtons(ShopItemUI& slot, NodeArg card, const Place& place) {
    // Cash, ruby and free share this action, so OnClickBuy can't learn from the call which of them
    // was pressed. The video button has a handler of its own.
    const Action<> buy = Bind(slot, &ShopItemUI::OnClickBuy);

    const auto cash = Button(card, "Cash", "", Tone::Sun, place, buy, "Shop/voucher");
    slot._cashBtnObj = Hidden(cash.node);
    slot._cashButton = cash.button;
    slot._cashPrice = cash.label;
    slot._cashIcon = cash.icon;
    slot._cashBtnImg = cash.plate;
    slot._cashEnableImg = PlateOf(Tone::Sun);
    // One greyed plate is kept for the whole slot, while the lit plates are kept per button
    // because their tones differ.
    slot._commonDisableImg = PlateOf(Tone::Off);

    const auto ruby = PriceButton(card, "Ruby", "", "Icons/ruby", Tone::Mint, place, buy);
    slot._rubyBtnObj = Hidden(ruby.node);
    slot._rubyPrice = ruby.amount;
    slot._rubyIcon = ruby.icon;
    // The button starts with the ruby icon, and holding both sprites lets the same button show a
    // price in rubies or in vouchers.
    slot._rubySprite = LoadSprite("Icons/ruby");
    slot._voucherSprite = LoadSprite("Shop/voucher");

    const auto free = Button(card, "Free", "", Tone::Mint, place, buy);
    slot._freeBtnObj = Hidden(free.node);
    slot._freeButton = free.button;
    slot._freeBtnImg = free.plate;
    slot._freeEnableImg = PlateOf(Tone::Mint);
    slot._freeEnableGroup =
        Label(free.face, "Open", "SHOP_FREE", Fill(12, 2, 12, 10), CaptionOn(Tone::Mint, 32)).GetNode();
    // The button's own caption is blank. Two groups on the face take its place: the "Open" label
    // and the countdown, of which only the first starts visible.
    free.label->SetActive(false);
    slot._freeDisableGroup = AddCountDown(free.face, "Wait", slot._freeRemainTimeTxt);

    const auto video = Button(card, "Video", "", Tone::Sky, place, Bind(slot, &ShopItemUI::OnClickAdVideoPlay));
    slot._adBtnObj = Hidden(video.node);
    slot._adButton = video.button;
    slot._adBtnImg = video.plate;
    slot._adBtnEnableImg = PlateOf(Tone::Sky);
    video.label->SetActive(false);
    Node& ready = Group(video.face, "Ready");
    slot._adEnableGroup = ready;
    ForVideo(Picture(ready, "Icon", "Kit/video", At(Align::Left, {46, 4}, {48, 48}), kWhite));
    slot._multiplierLabel = Value(ready, "Amount", Fill(78, 2, 14, 10), CaptionOn(Tone::Sky, 32));
    slot._adDisableGroup = AddCountDown(video.face, "Wait", slot._remainTimeTxt);
    // This pill hangs on the card and not on the video button, so hiding the button leaves it up.
    // It has to be switched by itself.
    Image& left = Pill(card, "VideosLeft", At(Align::TopRight, {-36, -26}, {60, 38}), kViolet);
    slot._remainCountGroup = Hidden(left.GetNode());
    slot._remainCountTxt = Value(left, "Count", Fill(4, 0, 4, 2), kLight.Sized(24));
}

} // namespace

ShopItemUI& AddShopSlot(Node& parent, std::string name, Place place, ShopSlotSize size) {
    Node& node = Group(parent, std::move(name), place);
    // The component comes before the parts because the buttons bind their actions to it.
    auto& slot = node.Add<ShopItemUI>();
    slot._uiGroup = node;
    const SlotPlan plan = PlanOf(size);

    Image& card = Card(node, "Card", Fill());
    // The wide shelf shares the picture's centre and shows 8 on each side of it, as 186 is 170 +
    // 16. The tall one starts at 22, which is 8 above the picture.
    Plate(card, "Shelf", plan.hasDesc ? At(Align::Left, {110, 6}, {186, 186}) : TopBand(22, 134, 12),
          Color::Hex(0xF4ECFF), 24);
    slot._itemImage = Picture(card, "Picture", "", plan.picture);
    slot._ItemName = Value(card, "Name", plan.name, kBody.Sized(size == ShopSlotSize::Default ? 24 : 28));
    if (plan.hasDesc) slot._ItemDesc = Value(card, "Description", plan.desc, kCaption);

    // Room for "Осталось 1/1" and the like.
    Image& limit = Pill(card, "Limit", At(Align::TopLeft, {84, -24}, {152, 36}), kCoral);
    slot._purchaseCountGroup = Hidden(limit.GetNode());
    slot._purchaseCountTxt = Value(limit, "Count", Fill(6, 0, 6, 2), kLight.Sized(22));

    AddButtons(slot, card, plan.button);

    // A bought-up row keeps its name and words readable: the stamp takes the price button's place, and the goods'
    // picture greys.
    Node& sold = Hidden(Group(card, "SoldOut", plan.button));
    slot._purchaseObj = sold;
    Image& stamp = Plate(sold, "Stamp", Fill(10, 8, 10, 8), kCoral, 14);
    stamp.GetNode().SetRotation(-4);
    Label(stamp, "Text", "SHOP_SOLD_OUT", Fill(8, 2, 8, 4), kLight.Sized(26));
    // The same image as _itemImage, so a tint set through one field shows through the other and
    // has to be undone when the slot is reused for a row still on sale.
    slot._purchaseImg = slot._itemImage;
    slot._purchaseBgColor = Color::Hex(0xA79FBE);
    slot._purchaseTxtColor = kSoftInk;

    // Added last so that the veil lies over the buttons and the stamp.
    Node& offline = Hidden(Group(card, "Offline"));
    slot._offLineBlockGroup = offline;
    Blocker(offline, "Veil", kInk.WithAlpha(0.6f));
    Picture(offline, "Sign", "Kit/alert", At({0, 24}, {56, 56}));
    Label(offline, "Text", "SHOP_OFFLINE", BottomBand(40, 40, 8), kLight.Sized(24));
    return slot;
}

} // namespace KVRT
