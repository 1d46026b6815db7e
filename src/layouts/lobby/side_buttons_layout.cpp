#include "layouts/lobby/side_buttons_layout.h"

#include "core/view/fit_column.h"
#include "core/view/fit_room.h"
#include "engine/assets/atlas.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "layouts/kit/kit.h"
#include "lobby/buttons/boost_button.h"
#include "lobby/buttons/clear_of_material_row.h"
#include "lobby/buttons/offer_buttons.h"
#include "lobby/scene/lobby_scene.h"
#include "rewards/shop/no_ads_popups.h"
#include "tower/panel/tower_ui.h"
#include "ui/effects/appear_disappear_move_object.h"
#include "ui/widgets/common_button.h"

namespace KVRT {
namespace {

using namespace kit;

const Place kSlot = At({0, 0}, kSideTile);
// A tile's word, in the band along its bottom.
constexpr float kWordRoom = 48;
// Room that the column gives up on a short screen before its tiles grow shorter. Its gaps and the room above the
// panel stay wide enough that no two tiles, nor the last and the panel, read as one block; the tiles give way instead.
constexpr float kColumnTop = 30, kLeastColumnTop = 8, kLeastSpacing = kSideSpacing, kBelowColumn = 16;
constexpr float kLeastTileShare = 0.72f;

// What a tile shows above its word, laid out for a tile of full height and drawn smaller in a shorter one.
Node& Art(Node& face, float word = kWordRoom) {
    Node& area = Group(face, "Art", Fill(0, 0, 0, word));
    auto& fit = area.Add<FitRoom>();
    fit._contentHeight = kSideTile.y - word;
    Node& art = Group(area, "Fit", Fill());
    fit._targets = {art};
    return art;
}

// A tile's own picture, moved in with the rest of what it shows above its word.
void PictureIntoArt(Node& tile) {
    const Ref<Node> face = tile.Find("Face");
    const Ref<Node> icon = face ? face->Find("Icon") : Ref<Node>();
    if (!icon) return;
    icon->SetParent(Art(*face), Keep::Local);
    Fill(12, 14, 12, 50 - kWordRoom).ApplyTo(*icon);
}

// High in the tile, clear of its label; only a soft glow reaches beyond its box.
SkeletonGraphic& Figure(Node& face, std::string_view skeleton) {
    return Group(Art(face), "Figure", At(Align::Top, {0, -42}, {100, 76})).Add<SkeletonGraphic>(skeleton);
}

SkeletonGraphic& AttentionBadge(Node& button, std::string name = "Badge") {
    return Hidden(
        Group(button, std::move(name), At(Align::TopRight, kSideBadgeInset)).Add<SkeletonGraphic>("Lobby/Badge"));
}

// The tile's own picture gives way to the boost's animated one.
template <class Boost>
Boost& AddBoost(Node& column, std::string name, std::string_view skeleton, Tone tone, Action<> onClick) {
    const ButtonParts tile = TileButton(column, std::move(name), "", "Icons/ticket_boost", tone, kSlot, onClick);
    tile.icon->GetNode().SetActive(false);
    auto& boost = tile.node.Add<Boost>();
    boost._button = tile.button;
    boost._spine = Figure(tile.face, skeleton);
    boost._time = tile.label;
    auto outline = tile.label->GetNode().Get<Outline>();
    boost._outline = outline ? outline : tile.label->GetNode().Add<Outline>(kInk, 3);
    const BubbleParts badge = Badge(tile.node, "AdsLeft", At(Align::TopRight, kSideBadgeInset));
    boost._adBadge = badge.node;
    boost._adRemaindCount = badge.text;
    Image& lock = Hidden(Plate(tile.face, "Lock", Fill(), kInk.WithAlpha(0.55f), 26));
    Picture(lock, "Padlock", "Icons/padlock", At({0, 0}, {64, 64}));
    boost._lockIcon = lock.GetNode();
    ForTutorial(tile.node);
    return boost;
}

void AddOffers(Node& column, LobbyScene& lobby) {
    // Shown only to a lifetime VIP, whose crown tells what it brings.
    const ButtonParts vip = Pressable(column, "VipBadge", kSlot, Bind(lobby, &LobbyScene::OnClickVipInfo));
    auto& crown = vip.node.Add<OldVIPButton>();
    crown._vipSpine = Group(Art(vip.face, 0), "Crown", Fill()).Add<SkeletonGraphic>("Lobby/VipCrown");
    lobby._oldVipButton = crown;
    vip.node.SetActive(false);
    ForTutorial(vip.node);

    // The offers that this edition does not run stay out of sight.
    const ButtonParts subscription = TileButton(column, "VipSubscription", "LOBBY_VIP_BUTTON", "Icons/crown",
                                                Tone::Violet, kSlot, Bind(lobby, &LobbyScene::ClickedVipSubscription));
    lobby._vipSubscriptionButton = subscription.node.Add<VIPSubscriptionButton>();
    subscription.node.SetActive(false);
    ForTutorial(subscription.node);

    const ButtonParts bundle = TileButton(column, "StarterBundle", "", "Icons/gift", Tone::Sun, kSlot,
                                          Bind(lobby, &LobbyScene::ClickedStarterBundle));
    auto& starter = bundle.node.Add<StarterBundleButton>();
    starter._timerLabel = bundle.label;
    // The offer's time left, counted down while the button shows.
    bundle.label->GetNode().Add<StarterBundleTimerLabel>().timerLabel = bundle.label;
    lobby._starterBundleButton = starter;
    bundle.node.SetActive(false);
    ForTutorial(bundle.node);
    // The left column is full with the boosts and offers that a player may have; the bundle stands on the right.
    if (const Ref<Node> right = column.Parent()->FindDescendant("RewardButtons")) {
        bundle.node.SetParent(right, Keep::Local);
    }

    const ButtonParts noAds = TileButton(column, "LimitedNoAds", "", "Kit/video", Tone::Mint, kSlot,
                                         Bind(lobby, &LobbyScene::ClickLimitedNoAds));
    auto& days = noAds.node.Add<LimitedNoAdsButton>();
    days._timerLabel = noAds.label;
    lobby._limitedNoAdsButton = days;
    noAds.node.SetActive(false);
    ForTutorial(noAds.node);
}

void AddNotices(Node& column, LobbyScene& lobby) {
    const ButtonParts share = TileButton(column, "Share", "LOBBY_SHARE_BUTTON", "Icons/camera", Tone::Sky, kSlot,
                                         Bind(lobby, [](LobbyScene& self) {
                                             self.OnOpenScreenShotShare();
                                             self.OpenSharePop();
                                         }));
    PictureIntoArt(share.node);
    lobby._shareNotice = AttentionBadge(share.node);
    ForTutorial(share.node);

    const ButtonParts gift = TileButton(column, "FreeGift", "", "Icons/gift", Tone::Mint, kSlot,
                                        Bind(lobby, &LobbyScene::OnClickNotificationGetReward));
    gift.icon->GetNode().SetActive(false);
    lobby._freeGiftGroup = gift.node;
    lobby._freeGiftSpine = Figure(gift.face, "Lobby/FreeGift");
    lobby._freeGiftTime = gift.label;
    gift.node.SetActive(false);
    ForTutorial(gift.node);

    const ButtonParts secret = TileButton(column, "SecretSong", "LOBBY_SECRET_BUTTON", "Icons/disc", Tone::Violet,
                                          kSlot, Bind(lobby, &LobbyScene::OnClickSecretMusicPlay));
    secret.icon->GetNode().SetActive(false);
    lobby._secretMusicGroup = secret.node;
    lobby._secretMusicSpine = Figure(secret.face, "Lobby/SecretSong");
    secret.node.SetActive(false);
    ForTutorial(secret.node);
    lobby._syncSpineObjects.insert(lobby._syncSpineObjects.end(),
                                   {lobby._shareNotice, lobby._freeGiftSpine, lobby._secretMusicSpine});
}

// The crown's word, beside it.
void AddVipTooltip(Node& sides, LobbyScene& lobby) {
    // It stands beside the crown, pointing back at it, and grows both ways with its text: above the crown it would
    // cover the column's other tiles.
    Node& crown = lobby._oldVipButton ? lobby._oldVipButton->GetNode() : sides;
    const BubbleParts tooltip =
        Tooltip(crown, "VipTooltip", "", Place{{1, 0.5f}, {1, 0.5f}, {0, 0.5f}, {34, 0}, lobby._vipTooltipBoxSize});
    if (const Ref<Node> pointer = tooltip.node.Find("Pointer")) {
        At(Align::Left, {-8, 0}, pointer->SizeDelta()).ApplyTo(*pointer);
        pointer->SetRotation(-90);
    }
    At({0, 0}, lobby._vipTooltipBoxSize - lobby._vipTooltipTextInset).ApplyTo(tooltip.text.GetNode());
    tooltip.text.SetWrap(true);
    lobby._vipTooltipText = tooltip.text;
    lobby._vipTooltipBox = tooltip.node.Get<Image>();
    // A touch on the word puts it away: the word is its own button, so its text is no other control's.
    lobby._vipTooltipBox->SetRaycastTarget(true);
    tooltip.node.Add<CommonButton>().onClick.Add(Bind(lobby, &LobbyScene::OnClickCloseVipInfo));
    ForTutorial(tooltip.node);
    lobby._vipTooltip = tooltip.node.Add<CanvasGroup>(0);
    tooltip.node.SetActive(false);
}

// The pending doubled gold of the last song, which a video pays. It hangs in a band of its own, which slides away
// while the tower previews what comes next, since the band shows and hides the bonus by itself.
void AddGoldBonus(Node& sides, LobbyScene& lobby) {
    Node& band = Group(sides, "GoldBonusBand", Fill());
    const ButtonParts bonus =
        Button(band, "GoldBonus", "", Tone::Sun, At(Align::Top, {0, -kGoldBonusDrop}, kGoldBonusSize),
               Bind(lobby, &LobbyScene::OnClickDoubleGold), "Icons/gold");
    lobby._goldBonusGroup = bonus.node;
    bonus.node.Add<ClearOfMaterialRow>();
    ForTutorial(bonus.node);
    lobby._goldBonusText = bonus.label;
    ForVideo(Picture(bonus.face, "Video", "Kit/video", At(Align::Right, {-30, 0}, {36, 36}), kInk));
    bonus.node.SetActive(false);
}

// Under the reward buttons: the song to listen to, and the play service's menu, which slides out to the left.
void AddRoundButtons(Node& sideButtons, LobbyScene& lobby) {
    const Ref<Node> column = sideButtons.Find("RewardButtons");
    if (!column) return;
    Node& cell = Group(column, "Rounds", At({0, 0}, {kSideTile.x, 190}));
    lobby._previewPlayingMark = Hidden(Group(cell, "Listening", At(Align::Top, {0, -40})))
                                    .Add<SkeletonGraphic>("Music/Listening", "Idle")
                                    .GetNode();
    const ButtonParts preview = RoundButton(cell, "PreviewSong", "Kit/headphones", Tone::Mint, At(Align::Top, {0, -40}),
                                            Bind(lobby, &LobbyScene::OnClickPreviewMusic));
    ForTutorial(preview.node);
    lobby._playServiceButton = RoundButton(cell, "PlayService", "Icons/gamepad", Tone::Violet,
                                           At(Align::Bottom, {0, 40}), Bind(lobby, &LobbyScene::OnClickPlayService))
                                   .node;
    ForTutorial(*lobby._playServiceButton);
    // A panel of the game's own beside the gamepad, level with it, with a named tile for each service.
    constexpr Vec2 kMenuSize{340, 150}, kMenuTile{150, 126};
    constexpr float kTileInset = 12 + kMenuTile.x / 2;
    Node& slider = Group(cell, "PlayServiceMenu", At(Align::Bottom, {-(kMenuSize.x / 2 + 56), 40}, kMenuSize));
    slider.Add<Canvas>(draw_order::kPlayServiceMenu);
    Image& menu = Panel(slider, "Menu", Fill());
    ForTutorial(TileButton(menu, "Achievements", "LOBBY_ACHIEVEMENTS", "Icons/trophy", Tone::Sun,
                           At(Align::Left, {kTileInset, 2}, kMenuTile), Bind(lobby, &LobbyScene::OnClickAchievements))
                    .node);
    ForTutorial(TileButton(menu, "LeaderBoard", "LOBBY_LEADERBOARD", "Icons/podium", Tone::Sky,
                           At(Align::Right, {-kTileInset, 2}, kMenuTile), Bind(lobby, &LobbyScene::OnClickLeaderBoard))
                    .node);
    auto& slide = slider.Add<AppearDisappearMoveObject>();
    slide._disAppearPosition = {kMenuSize.x / 2, 0};
    slide._directOnOffObj = {menu.GetNode()};
    lobby._playServiceMenu = slide;
}

} // namespace

void AddSideButtons(Node& sideButtons, LobbyScene& lobby) {
    Node& column = Column(sideButtons, "BoostButtons", Fill(kSideMargin, 0, 0, 0), kSideSpacing);
    column.Get<VerticalLayout>()->alignment = Align::TopLeft;
    // A player may have more of these at once than a short screen holds at full size above the tower panel.
    auto& fit = column.Add<FitColumn>();
    fit._gap = kSideSpacing;
    fit._minGap = kLeastSpacing;
    fit._top = kColumnTop;
    fit._minTop = kLeastColumnTop;
    fit._bottom = kBelowColumn;
    fit._minShare = kLeastTileShare;
    // The missions' buttons head the column, so that the ones below move up when one is hidden.
    int first = 0;
    for (const char* name : {"Missions", "MarbleBoard"}) {
        if (const Ref<Node> button = sideButtons.FindDescendant(name)) {
            button->SetParent(column, Keep::Local);
            button->SetSizeDelta(kSideTile);
            button->SetSiblingIndex(first++);
            PictureIntoArt(*button);
        }
    }
    // The collection book, where the recipes of placed objects fly to.
    const auto book = TileButton(column, "Book", "CRAFT_BOOK_BUTTON", "", Tone::Violet, kSlot,
                                 Bind(lobby, &LobbyScene::OnOpenCollectionPop));
    // The book's atlas goes with the book.
    book.icon->SetSprite(CopySprite("Collection/book"));
    PictureIntoArt(book.node);
    ForTutorial(book.node);
    book.node.SetSiblingIndex(first);
    lobby._collectionNotice = AttentionBadge(book.node);
    lobby._syncSpineObjects.push_back(lobby._collectionNotice);
    lobby._ticketBoostButton = AddBoost<TicketBoostButton>(column, "TicketBoost", "Lobby/TicketBoost", Tone::Sky,
                                                           Bind(lobby, &LobbyScene::OnClickTicketBoost));
    lobby._angelWingButton = AddBoost<AngleWindButton>(column, "AngelWing", "Lobby/AngelWing", Tone::Coral,
                                                       Bind(lobby, &LobbyScene::OnClickAngelWing));
    AddOffers(column, lobby);
    AddNotices(column, lobby);
    AddVipTooltip(sideButtons, lobby);
    AddGoldBonus(sideButtons, lobby);
    AddRoundButtons(sideButtons, lobby);
}

} // namespace KVRT

namespace KVRT {

void AddPanelParts(TowerUI& panel, LobbyScene& lobby) {
    if (const Ref<Node> checklist = panel.GetNode().FindDescendant("Checklist")) {
        lobby._dashBoardNotice = AttentionBadge(*checklist, "Rewards");
    }
    // The songs that the chosen floor brings, to listen to before building it.
    if (panel._selectTowerGroup) {
        ForTutorial(RoundButton(panel._selectTowerGroup, "ListenSongs", "Kit/headphones", Tone::Mint,
                                At(Align::Left, {196, -66}), Bind(lobby, &LobbyScene::OnOpenPrevMusicPop))
                        .node);
    }
}

void AddShutterFlash(Node& canvas, LobbyScene& lobby) {
    Image& flash = Hidden(Plate(canvas, "ShutterFlash", Fill(), kWhite));
    flash.SetRaycastTarget(false);
    lobby._screenShotBg = flash;
}

} // namespace KVRT
