/*
 * Builds the node tree of the result popup in code and hands the popup its pieces by filling its
 * fields. BuildResultPopup puts the popup component on the root first, then passes it to helpers
 * that build the backdrop, the card, the offer and the buttons, store what they make in the popup
 * and bind clicks to its methods. Nodes made later lie over those made earlier under the same
 * parent, so the order of the calls is also the order of the layers. The registration at the end
 * ties the builder to the popup's address.
 */
#include "core/view/gradient.h"
#include "engine/assets/atlas.h"
#include "gamemode/popups/in_game_result_popup.h"
#include "gamemode/popups/ticket_boost_display.h"
#include "layouts/play/display_parts.h"
#include "layouts/play/entrance.h"
#include "ui/effects/appear_disappear_move_object.h"

namespace KVRT::play_field {
namespace {

using namespace kit;
using Popup = InGameResultPopup;

// Shared by the twinkle and the rank, so that moving one moves the other with it.
constexpr Vec2 kRankPosition{0, 372};

// The gradient works on the white blocker, which adds no tint of its own. The popup keeps both,
// the image and the gradient.
void AddBackdrop(Node& root, Popup& popup) {
    popup._bg = Blocker(root, "Backdrop", kWhite);
    auto& gradient = popup._bg->GetNode().Add<GradientImage>();
    gradient.GradientType = Gradient::Type::Vertical;
    // Pairs of a value and its place from 0 to 1. All four colours are the same, so the backdrop
    // starts flat, but the four stops have to be there: each set in _gradientColors brings four
    // colours.
    gradient.EffectGradient = {{{kSun, 0}, {kSun, 0.35f}, {kSun, 0.7f}, {kSun, 1}}, {{1, 0}, {1, 1}}};
    popup._gradient = gradient;
    // The clear image gives the button an area to be hit without showing anything. It is made
    // before the card and the drawers, so their buttons lie over it and get their own taps first.
    Group(root, "Skip")
        .Add<Image>(Color::Clear())
        .GetNode()
        .Add<engine::Button>()
        .onClick.Add(Bind(popup, &Popup::OnClickSkip));
}

// The skin picks the look of the one shared skeleton, and x counts from the middle of the card's
// top edge. With x = -206 and a width of 216 the untilted tag runs from -314 to -98, just inside
// the card's edge at -320.
SkeletonGraphic& AddTag(Node& card, std::string name, std::string_view skin, std::string key, float x, float tilt) {
    // Tilted over the card's corner, clear of the score below it and the title above; as large as its plate, so that
    // only its sparkles reach beyond it.
    auto& tag = Figure(card, std::move(name), "Result/Tag", At(Align::Top, {x, -114}, {216, 42}), "Idle");
    tag.SetSkin(skin);
    tag.GetNode().SetRotation(tilt);
    tag.GetNode().Add<Entrance>();
    Label(tag, "Caption", std::move(key), At({0, 0}, {196, 40}), kLight.Sized(26));
    return tag;
}

// Builds one prize well and returns the parts that the popup drives. The holder gets the inner row
// and not the well, so hiding the row leaves the plate and its caption standing.
Popup::RewardUIHolder AddReward(Node& card, Popup::RewardType type, std::string name, std::string key,
                                std::string_view icon, float x) {
    // Wells of 186 at x = -200, 0 and 200 leave gaps of 14 and end at 293 on either side, within
    // the card's half width of 320.
    Image& well = Plate(card, std::move(name), At(Align::Bottom, {x, 134}, {186, 196}), kSand.WithAlpha(0.7f), 26);
    Node& row = Group(well, "Row", Fill(0, 38, 0, 6));
    // Over the prize's rays, which reach up to it.
    Label(well, "Caption", std::move(key), TopBand(8, 34, 8), kCaption);
    Node& prize = Group(row, "Prize");
    prize.Add<Entrance>();
    Image& shine = Picture(prize, "Shine", "Kit/rays", At({0, 28}, {150, 150}), kSun);
    Image& picture = Picture(prize, "Icon", icon, At({0, 28}, {88, 88}));
    auto& counter = Counter(prize, "Count", BottomBand(2, 54, 4), kHeading.Sized(44), 0.5f);
    counter._usePlusMark = true;
    return {type, row, picture.GetNode(), counter, shine.GetNode()};
}

// Hangs on the group because it lies below the card: the card ends at 18 - 244 = -226 and the
// strip begins at -288 + 48 = -240. It returns the same kind of holder as the wells on the card,
// so the popup can keep it in the same list. The whole strip starts hidden and is kept as
// _giftArea, apart from the row within it.
Popup::RewardUIHolder AddGiftRow(Node& group, Popup& popup) {
    Image& strip = Hidden(Card(group, "Gifts", At({0, -288}, {640, 96})));
    popup._giftArea = strip.GetNode();
    Label(strip, "Caption", "RESULT_ROW_GIFTS", Fill(110, 0, 350, 6), kBody.Left());
    Node& row = Group(strip, "Row", Fill(0, 0, 0, 6));
    const Place iconPlace = At(Align::Left, {58, 0}, {72, 72});
    // Centred on the same point as the icon and made before it, so the rays show 12 units beyond
    // the icon on each side and stay behind it.
    Image& shine = Picture(row, "Shine", "Kit/rays", At(Align::Left, {58, 0}, {96, 96}), kSun);
    Image& icon = Picture(row, "Icon", "Icons/bonus_box", iconPlace);
    auto& counter = Counter(row, "Count", At({56, 0}, {170, 56}), kHeading, 0.5f);
    counter._usePlusMark = true;
    const ButtonParts open =
        kit::Button(row, "OpenGift", "RESULT_OPEN_GIFT", Tone::Violet, At(Align::Right, {-90, 0}, {152, 70}),
                    Bind(popup, &Popup::OnOpenBonusBoxPop, ADManager::RewardAdType::NormalGiftBox));
    popup._giftOpenButton = open.node;
    // Centred 6 units in from the corner, so 18 of its 48 units stand out past the button's top
    // and right edges.
    popup._goldKeyMark =
        Picture(open.face, "GoldKey", "Icons/gold_key", At(Align::TopRight, {-6, -6}, {48, 48})).GetNode();
    return {Popup::RewardType::BonusBox, row, icon.GetNode(), counter, shine.GetNode()};
}

// The badge is stored before the time text is made, because the text is a child of the badge and
// moves with it. The goal is an empty node that only marks a point: 200, 140 from the card's foot,
// close to the middle of the ticket well at 200, 134.
void AddTicketBoost(Node& card, Popup& popup) {
    auto& boost = Group(card, "TicketBoost").Add<TicketBoostDisplay>();
    boost._spine = Figure(boost, "Badge", "Result/TicketBoost", At(Align::BottomRight, {-84, 304}));
    boost._timeText = Value(boost._spine, "Time", At({0, -46}, {116, 32}), kLight.Sized(22));
    boost._goal = Group(boost, "Goal", At(Align::Bottom, {200, 140}));
    popup._ticketBoost = boost;
}

// Builds the card and everything placed against its edges, and also fills the popup's sprites and
// colours that belong to no node. The gift strip is made from here too, but under the group.
void AddCard(Node& group, Popup& popup) {
    Node& card = Picture(group, "Card", "Kit/panel", At({0, 18}, {640, 488})).GetNode();
    popup._titleText = Value(card, "SongTitle", TopBand(22, 56, 92), kHeading);
    const ButtonParts like =
        Pressable(card, "Like", At(Align::TopRight, {-54, -52}, {56, 56}), Bind(popup, &Popup::OnClickLike));
    // The heart starts empty. Both looks are handed to the popup as sprites beside the image, so
    // it can change the picture in place.
    popup._likeImage = Picture(like.face, "Heart", "Icons/heart_empty", Fill());
    popup._likeOnSprite = LoadSprite("Icons/heart");
    popup._likeOffSprite = LoadSprite("Icons/heart_empty");
    // One tap makes both calls, in this order: the screenshot's first, then the one that opens the
    // share panel.
    const ButtonParts share =
        Pressable(card, "Share", At(Align::TopLeft, {54, -52}, {60, 60}), Bind(popup, [](Popup& self) {
                      self.OnOpenScreenShotShare();
                      self.OpenSharePop();
                  }));
    Picture(share.face, "Camera", "Icons/camera", Fill());
    popup._loadingBar = Pill(card, "Rule", At(Align::Top, {0, -88}, {120, 6}), kSun);
    popup._loadingBarColors = {kSun, kCoral};

    popup._scoreCounter = Counter(card, "FinalScore", At(Align::Top, {0, -192}, {340, 124}),
                                  kHeading.Sized(104).Colored(kViolet).Unfitted(), 0.9f);
    // Opposite x and opposite tilt make the two tags mirror each other across the card.
    popup._newRecordSpine = AddTag(card, "NewRecord", "Record", "RESULT_NEW_RECORD", -206, 7);
    popup._missionClearSpine = AddTag(card, "MissionWon", "Mission", "BANNER_MISSION_CLEAR", 206, -7);

    using enum Popup::RewardType;
    // The calls in the braces run from left to right, so the nodes are made in the order of the
    // list. Each holder carries its own type, and the two gold rows differ by it although they
    // share an icon.
    popup._rewardRows = {AddReward(card, NormalGold, "GoldReward", "RESULT_ROW_GOLD", "Icons/gold", -200),
                         AddReward(card, BonusGold, "BonusReward", "RESULT_ROW_BONUS", "Icons/gold", 0),
                         AddReward(card, Ticket, "TicketReward", "RESULT_ROW_TICKETS", "Icons/ticket", 200),
                         AddGiftRow(group, popup)};
    // Two sets of four colours, one colour for each stop of the backdrop's gradient. A set of
    // another length would no longer match the stops.
    popup._gradientColors = {{
        {{{0.98f, 0.9f, 0.51f, 1}, {0.98f, 0.81f, 0.35f, 1}, {0.99f, 0.69f, 0.138f, 1}, {1, 0.62f, 0, 1}}},
        {{Color::Hex(0xFFF6BE), Color::Hex(0xF0E893), Color::Hex(0xF8C457), Color::Hex(0xF89373)}},
    }};
    popup._boxFullColor = Color::Hex(0xD6474F);
    popup._bonusTicketColor = Color::Hex(0x1B6DB3);
    AddTicketBoost(card, popup);
}

// A panel at the foot of the screen that slides in and out over 0.3 seconds and starts out of
// view. The offer and the buttons both use it with the same place, so two drawers out at once
// would cover each other.
AppearDisappearMoveObject& AddDrawer(Node& root, std::string name) {
    auto& drawer = Group(root, std::move(name), At({0, -478}, {640, 252})).Add<AppearDisappearMoveObject>();
    drawer._disAppearPosition = {0, -600};
    drawer._tweenType = Ease::OutCubic;
    drawer._defaultMoveTime = 0.3f;
    drawer._startDisAppear = true;
    return drawer;
}

void AddOffer(Node& root, Popup& popup) {
    popup._bottomGroup = AddDrawer(root, "DoubleOffer");
    Image& plate = Plate(popup._bottomGroup, "Plate", Fill(0, 6, 0, 6), kInk, 36);
    Label(plate, "Caption", "RESULT_DOUBLE_OFFER", TopBand(24, 56, 64), kLight.Sized(34));
    // One place for both buttons: the video and the VIP version stand in for each other, so the
    // popup has to show one at a time.
    const Place place = At(Align::Bottom, {0, 84}, {440, 112});
    popup._adDoubleButton = kit::Button(plate, "DoubleForVideo", "BUTTON_DOUBLE_REWARD", Tone::Sky, place,
                                        Bind(popup, &Popup::OnClickAdRewardGoldDouble), "Kit/video")
                                .node;
    popup._vipDoubleButton = kit::Button(plate, "DoubleAsVip", "RESULT_DOUBLE_VIP", Tone::Violet, place,
                                         Bind(popup, &Popup::OnClickVIPSubButton), "Icons/crown")
                                 .node;
    // The popup gets the button's canvas group and not its node. The group starts at 0, so the
    // cross is there but transparent until the popup raises it.
    popup._closeButton = RoundButton(plate, "DeclineDouble", "Kit/close", Tone::Coral,
                                     At(Align::TopRight, {-24, -22}, {72, 72}), Bind(popup, &Popup::OnClickClose))
                             .node.Add<CanvasGroup>(0);
}

// One of the main button's two faces: a sign and a caption.
Node& AddMainCaption(Node& face, std::string name, std::string key, std::string_view icon, float right) {
    // The caption fills the whole face, and the right margin is what differs between the two. The
    // home face uses 70. The next song's uses 150, because its gold icon, 44 wide and centred 116
    // from the right, begins 138 from that edge.
    Node& caption = Group(face, std::move(name), Fill(0, 0, 0, 8));
    Picture(caption, "Icon", icon, At(Align::Left, {70, 0}, {64, 64}));
    Label(caption, "Label", std::move(key), Fill(110, 8, right, 8), CaptionOn(Tone::Mint, 44));
    return caption;
}

// One drawer with a large main button above a row of three smaller ones. The main button has one
// handler for both its faces, OnClickNextEvent, while the small ones each have their own.
void AddButtons(Node& root, Popup& popup) {
    popup._buttonGroup = AddDrawer(root, "Buttons");
    const ButtonParts main = Pressable(popup._buttonGroup, "MainButton", At(Align::Top, {0, -64}, {540, 120}),
                                       Bind(popup, &Popup::OnClickNextEvent));
    popup._mainButton = main.node;
    kit::ForTutorial(main.node);
    // Made before the two captions, or the plate would cover them. The popup holds the image and
    // both sprites, mint and sky, to recolour the button.
    popup._mainButtonImage = Picture(main.face, "Plate", "Kit/button_mint", Fill());
    popup._mainButtonSprites = {LoadSprite("Kit/button_mint"), LoadSprite("Kit/button_sky")};
    popup._mainHomeCaption = AddMainCaption(main.face, "ToTower", "RESULT_GO_BUILD", "Icons/ticket", 70);
    popup._mainNextCaption = AddMainCaption(main.face, "ToNextSong", "RESULT_NEXT_SONG", "Kit/play", 150);
    Picture(popup._mainNextCaption, "Gold", "Icons/gold", At(Align::Right, {-116, 0}, {44, 44}));
    CommonText& cost =
        Value(popup._mainNextCaption, "Cost", At(Align::Right, {-56, 0}, {64, 48}), CaptionOn(Tone::Mint).Left());

    // Three buttons of 196 with two gaps of 14 take 616 of the drawer's 640, so a fourth would not
    // fit at this size.
    Node& row = Row(popup._buttonGroup, "Others", BottomBand(6, 104), 14);
    const Place small = At({0, 0}, {196, 104});
    const ButtonParts home =
        kit::Button(row, "Home", "RESULT_HOME", Tone::Violet, small, Bind(popup, &Popup::OnClickHome), "Kit/home");
    kit::ForTutorial(home.node);
    popup._missionBadge = Badge(home.face, "MissionBadge", At(Align::TopRight, {-10, -10})).node;
    const ButtonParts retry = PriceButton(row, "Retry", "RESULT_RETRY", "Icons/gold", Tone::Sky, small);
    // Bound after the button is made, because the handler is given the button's own node, which
    // does not exist before PriceButton returns. The next song's button does the same.
    retry.button.onClick.Add(Bind(popup, &Popup::OnClickRetry, Ref(retry.node)));
    const ButtonParts next = PriceButton(row, "NextSong", "RESULT_NEXT_SONG", "Icons/gold", Tone::Coral, small);
    next.button.onClick.Add(Bind(popup, &Popup::OnClickNext, Ref(next.node)));
    popup._retryButton = retry.node;
    popup._nextButton = next.node;
    // The cost of a play shows in three spots: on the main button's next face, on retry and on
    // next. They are gathered here so that one pass can write them all.
    popup._playCostTexts = {cost, retry.amount, next.amount};
}

// The component must be on the root before the helpers run, since they write into it and bind to
// it. The root's children then stack in the order made: backdrop, skip area, group, prompt, offer,
// buttons and the screenshot's white sheet on top.
void BuildResultPopup(Node& root) {
    Fill().ApplyTo(root);
    root.Add<Canvas>();
    auto& popup = root.Add<Popup>();
    AddBackdrop(root, popup);
    Node& group = Group(root, "Group");
    popup._mainGroup = group;
    // Made before the card, so it shines from behind it. The rank and the fireworks come after the
    // card and lie over it.
    popup._twinkleSpine = Figure(group, "Twinkle", "Result/Twinkle", At(kRankPosition));
    AddCard(group, popup);
    popup._rankSpine = Figure(group, "ResultRank", "Result/Rank", At(kRankPosition));
    popup._fireworksSpine = Figure(group, "Fireworks", "Result/Fireworks", At({0, 0}));

    // Lies in the band the drawers slide into, from -492 to -408 against their -604 to -352. The
    // drawers are made later and so cover it.
    Image& prompt = Pill(root, "TapToContinue", At({0, -450}, {420, 84}), kInk.WithAlpha(0.85f));
    Label(prompt, "Caption", "RESULT_TAP_TO_CONTINUE", Fill(28, 4, 28, 4), kLight.Sized(34));
    prompt.SetRaycastTarget(true);
    prompt.GetNode().Add<Entrance>();
    popup._tapToContinue = prompt.GetNode();
    AddOffer(root, popup);
    AddButtons(root, popup);
    // The last child, so once shown it lies over the whole popup. It takes no raycasts, which lets
    // taps through to the buttons beneath.
    Image& flash = Hidden(Plate(root, "ScreenShotBackdrop", Fill(), kWhite));
    flash.SetRaycastTarget(false);
    popup._screenShotBackdrop = flash;
}

// Constructed when the program's static objects are, which is how the builder becomes known under
// the address without a call from here.
const TemplateRegistration kResultPopup{InGameResultPopup::kAddress, BuildResultPopup};

} // namespace
} // namespace KVRT::play_field
