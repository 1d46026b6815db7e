#include "layouts/rewards/lobby_reward_buttons_layout.h"

#include "engine/skeleton/skeleton_graphic.h"
#include "layouts/kit/kit.h"
#include "lobby/scene/lobby_scene.h"
#include "rewards/boxes/lobby_reward_buttons.h"

namespace KVRT {

using namespace kit;

void AddRewardButtons(Node& sideButtons, LobbyScene& lobby) {
    constexpr Vec2 kTile{132, 124};
    Node& column = Group(sideButtons, "RewardButtons", Fill(0, 30, 16, 0));
    auto& buttons = column.Add<LobbyRewardButtons>();
    const auto place = [&](int row) {
        return At(Align::TopRight, {-kTile.x / 2, -kTile.y / 2 - row * (kTile.y + 14)}, kTile);
    };

    const auto gift = TileButton(column, "GiftBox", "LOBBY_GIFT_BUTTON", "Icons/bonus_box", Tone::Violet, place(0),
                                 Bind(buttons, &LobbyRewardButtons::OnClickGiftBox));
    buttons._giftFull = Hidden(Group(gift.face, "Full", Fill()));
    Picture(buttons._giftFull, "Glow", "Kit/glow", Fill(-24), kSun.WithAlpha(0.8f)).GetNode().SetAsFirstSibling();
    Image& count = Pill(gift.node, "Count", At(Align::Top, {0, 8}, {120, 40}), kInk.WithAlpha(0.85f));
    buttons._giftCount = Value(count, "Count", Fill(8, 0, 8, 0), kLight.Sized(24));

    const auto daily = TileButton(column, "DailyGift", "LOBBY_DAILY_BUTTON", "Icons/gift", Tone::Mint, place(1),
                                  Bind(buttons, &LobbyRewardButtons::OnClickDaily));
    buttons._dailyBadge = Badge(daily.node, "Badge", At(Align::TopRight, {-8, -8}, {40, 40})).node;

    const auto wheel = TileButton(column, "Roulette", "LOBBY_ROULETTE_BUTTON", "Icons/die", Tone::Sun, place(2),
                                  Bind(buttons, &LobbyRewardButtons::OnClickRoulette));
    buttons._rouletteButton = wheel.node;
    buttons._rouletteReady = Badge(wheel.node, "Ready", At(Align::TopRight, {-8, -8}, {40, 40})).node;
    buttons._rouletteTimer = Value(wheel.node, "Timer", At(Align::Bottom, {0, -16}, {130, 34}), kBanner.Sized(24));
    ForTutorialWithin(column);
}

} // namespace KVRT
