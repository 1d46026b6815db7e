// Screens for developers: the placeholder adverts and the channel SDK's test menu.
#include "engine/canvas/text_field.h"
#include "layouts/services/service_parts.h"
#include "services/ads/fake_adwick.h"
#include "services/channel/samples/sample_panels.h"

namespace KVRT {
namespace {

using namespace kit;
using namespace NibSDK;
using SmallKit::Adwick::FakeAdsController;

Node& AddBanner(Node& root) {
    Image& banner = Plate(root, "Banner", BottomBand(0, 110), kViolet);
    Picture(banner, "Figure", "Services/mascot", At(Align::Left, {70, 0}, {70, 88}));
    Label(banner, "Label", "TEST_AD", Fill(), kLight.Sized(36));
    return banner.GetNode();
}

// The gradient goes in first, so the label and the figure are drawn over it.
Node& AddFullScreenAd(Node& root, std::string name) {
    Node& ad = Group(root, std::move(name));
    Gradient(ad, kViolet, kInk);
    Label(ad, "Label", "TEST_AD", At({0, 400}, {600, 80}), kBanner);
    Picture(ad, "Figure", "Services/mascot", At({0, 160}));
    return ad;
}

Node& AddClose(Node& ad, std::string name, Action<> onClick) {
    return RoundButton(ad, std::move(name), "Kit/close", Tone::Coral, At(Align::TopRight, {-60, -55}), onClick).node;
}

void BuildFakeAds(Node& root) {
    using Ads = FakeAdsController;
    MakeOverlay(root, draw_order::kVideo);
    auto& ads = root.Add<Ads>();
    ads.BannerAd = Hidden(AddBanner(root));
    Node& ad = Hidden(AddFullScreenAd(root, "FullScreenAd"));
    ads.FullScrrenAd = ad;
    ads.TextFullScreen = Value(ad, "Text", At({0, -80}, {560, 160}), kLight.Sized(34));
    // Both ways out of a rewarded advert call one handler, and the bound value tells them apart:
    // true from this button, false from the cross.
    ads.ButtonWatchVideo = kit::Button(ad, "Watch", "TEST_AD_WATCH", Tone::Sky, At({0, -260}, {320, 96}),
                                       Bind(ads, &Ads::CloseRewardedVideo, true), "Kit/video")
                               .node;
    // One full-screen node serves both kinds of advert. AddClose puts both crosses on the same
    // spot, so the controller gets each one separately to switch.
    ads.ButtonCloseRewarded = AddClose(ad, "CloseRewarded", Bind(ads, &Ads::CloseRewardedVideo, false));
    ads.ButtonCloseInterstitial = AddClose(ad, "CloseInterstitial", Bind(ads, &Ads::CloseInterstitial));
}

void BuildTestAdverts(Node& root) {
    using enum ClientEventType;
    MakeOverlay(root, draw_order::kVideo);
    // Gives an advert its own TestAdCanvas and binds the cross to that same component, so closing
    // one advert leaves the others alone. Only the banner also has an event that hides it.
    const auto wire = [](Node& ad, ClientEventType opens, std::optional<ClientEventType> hides) {
        AddClose(ad, "Close", Bind(ad.Add<TestAdCanvas>(opens, hides), &TestAdCanvas::Close));
    };
    wire(AddBanner(root), OpenBanner, HiddenBanner);
    wire(AddFullScreenAd(root, "Interstitial"), OpenInters, {});
    wire(AddFullScreenAd(root, "RewardVideo"), OpenRewardVideo, {});
}

// The next place of a grid two buttons wide. Captions are the names of operations, and are not translated.
CommonButton& AddCommand(Node& grid, const std::string& name, Action<> onClick = {}) {
    // Counted before the button is added, so whatever is already in the grid takes up a slot.
    const int slot = grid.ChildCount();
    // Integer division gives the row: slot 0 lands at (-146, -60), slot 1 at (146, -60) and slot 3
    // at (146, -160). Buttons are 280 by 84, which leaves gaps of 12 across and 16 down.
    const Place place = At(Align::Top, {slot % 2 ? 146 : -146, -60 - slot / 2 * 100}, {280, 84});
    const ButtonParts parts = kit::Button(grid, name, "", Tone::Violet, place, onClick);
    parts.label->SetText(name);
    return parts.button;
}

PopupParts AddPage(MenuPanel& menu, Node& commands, const std::string& name) {
    Node& page = Hidden(Group(menu, name));
    // The page is kept under the same name that its command passes to Open. Names must differ, or
    // the later page replaces the earlier one here.
    menu.pages[name] = page;
    AddCommand(commands, "Open" + name, Bind(menu, &MenuPanel::Open, name));
    const PopupParts popup = PopupFrame(page, Vec2{640, 740}, "", Bind(page, &Node::SetActive, false));
    popup.title.SetText(name);
    return popup;
}

void AddPayPage(MenuPanel& menu, Node& commands) {
    const PopupParts popup = AddPage(menu, commands, "PayPanel");
    // AddPage returns the popup's parts and not the page, so the page is reached as the parent of
    // the frame's group. This relies on the frame hanging directly under the page.
    auto& pay = popup.group.Parent()->Add<PayPanel>();
    pay.Btn_Back = popup.close;
    // These buttons get no action here; the panel receives the buttons themselves.
    pay.BtnBuyCoin1 = AddCommand(popup.body, "BuyCoin1");
    pay.BtnBuyCoin2 = AddCommand(popup.body, "BuyCoin8");
    pay.ResertButton = AddCommand(popup.body, "Reset");
    pay.ExchangeButton = AddCommand(popup.body, "Exchange");
    // The counter and the gift code's plate follow the four commands, because as children of the
    // same body they would use up grid slots.
    pay.CoinSum = CounterPill(popup.body, "Coins", "Icons/gold", At({0, -120}, {220, 56})).amount;

    Image& well = Plate(popup.body, "GiftCode", At({0, 20}, {560, 88}), kSand, 20);
    // Lets a touch anywhere on the plate reach the text field on the same node.
    well.SetRaycastTarget(true);
    pay.GetGiftInputField = well.GetNode().Add<TextField>();
    pay.GetGiftInputField->SetParts(
        Value(well, "Text", Fill(20, 0, 20, 0), kBody.Left().Unfitted()),
        Label(well, "Hint", "SAMPLE_GIFT_CODE", Fill(20, 0, 20, 0), kCaption.Left()).GetNode());
}

void BuildSampleMenu(Node& root) {
    MakeOverlay(root, draw_order::kPublisher);
    auto& menu = root.Add<MenuPanel>();
    Node& commands = PopupFrame(Group(root, "Menu"), Vec2{640, 440}, "SAMPLE_TITLE").body;
    for (const SamplePage& page : SamplePage::All()) {
        Node& body = AddPage(menu, commands, page.name).body;
        for (const auto& request : page.requests) AddCommand(body, request.name, request.send);
    }
    // Comes last, so its command takes the slot after the sample pages: with three of them it is
    // slot 3, on the right of the second row.
    AddPayPage(menu, commands);
}

const TemplateRegistration kLayouts[] = {
    {FakeAdsController::kAddress, BuildFakeAds},
    {TestAdCanvas::kAddress, BuildTestAdverts},
    {MenuPanel::kAddress, BuildSampleMenu},
};

} // namespace
} // namespace KVRT
