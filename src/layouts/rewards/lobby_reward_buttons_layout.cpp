/*
 * Builds a column of four tile buttons for the lobby and shares its parts between two owners. A
 * component on the column takes the clicks of the gift box, daily gift and wheel, and the daily
 * badge; the lobby scene takes the shop's click and the nodes and animations of the gift box,
 * wheel and shop. The layout stacks the tiles in the order they are made, so moving a block of
 * code moves its tile.
 */
#include "layouts/rewards/lobby_reward_buttons_layout.h"

#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "layouts/kit/kit.h"
#include "layouts/lobby/side_buttons_layout.h"
#include "lobby/scene/lobby_scene.h"
#include "rewards/boxes/lobby_reward_buttons.h"

namespace KVRT {

using namespace kit;

void AddRewardButtons(Node& sideButtons, LobbyScene& lobby) {
    Node& column = Column(sideButtons, "RewardButtons", Fill(0, 30, kSideMargin, 0), kSideSpacing);
    column.Get<VerticalLayout>()->alignment = Align::TopRight;
    auto& buttons = column.Add<LobbyRewardButtons>();
    // The column's layout decides where a tile stands, so the offset stays zero and only the size
    // counts.
    const Place tile = At({0, 0}, kSideTile);

    // The gift box fills with the boxes caught in songs; its count stands between the box and the word.
    const auto gift =
        TileButton(column, "GiftBox", "LOBBY_GIFT_BUTTON", "Icons/bonus_box", Tone::Violet,
                   At({0, 0}, kSideTile + Vec2{0, 36}), Bind(buttons, &LobbyRewardButtons::OnClickGiftBox));
    ForTutorial(gift.node);
    // The animated box below stands in for this picture; left on, both would show.
    gift.icon->GetNode().SetActive(false);
    lobby._bonusBoxTr = gift.node;
    ForTutorial(gift.node);
    // Made before the box and at the same point, so that the glow is drawn behind it.
    lobby._bonusBoxFullSpine =
        Hidden(Group(gift.face, "Full", At(Align::Top, {0, -44})).Add<SkeletonGraphic>("Lobby/BoxGlow"));
    lobby._bonusBoxSpine = Group(gift.face, "Box", At(Align::Top, {0, -44})).Add<SkeletonGraphic>("Lobby/BonusBox");
    lobby._goldKeySpine =
        Hidden(Group(gift.face, "GoldKey", At(Align::TopLeft, {26, -64})).Add<SkeletonGraphic>("Lobby/GoldKey"));
    Image& count = Pill(gift.face, "Count", At(Align::Bottom, {0, 70}, {kSideTile.x - 14, 36}), kInk.WithAlpha(0.85f));
    lobby._bonusBoxText = Value(count, "Count", Fill(6, 0, 6, 0), kLight.Sized(24).Outlined());
    // Found only because the count's style ends in Outlined(); without that there would be no
    // outline here to recolour.
    lobby._bonusBoxOutline = lobby._bonusBoxText->GetNode().Get<Outline>();
    lobby._zeroColor = kInk;
    lobby._normalColor = Color::Hex(0x5A3FD9);
    // It veils the box, not its caption, which still says what the tile is.
    Image& lock = Hidden(Plate(gift.face, "Lock", Fill(0, 0, 0, 50), kInk.WithAlpha(0.55f), 26));
    // A child of the veil, so that showing or hiding the one node the scene holds does both.
    Picture(lock, "Padlock", "Icons/padlock", At({0, 8}, {60, 60}));
    lobby._bonusBoxLock = lock.GetNode();
    lobby._syncSpineFullObjects = {lobby._bonusBoxFullSpine};
    lobby._syncSpineGoldKeyObjects = {lobby._goldKeySpine};

    const auto daily = TileButton(column, "DailyGift", "LOBBY_DAILY_BUTTON", "Icons/gift", Tone::Mint, tile,
                                  Bind(buttons, &LobbyRewardButtons::OnClickDaily));
    ForTutorial(daily.node);
    buttons._dailyBadge = Badge(daily.node, "Badge", At(Align::TopRight, kRightSideBadgeInset, {40, 40})).node;

    // The wheel is out of sight while it rests.
    const auto wheel = TileButton(column, "Roulette", "LOBBY_ROULETTE_BUTTON", "Icons/die", Tone::Sun, tile,
                                  Bind(buttons, &LobbyRewardButtons::OnClickRoulette));
    // The scene holds the whole tile, so its badge, clock and timer come and go with it.
    lobby._rouletteGroup = wheel.node;
    ForTutorial(wheel.node);
    lobby._rouletteAttendanceSpine =
        Group(wheel.node, "Ready", At(Align::TopRight, kRightSideBadgeInset)).Add<SkeletonGraphic>("Lobby/Badge");
    lobby._rouletteTimerSpine =
        Group(wheel.face, "Clock", At(Align::TopLeft, {26, -26})).Add<SkeletonGraphic>("Lobby/RouletteTimer");
    lobby._rouletteTime = Value(wheel.node, "Timer", At(Align::Bottom, {0, -16}, {130, 34}), kBanner.Sized(24));
    // Appended, not assigned like the two lists above, so that what the scene already holds in
    // this list stays; the shop's notice joins it below.
    lobby._syncSpineObjects.push_back(lobby._rouletteAttendanceSpine);

    // The shop's shortcut, which shows when the free item of the shop is there to take.
    const auto shop = TileButton(column, "ShopShortcut", "LOBBY_SHOP_BUTTON", "Kit/bag", Tone::Coral, tile,
                                 Bind(lobby, &LobbyScene::OnOpenRubyShop));
    lobby._shopShortcut = shop.node;
    ForTutorial(shop.node);
    lobby._luckyBoxNotice =
        Hidden(Group(shop.node, "Free", At(Align::TopRight, kRightSideBadgeInset)).Add<SkeletonGraphic>("Lobby/Badge"));
    lobby._syncSpineObjects.push_back(lobby._luckyBoxNotice);
    // Stays last, when the column holds all its tiles.
    ForTutorialWithin(column);
}

} // namespace KVRT
