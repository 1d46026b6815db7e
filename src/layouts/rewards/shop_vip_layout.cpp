// The VIP plans, in the shop's row and in their popup, and the popups about days without ads.
#include "layouts/rewards/shop_parts.h"
#include "rewards/shop/no_ads_popups.h"
#include "rewards/shop/shop_induce_popup.h"
#include "rewards/shop/vip_subscription_ui.h"

namespace KVRT {
namespace {

using namespace kit;
using Plan = VIPSubscriptionUI::SubOptions;

// The plans and their benefits, as wide as `place`.
VIPSubscriptionUI& AddChooser(NodeArg parent, Place place) {
    // The shop row and the popup each call this and get a chooser of their own. No button is given
    // an action here: the chooser receives the button objects and their plans.
    Node& node = Group(parent, "Plans", place);
    auto& chooser = node.Add<VIPSubscriptionUI>();
    const struct {
        const char* name;
        const char* key;
        const char* days;
        const char* note;
        // Ties each option to the plan it stands for. The order of the table is also the order of
        // _subChoices and the order on screen from left to right.
        Plan type;
    } plans[] = {{"Weekly", "SHOP_VIP_SUB_WEEKLY", "VIP_PLAN_7_DAYS", "VIP_PLAN_TRY", Plan::Weekly},
                 {"Monthly", "SHOP_VIP_SUB_MONTHLY", "VIP_PLAN_30_DAYS", "VIP_PLAN_POPULAR", Plan::Monthly},
                 {"Yearly", "SHOP_VIP_SUB_YEARLY", "VIP_PLAN_365_DAYS", "VIP_PLAN_WHOLE_YEAR", Plan::Yearly}};
    for (int i = 0; i < 3; ++i) {
        // The middle option is the origin: i = 0, 1, 2 gives x = -184, 0, 184. Options are 168
        // wide, which leaves 16 between them.
        const auto option = Pressable(node, plans[i].name, At(Align::Top, {(float(i) - 1) * 184, -82}, {168, 150}));
        // The middle plan stands out by its frame: the inner plate is inset by 6, so only a thin
        // border of this colour remains. Reordering the table would move the highlight to another
        // plan.
        Plate(option.face, "Plate", Fill(), i == 1 ? kSun : kCream, 24);
        Plate(option.face, "Inner", Fill(6), kWhite, 20);
        Label(option.face, "Name", plans[i].key, TopBand(14, 40, 8), kBody.Sized(24));
        auto& days = Label(option.face, "Days", plans[i].days, MiddleBand(-8, 40, 8), kHeading.Sized(30));
        auto& note = Label(option.face, "Best", plans[i].note, BottomBand(10, 30, 8), kCaption.Sized(22));
        // The values are matched to the choice's members by position, so days and note must not be
        // swapped: both are labels, and the compiler would accept it.
        chooser._subChoices.push_back({option.node, option.button, days, note, plans[i].type});
    }
    const ButtonParts buy =
        Button(node, "Subscribe", "VIP_SUBSCRIBE", Tone::Sun, At(Align::Bottom, {0, 56}, {340, 96}));
    chooser._buyButton = buy.button;
    chooser._buyLabel = buy.label;
    // Sits just above the buy button, whose top is at 56 + 48 = 104, while this line starts at 124
    // - 18 = 106. It has no text until the chooser gives it one.
    chooser._heldLabel =
        Hidden(Value(node, "Held", At(Align::Bottom, {0, 124}, {560, 36}), kBody.Sized(24).Colored(kViolet)));
    return chooser;
}

// Three lines of 42, one every 44, end at 2 * 44 + 42 = 130. The callers give 140 and 132, so a
// fourth line needs more room in both.
void AddBenefits(NodeArg parent, Place place) {
    Node& list = Group(parent, "Benefits", place);
    const char* lines[][2] = {
        {"Icons/clock", "VIP_BENEFIT_BUILD"}, {"Kit/video", "VIP_BENEFIT_VIDEO"}, {"Icons/gift", "VIP_BENEFIT_REWARD"}};
    for (int i = 0; i < 3; ++i) {
        Node& line = Group(list, fmt::format("Benefit{}", i + 1), TopBand(float(i) * 44, 42));
        // Only the video icon is tinted. White leaves the other two in their own colours.
        Picture(line, "Icon", lines[i][0], At(Align::Left, {22, 0}, {38, 38}), i == 1 ? kSky : kWhite);
        Label(line, "Text", lines[i][1], Fill(52, 0, 0, 0), kBody.Sized(24).Left());
    }
}

void BuildVipPopup(Node& root) {
    auto& popup = root.Add<VipSubscriptionPopup>();
    // The frame gets no close action, since the round button below does the closing here.
    const auto frame = PopupFrame(root, {640, 860}, "VIP_TITLE", {});
    popup.objMainUIGroup = frame.group;
    popup._bgImage = frame.backdrop;
    popup._canvasGroup = root.Add<CanvasGroup>();
    RoundButton(frame.group, "Close", "Kit/close", Tone::Coral, At(Align::TopRight, {-30, -30}),
                Bind(popup, &VipSubscriptionPopup::ClosePopUp, false));
    Picture(frame.body, "Crown", "Icons/crown", At(Align::Top, {0, -70}, {120, 120}));
    AddBenefits(frame.body, TopBand(150, 140, 40));
    // The options hang from the top and the buy button stands on the bottom, so extra height opens
    // up between them. The shop row gives 310, which leaves about 11 between the options and the
    // held line; 380 leaves about 81.
    popup._ui = AddChooser(frame.body, BottomBand(0, 380));
}

// Popup must offer objMainUIGroup, _bgImage, _canvasGroup, vipButton and a ClosePopUp that takes a
// bool. A popup lacking one of them fails to compile here.
template <class Popup>
void BuildNoAdsPopup(Node& root, std::string title, std::string text, bool withTimer) {
    auto& popup = root.Add<Popup>();
    const auto frame = PopupFrame(root, {600, 620}, std::move(title), Bind(popup, &Popup::ClosePopUp, false));
    popup.objMainUIGroup = frame.group;
    popup._bgImage = frame.backdrop;
    popup._canvasGroup = root.Add<CanvasGroup>();
    Picture(frame.body, "Sign", "Shop/no_ads", At(Align::Top, {0, -80}, {130, 130}));
    Label(frame.body, "Text", std::move(text), TopBand(170, 110, 30), kBody);
    if (withTimer) {
        Image& pill = Pill(frame.body, "Timer", At(Align::Top, {0, -320}, {260, 56}), kInk);
        Picture(pill, "Clock", "Icons/clock", At(Align::Left, {30, 0}, {40, 40}));
        // The label component lives on the pill itself, so a popup built without the timer has no
        // such component at all. "0:0:0" stands there until the time is first written.
        pill.GetNode().Add<LimitedNoAdsTimerLabel>().timerLabel =
            Value(pill, "Time", Fill(56, 0, 16, 2), kLight.Sized(28), "0:0:0");
    }
    // Only the button is handed over, with no action attached, so what a press does is up to the
    // popup.
    popup.vipButton =
        Button(frame.body, "Vip", "VIP_SEE_PLANS", Tone::Sun, At(Align::Bottom, {0, 60}, {320, 96})).button;
}

void BuildLimitedNoAds(Node& root) {
    BuildNoAdsPopup<LimitedNoAdsInfoPop>(root, "NO_ADS_TITLE", "NO_ADS_INFO", true);
}

void BuildNoAdsExpired(Node& root) {
    BuildNoAdsPopup<NoAdsExpiredPopup>(root, "NO_ADS_TITLE", "NO_ADS_EXPIRED", false);
}

void BuildOffer(Node& root) {
    auto& popup = root.Add<ShopInducePopup>();
    const auto frame =
        PopupFrame(root, {620, 900}, "SHOP_OFFER_TITLE", Bind(popup, &ShopInducePopup::ClosePopUp, false));
    popup.objMainUIGroup = frame.group;
    popup._bgImage = frame.backdrop;
    // Made without a sprite: the offer's picture and description both come from the popup when it
    // knows what it offers.
    popup._mainImg = Picture(frame.body, "Picture", "", TopBand(10, 480, 20));
    popup._itemDesc = Value(frame.body, "Description", TopBand(500, 100, 30), kBody);
    // The store gives no price to show.
    popup._priceTxt = Value(Hidden(Group(frame.body, "Price")), "Text", Fill());
    popup._offlineBlockObj =
        Hidden(Label(frame.body, "Offline", "SHOP_OFFLINE", TopBand(610, 40, 30), kCaption)).GetNode();
    Button(frame.body, "Buy", "VIP_SEE_OFFER", Tone::Sun, At(Align::Bottom, {0, 60}, {320, 96}),
           Bind(popup, &ShopInducePopup::OnClickBuy));
}

// These objects register their builders during static initialisation, each under its popup's
// address. A new popup needs an entry of its own to be found by address.
const TemplateRegistration kOffer{ShopInducePopup::kAddress, BuildOffer};
const TemplateRegistration kVipPopup{VipSubscriptionPopup::kAddress, BuildVipPopup};
const TemplateRegistration kLimitedNoAds{LimitedNoAdsInfoPop::kAddress, BuildLimitedNoAds};
const TemplateRegistration kNoAdsExpired{NoAdsExpiredPopup::kAddress, BuildNoAdsExpired};

} // namespace

Node& AddVipShopRow(NodeArg row) {
    // The 10 at the bottom keeps the card off the row's lower edge.
    Node& group = Group(row, "Vip", Fill(0, 0, 0, 10));
    auto& button = group.Add<VIPSubscriptionShopButton>();
    Image& card = Card(group, "Card", Fill());
    Plate(card, "Band", TopBand(0, 70), kViolet, 24);
    Picture(card, "Crown", "Icons/crown", At(Align::TopLeft, {48, -36}, {60, 60}));
    // The left inset of 90 clears the crown, which is centred at 48 and 60 wide and so ends at 78.
    Label(card, "Title", "VIP_TITLE", TopBand(10, 50, 90, 20), kLight.Sized(32).Left());
    AddBenefits(card, TopBand(82, 132, 30));
    // The component on the row reaches the plans through this reference. It shares no chooser with
    // the popup, so each keeps its own choice.
    button.ui = AddChooser(card, BottomBand(0, 310));
    return group;
}

} // namespace KVRT
