#include "layouts/lobby/side_buttons_layout.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "layouts/kit/kit.h"
#include "lobby/buttons/boost_button.h"
#include "lobby/buttons/offer_buttons.h"
#include "lobby/scene/lobby_scene.h"

namespace KVRT {
namespace {

using namespace kit;

constexpr Vec2 kTile{124, 124};

Place Slot(int row) {
    return At(Align::TopLeft, {kTile.x / 2, -kTile.y / 2 - row * (kTile.y + 14)}, kTile);
}

// The tile's own picture gives way to the boost's animated one.
template <class Boost>
Boost& AddBoost(Node& column, std::string name, std::string_view skeleton, Tone tone, int row, Action<> onClick) {
    const ButtonParts tile = TileButton(column, std::move(name), "", "Icons/ticket_boost", tone, Slot(row), onClick);
    tile.icon->GetNode().SetActive(false);
    auto& boost = tile.node.Add<Boost>();
    boost._button = tile.button;
    boost._spine = Group(tile.face, "Boost", At(Align::Top, {0, -48})).Add<SkeletonGraphic>(skeleton);
    boost._time = tile.label;
    auto outline = tile.label->GetNode().Get<Outline>();
    boost._outline = outline ? outline : tile.label->GetNode().Add<Outline>(kInk, 3);
    const BubbleParts badge = Badge(tile.node, "AdsLeft", At(Align::TopRight, {-6, -6}));
    boost._adBadge = badge.node;
    boost._adRemaindCount = badge.text;
    Image& lock = Hidden(Plate(tile.face, "Lock", Fill(), kInk.WithAlpha(0.55f), 26));
    Picture(lock, "Padlock", "Icons/padlock", At({0, 0}, {64, 64}));
    boost._lockIcon = lock.GetNode();
    return boost;
}

} // namespace

void AddSideButtons(Node& sideButtons, LobbyScene& lobby) {
    Node& column = Group(sideButtons, "BoostButtons", Fill(16, 30, 0, 0));
    lobby._ticketBoostButton = AddBoost<TicketBoostButton>(column, "TicketBoost", "Lobby/TicketBoost", Tone::Sky, 0,
                                                           Bind(lobby, &LobbyScene::OnClickTicketBoost));
    lobby._angelWingButton = AddBoost<AngleWindButton>(column, "AngelWing", "Lobby/AngelWing", Tone::Coral, 1,
                                                       Bind(lobby, &LobbyScene::OnClickAngelWing));
    ForTutorial(lobby._ticketBoostButton->GetNode());
    ForTutorial(lobby._angelWingButton->GetNode());

    // Shown only to a lifetime VIP, whose crown tells what it brings.
    const ButtonParts vip = Pressable(column, "VipBadge", Slot(2), Bind(lobby, &LobbyScene::OnClickVipInfo));
    auto& crown = vip.node.Add<OldVIPButton>();
    crown._vipSpine = vip.face.Add<SkeletonGraphic>("Lobby/VipCrown");
    lobby._oldVipButton = crown;
    vip.node.SetActive(false);
    const BubbleParts tooltip = Tooltip(column, "VipTooltip", "LOBBY_VIP_TOOLTIP",
                                        At(Align::TopLeft, {kTile.x + 150, -kTile.y * 2.5f - 28}, {300, 140}));
    tooltip.text.SetBestFit(22);
    Pressable(tooltip.node, "CloseTooltip", Fill(), Bind(lobby, &LobbyScene::OnClickCloseVipInfo));
    lobby._vipTooltip = tooltip.node.Add<CanvasGroup>(0);
    tooltip.node.SetActive(false);

    // The offers that this edition does not run stay out of sight.
    const ButtonParts subscription =
        TileButton(column, "VipSubscription", "LOBBY_VIP_BUTTON", "Icons/crown", Tone::Violet, Slot(3),
                   Bind(lobby, &LobbyScene::ClickedVipSubscription));
    lobby._vipSubscriptionButton = subscription.node.Add<VIPSubscriptionButton>();
    subscription.node.SetActive(false);

    const ButtonParts bundle = TileButton(column, "StarterBundle", "", "Icons/gift", Tone::Sun, Slot(3),
                                          Bind(lobby, &LobbyScene::ClickedStarterBundle));
    auto& starter = bundle.node.Add<StarterBundleButton>();
    starter._timerLabel = bundle.label;
    lobby._starterBundleButton = starter;
    bundle.node.SetActive(false);

    const ButtonParts noAds = TileButton(column, "LimitedNoAds", "", "Kit/video", Tone::Mint, Slot(3),
                                         Bind(lobby, &LobbyScene::ClickLimitedNoAds));
    auto& days = noAds.node.Add<LimitedNoAdsButton>();
    days._timerLabel = noAds.label;
    lobby._limitedNoAdsButton = days;
    noAds.node.SetActive(false);
}

} // namespace KVRT
