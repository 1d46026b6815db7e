// The channel edition's card draw, voucher store and small panels on the shop page.
#include "engine/assets/atlas.h"
#include "engine/canvas/text_field.h"
#include "engine/platform/settings.h"
#include "layouts/rewards/shop_parts.h"
#include "rewards/channel/card_drawing_system.h"
#include "rewards/channel/yaro_derazi_share_panel.h"
#include "rewards/channel/yaro_gacha_panel.h"
#include "rewards/channel/yaro_gacha_store_manager.h"
#include "rewards/channel/yaro_store_panel.h"

namespace KVRT {
namespace {

using namespace kit;

// The size of a card among ten. The single card is 2.2 times as large, about 238 by 334, and keeps
// the same proportions.
constexpr Vec2 kCardSize{108, 152};

// The loop includes kKinds itself, so the list holds kKinds + 1 sprites and the index equals the
// number in the sprite's name, from card_0 up.
std::vector<std::shared_ptr<Sprite>> CardFronts() {
    std::vector<std::shared_ptr<Sprite>> fronts;
    for (int type = 0; type <= CardDrawingSystem::kKinds; ++type) {
        fronts.push_back(LoadSprite(fmt::format("Shop/card_{}", type)));
    }
    return fronts;
}

// The card component lives on the button's own node, so the button has to be made first and its
// click bound afterwards. The picture starts as the back. The card gets both the back and the
// whole list of fronts, so it can turn to whichever kind it is given.
YaroGachaCard& AddCard(Node& parent, std::string name, Place place) {
    const auto button = Pressable(parent, std::move(name), place);
    auto& card = button.node.Add<YaroGachaCard>();
    card.btn = button.button;
    card.cardImage = Picture(button.face, "Picture", "Shop/card_back", Fill());
    card.frontSprites = CardFronts();
    card.backSprite = LoadSprite("Shop/card_back");
    button.button.onClick.Add(Bind(card, &YaroGachaCard::Flip));
    return card;
}

// A hidden layer over the page. The blocker is made first, so whatever the caller adds to the
// layer lies above the dimming, and taps beside it do not reach the page. A dim of 1 covers the
// page completely.
Node& PanelRoot(Node& page, std::string name, float dim = 0.9f) {
    Node& layer = Hidden(Group(page, std::move(name)));
    Blocker(layer, "Dim", kInk.WithAlpha(dim));
    return layer;
}

// ---- the result panel ----

void AddSingleResult(YaroGachaPanel& panel, Node& root) {
    Node& one = Group(root, "One");
    panel.oneObj = one;
    // Shares its centre with the card and is made first, so the rays spread out from behind it.
    Picture(one, "Rays", "Kit/rays", At({0, 120}, {620, 620}), kSun.WithAlpha(0.5f));
    panel.oneGachaCard = AddCard(one, "Card", At({0, 120}, kCardSize * 2.2f));
    // The hint is given to the card and not to the panel, so the card itself can put it away.
    panel.oneGachaCard->hint = Label(one, "Hint", "YARO_TAP_TO_TURN", At({0, -130}, {560, 44}), kLight).GetNode();
    // Two buttons of 260 at x = -150 and 150 leave 40 between them. Take and Double have handlers
    // of their own, apart from those for ten cards.
    panel.oneSetBtn = Button(one, "Take", "YARO_TAKE", Tone::Mint, At({-150, -260}, {260, 100}),
                             Bind(panel, &YaroGachaPanel::OneShowResultPanel))
                          .button;
    const auto double_ = Button(one, "Double", "YARO_DOUBLE", Tone::Sky, At({150, -260}, {260, 100}),
                                Bind(panel, &YaroGachaPanel::OneAdsDouble), "Kit/video");
    // The icon can be dereferenced because this button is made with a picture, which the Take
    // button is not.
    ForVideo(*double_.icon);
    panel.oneAdsBtn = double_.button;
}

void AddTenResult(YaroGachaPanel& panel, Node& root) {
    // Lies over the same area as the single result, with its buttons in the same places, so the
    // panel has to show one group or the other.
    Node& ten = Group(root, "Ten");
    panel.tenObj = ten;
    for (int i = 0; i < 10; ++i) {
        // Two rows of five: the remainder gives the column and the whole division gives the row.
        // Card i = 7 is in column 2 and row 1, so it sits at x = 0, y = 300 - 176 = 124. The steps
        // leave gaps of 16 and 24 around cards of 108 by 152.
        const Vec2 at{(float(i % 5) - 2) * 124, 300 - float(i / 5) * 176};
        panel.gachaCards.push_back(AddCard(ten, fmt::format("Card{}", i + 1), At(at, kCardSize)));
    }
    // Starts hidden. It fits between the lower row, which ends at 124 - 76 = 48, and the buttons,
    // which begin at -210: with a height of 90 around -30 it runs from 15 to -75.
    Node& summary = Hidden(Group(ten, "Summary", At({0, -30}, {640, 90})));
    panel.summaryObj = summary;
    // Loaded once and given to all the lines below, unlike the cards, which each call CardFronts
    // for themselves.
    const auto fronts = CardFronts();
    for (int k = 0; k < CardDrawingSystem::kKinds; ++k) {
        // The 2.5 centres six lines, from x = -260 to 260, and at 96 wide they end at 308, inside
        // the summary's 320. With another number of kinds the offset has to change too.
        Node& line = Group(summary, fmt::format("Kind{}", k + 1), At({(float(k) - 2.5f) * 104, 0}, {96, 90}));
        auto& result = line.Add<YaroGachaResultCard>();
        result.image = Picture(line, "Picture", "", At(Align::Left, {24, 0}, {44, 62}));
        result.resultSprites = fronts;
        result.numberText = Value(line, "Count", Fill(46, 20, 0, 20), kLight.Sized(26).Left());
        panel.gachaResultCards.push_back(result);
    }
    panel.tenSetBtn = Button(ten, "TakeAll", "YARO_TAKE", Tone::Mint, At({-150, -260}, {260, 100}),
                             Bind(panel, &YaroGachaPanel::TenShowResultPanel))
                          .button;
    const auto doubleAll = Button(ten, "DoubleAll", "YARO_DOUBLE", Tone::Sky, At({150, -260}, {260, 100}),
                                  Bind(panel, &YaroGachaPanel::TenAdsDouble), "Kit/video");
    ForVideo(*doubleAll.icon);
    panel.tenAdsBtn = doubleAll.button;
}

// ---- the small panels ----

template <class PanelType>
PanelType& SmallPanel(Node& page, std::string name, std::string titleKey, float height) {
    // Builds the shell of a small panel: hidden layer, frame, ribbon and close button. PanelType
    // must derive from YaroPanel, whose Close is bound here. The component sits on the layer, and
    // callers look up the node named "Frame" beneath it and dereference the result at once, so the
    // name must stay the same in both places.
    Node& root = PanelRoot(page, std::move(name));
    auto& panel = root.Add<PanelType>();
    Image& frame = Panel(root, "Frame", At({0, 0}, {600, height}));
    Ribbon(frame, "Ribbon", std::move(titleKey), At(Align::Top, {0, -2}, {380, 0}));
    RoundButton(frame, "Close", "Kit/close", Tone::Coral, At(Align::TopRight, {-20, -20}),
                Bind(panel, &YaroPanel::Close));
    return panel;
}

// The panel is handed back through the reference as its base type, so that AddChannelEntries can
// treat the three different panels alike.
void AddGiftPanel(Node& page, Ref<YaroPanel>& opened) {
    auto& panel = SmallPanel<YaroGiftPanel>(page, "GiftPanel", "YARO_GIFT_TITLE", 460);
    Node& frame = *panel.GetNode().Find("Frame");
    Label(frame, "Hint", "YARO_GIFT_HINT", TopBand(110, 44, 40), kBody);
    Image& well = Plate(frame, "Code", TopBand(176, 90, 60), kSand, 22);
    // The well has to be hit for the text field on it to take the focus.
    well.SetRaycastTarget(true);
    panel._inputField = well.GetNode().Add<TextField>();
    // Made before the text because SetParts takes both together. The two have the same margins, so
    // the typed text appears where the placeholder stood.
    Node& placeholder = Label(well, "Placeholder", "YARO_GIFT_PLACEHOLDER", Fill(20, 0, 20, 0), kCaption).GetNode();
    panel._inputField->SetParts(Value(well, "Text", Fill(20, 0, 20, 0), kHeading.Unfitted()), placeholder);
    // Holds the input to 24 characters while typing. A longer code could not be entered.
    panel._inputField->characterLimit = 24;
    Button(frame, "Redeem", "YARO_GIFT_REDEEM", Tone::Mint, At(Align::Bottom, {0, 80}, {300, 100}),
           Bind(panel, &YaroGiftPanel::GetGift));
    opened = panel;
}

void AddActivityPanel(Node& page, Ref<YaroPanel>& opened) {
    auto& panel = SmallPanel<YaroActivityPanel>(page, "TenDrawRewards", "YARO_ACTIVITY_TITLE", 620);
    Node& frame = *panel.GetNode().Find("Frame");
    panel._tipText = Value(frame, "Made", TopBand(104, 44, 30), kBody);
    // The code is what the click hands to OnClickGetSkin. It is written out in the table and not
    // taken from the position, so the cards can change places without changing what they give.
    const struct {
        const char* name;
        const char* picture;
        const char* key;
        int code;
    } rewards[] = {{"Skin", "Icons/recipe_skin", "YARO_ACTIVITY_SKIN", 1},
                   {"Theme", "Icons/recipe_theme", "YARO_ACTIVITY_THEME", 2}};
    for (int i = 0; i < 2; ++i) {
        // The two cards sit at x = -135 and 135. At 250 wide they leave 20 between them and take
        // 520 of the frame's 600.
        Image& card = Card(frame, rewards[i].name, At({(float(i) - 0.5f) * 270, -40}, {250, 330}));
        Picture(card, "Picture", rewards[i].picture, At(Align::Top, {0, -80}, {110, 110}));
        Label(card, "Text", rewards[i].key, Fill(14, 150, 14, 120), kBody.Sized(24));
        Button(card, "Get", "BUTTON_GET", Tone::Sun, BottomBand(16, 92, 16),
               Bind(panel, &YaroActivityPanel::OnClickGetSkin, rewards[i].code));
    }
    opened = panel;
}

void AddSharePanel(Node& page, Ref<YaroPanel>& opened) {
    auto& panel = SmallPanel<YaroDeraziSharePanel>(page, "SharePanel", "YARO_SHARE_TITLE", 460);
    Node& frame = *panel.GetNode().Find("Frame");
    // Centred 170 below the top of the 460 frame, so it covers 110 to 230 and the text starts
    // right where it ends.
    Picture(frame, "Gift", "Icons/gift", At({0, 60}, {120, 120}));
    Label(frame, "Text", "YARO_SHARE_TEXT", TopBand(230, 80, 40), kBody);
    Button(frame, "Share", "YARO_SHARE_BUTTON", Tone::Mint, At(Align::Bottom, {0, 80}, {300, 100}),
           Bind(panel, &YaroDeraziSharePanel::DeraziShare));
    opened = panel;
}

} // namespace

// Builds the panel that turns over the drawn cards, for one card and for ten, on a single hidden
// layer. The caller gets the panel itself and not just its node.
YaroGachaPanel& AddCardDrawPanel(Node& page) {
    // The cards are credited as they are drawn: the shop's voucher count must not tell them before they turn.
    Node& root = PanelRoot(page, "CardDrawResult", 1);
    auto& panel = root.Add<YaroGachaPanel>();
    AddSingleResult(panel, root);
    AddTenResult(panel, root);
    // Made after both results, so it lies over them and serves either one.
    panel.closeBtn = RoundButton(root, "CloseResult", "Kit/close", Tone::Coral, At(Align::TopRight, {-60, -140}),
                                 Bind(panel, &YaroGachaPanel::ClosePanel))
                         .button;
    return panel;
}

// Builds the shop row that starts a draw: a free one, ten for a video, and the removal of ads for
// collected fragments. The store manager gets the texts and buttons it has to update, and the
// clicks go straight to its methods.
Node& AddCardDrawRow(NodeArg row) {
    Node& group = Group(row, "CardDraw", Fill(0, 0, 0, 10));
    auto& store = group.Add<YaroGachaStoreManager>();
    // Lives on the same node as the store manager, so the two come and go together with the row.
    store.yaroCardDrawingSystem = group.Add<CardDrawingSystem>();
    Image& card = Card(group, "Card", Fill());
    for (int i = 0; i < 3; ++i) {
        // Three card backs spread as a fan: x = 84, 110 and 136 with turns of 14, 0 and -14
        // degrees. Each later one lies over the one before.
        Node& back = Picture(card, fmt::format("Fan{}", i + 1), "Shop/card_back",
                             At(Align::Left, {84 + 26 * float(i), 30}, {92, 130}))
                         .GetNode();
        back.SetRotation(14 - 14 * float(i));
    }
    const auto free = Button(card, "FreeDraw", "YARO_FREE_DRAW", Tone::Mint, At(Align::TopLeft, {300, -62}, {190, 92}),
                             Bind(store, &YaroGachaStoreManager::FreeOneGacha));
    store.oneGachaBtn = free.button;
    store.oneTimeText = Value(card, "FreeWait", At(Align::TopLeft, {300, -128}, {190, 32}), kCaption.Sized(24));
    const auto ten = Button(card, "TenDraw", "YARO_TEN_DRAW", Tone::Sky, At(Align::TopLeft, {502, -62}, {196, 92}),
                            Bind(store, &YaroGachaStoreManager::AdsTenGacha), "Kit/video");
    ForVideo(*ten.icon);
    store.tenGachaBtn = ten.button;
    const auto removeAds =
        Button(card, "RemoveAds", "YARO_REMOVE_ADS", Tone::Violet, At(Align::BottomLeft, {420, 56}, {330, 84}),
               Bind(store, &YaroGachaStoreManager::RemoveAds));
    store.removeAdsBtn = removeAds.button;
    // Shows how many fragments are held, beside the button that spends them.
    Image& count = Pill(card, "Fragments", At(Align::BottomLeft, {140, 56}, {210, 50}), kSand);
    Picture(count, "Icon", "Shop/card_5", At(Align::Left, {26, 0}, {30, 42}));
    store.removeText = Value(count, "Count", Fill(50, 0, 12, 2), kBody.Sized(26));
    // Tells the player that there are too few fragments to remove the ads. It starts hidden and
    // sits directly above the RemoveAds button, which is where the tap that calls for it was made.
    store.noGetRemoveAdsTips =
        Hidden(Label(card, "NotEnough", "免广告碎片不足！", At(Align::BottomLeft, {420, 112}, {330, 30}),
                     kCaption.Sized(22).Colored(kCoral)))
            .GetNode();
    return group;
}

// Builds the shop row that sells four items for vouchers, with the player's voucher count at the
// top right. Unlike the card draw, the store panel is given no fields here: it hears of a purchase
// through the number its handler receives.
Node& AddVoucherStoreRow(NodeArg row) {
    Node& group = Group(row, "VoucherStore", Fill(0, 0, 0, 10));
    auto& store = group.Add<YaroStorePanel>();
    Image& held = Pill(group, "Vouchers", At(Align::TopRight, {-96, 28}, {180, 48}), kInk);
    Picture(held, "Icon", "Shop/voucher", At(Align::Left, {28, 0}, {40, 40}));
    // The count has a component of its own on the pill, which holds the text, so the store panel
    // does not have to know about it.
    held.GetNode().Add<YaroSetCouponCoin>()._text = Value(held, "Count", Fill(52, 0, 12, 2), kLight.Sized(26));
    // The position in this table matters: item i is bought as number i + 1, so Ticket, at index 2,
    // sends 3. Moving a line changes what its button buys.
    const struct {
        const char* name;
        const char* picture;
        const char* key;
        int price;
    } items[] = {{"SkinChips", "Shop/skin_chip", "YARO_STORE_CHIPS", 88},
                 {"GoldKeys", "Icons/gold_key", "YARO_STORE_KEYS", 128},
                 {"Ticket", "Icons/ticket", "YARO_STORE_TICKET", 68},
                 {"AngelWing", "Icons/wing", "YARO_STORE_WING", 68}};
    // Four cards of 143 with gaps of 12 take 608 units. The third is centred at 71.5 + 2 * 155 =
    // 381.5 from the left.
    constexpr float kWidth = 143;
    for (int i = 0; i < 4; ++i) {
        Image& card = Card(group, items[i].name,
                           At(Align::BottomLeft, {kWidth / 2 + (kWidth + 12) * float(i), 128}, {kWidth, 252}));
        Plate(card, "Shelf", TopBand(12, 98, 10), Color::Hex(0xF4ECFF), 20);
        Picture(card, "Picture", items[i].picture, TopBand(18, 86, 20));
        // Two lines between the picture and the button, for "황금 열쇠 10개" and the like.
        Label(card, "Name", items[i].key, TopBand(105, 50, 4), kBody.Sized(22)).SetWrap(true);
        // Takes 84 units from 12 above the card's foot, so its top is 156 below the card's top,
        // one unit under the name, which ends at 155. A taller button or a third line of text
        // would make them overlap.
        const auto buy = PriceButton(card, "Buy", "", "Shop/voucher", Tone::Sun, BottomBand(12, 84, 8),
                                     Bind(store, &YaroStorePanel::YaroBuyStoreItem, i + 1));
        // Written on the button for the player to see. The click passes the item's number and no
        // price, so a change here does not change what is charged, and the two have to be kept
        // equal.
        buy.amount->SetText(fmt::format("{}", items[i].price));
    }
    return group;
}

// Builds the three small panels on the page and a column of round buttons that open them. The
// panels are built in any edition and start hidden; the setting below decides only about the
// buttons.
void AddChannelEntries(Node& page, Node& column, float top, float step) {
    Ref<YaroPanel> gift, activity, share;
    AddGiftPanel(page, gift);
    AddActivityPanel(page, activity);
    AddSharePanel(page, share);
    // Nothing else opens these panels, so only the channel's edition shows their entries.
    Node& entries = Group(column, "ChannelEntries");
    // The table copies the references, so the panels have to be made before this point. Filled any
    // earlier, it would hold empty ones.
    const std::tuple<const char*, const char*, Ref<YaroPanel>> buttons[] = {
        {"GiftCode", "Icons/gift", gift}, {"TenDrawRewards", "Icons/trophy", activity}, {"Share", "Kit/upload", share}};
    for (int i = 0; i < 3; ++i) {
        const auto& [name, icon, panel] = buttons[i];
        // Button i sits at top - step * i, so the column grows downwards from the caller's top.
        // Open is bound through the base type, which is why one loop does for all three.
        RoundButton(entries, name, icon, Tone::Violet, At(Align::Top, {0, top - step * float(i)}, {84, 84}),
                    Bind(panel, &YaroPanel::Open));
    }
    // Read once, as the page is built, so a change of the setting shows when the page is built
    // again. Without the setting the entries stay hidden.
    entries.SetActive(Settings::Get<bool>("channel/edition", false));
}

} // namespace KVRT
