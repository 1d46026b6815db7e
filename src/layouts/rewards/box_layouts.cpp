/*
 * Builds the popups around boxes: the opening, the gift box, the message about a box's contents
 * and the empty box. Each builder puts a canvas and its popup component on the root, makes the
 * nodes and stores in the component whatever it has to change later. The opening has a bare page
 * of its own, while the other three share PopupFrame for the backdrop, title and close button and
 * BoxStage for the box. Alternatives are often laid on the same spot, and the popup picks which
 * one shows. The registrations at the end tie each builder to its popup's address.
 */
#include "engine/canvas/canvas.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "layouts/rewards/box_parts.h"
#include "rewards/boxes/bonus_box_message_popup_ui.h"
#include "rewards/boxes/bonus_box_open_popup_ui.h"
#include "rewards/boxes/gift_box_popup_ui.h"
#include "ui/widgets/common_toggle.h"

namespace KVRT {
namespace {

using namespace kit;
using namespace rewards_layout;

// The opening and the stages of the other popups show the same skeleton.
constexpr auto kBoxSkeleton = "Boxes/Box";

// A dark stage with the box on it.
Ref<SkeletonGraphic> BoxStage(Node& body, Place place) {
    // The mask sits on the inner window and not on the plate, so a shaking box is cut off 8 units
    // inside and the plate's rim stays whole. The box stands 40 above the window's foot and lets
    // taps through.
    Image& stage = Plate(body, "Stage", place, Color::Hex(0x352A6B), 32);
    Node& window = Group(stage, "Window", Fill(8));
    window.Add<RectMask>();
    auto& box = Group(window, "Box", At(Align::Bottom, {0, 40})).Add<SkeletonGraphic>(kBoxSkeleton);
    box.SetRaycastTarget(false);
    return box;
}

// Uses a draw order of its own, kBoxOpening, where the other builders here use kBoxPopups. It
// skips BoxStage because the box stands on the dimmed page itself, with no plate and no mask to
// cut it.
void BuildBoxOpen(Node& root) {
    root.Add<Canvas>(draw_order::kBoxOpening);
    auto& popup = root.Add<BonusBoxOpenPopupUI>();
    Fill().ApplyTo(root);
    popup._bgImage = Blocker(root, "Backdrop", Color::Hex(0x1B1638, 0.8f));
    popup._mainUIGroup = Group(root, "Group", At({0, -40}, {720, 900}));

    Node& centre = Group(popup._mainUIGroup, "Centre");
    // Fades the glow, the box, its count and the tap area as one. The icons at the top and the
    // close button hang on the main group instead and are not touched by it.
    popup._centerFade = centre.Add<CanvasGroup>();
    Picture(centre, "Glow", "Kit/glow", At({0, 40}, {640, 640}), kSun.WithAlpha(0.35f));
    auto& box = Group(centre, "Box", At({0, -120})).Add<SkeletonGraphic>(kBoxSkeleton);
    box.SetRaycastTarget(false);
    popup._boxSpine = box;
    // The count sits on a disc of its own on the box's front, beside the ribbon and within the box's outline even as it
    // shakes: the page behind shows words wherever it was left, and a disc over the box's edge would lie on them.
    Image& plate = Hidden(Picture(centre, "CountPlate", "Kit/circle", At({68, -72}, {64, 64}), kInk));
    // Inset by 4 on a disc of 64, which leaves an ink rim around a coral disc of 56.
    Picture(plate, "Disc", "Kit/circle", Fill(4), kCoral);
    popup._centerBonusBoxCountPlate = plate.GetNode();
    popup._centerBonusBoxCountText = Value(plate, "BoxCount", Fill(), kBanner.Sized(36));
    // The box opens by itself as its lid's animation ends, so nothing asks for a tap: a tap only hurries it. The whole
    // box is the target, far larger than its picture's lid, and ends at its shadow: a lesson's arrow under it then
    // points at the box from the open floor.
    ForTutorial(
        Pressable(centre, "OpenBox", At({0, 55}, {340, 390}), Bind(popup, &BonusBoxOpenPopupUI::OnClickBonusBox)).node);

    // Makes a hidden icon with its count and returns both as a pair. Both icons get the same place
    // at the top, so showing the two together would lay one over the other.
    const auto icon = [&](std::string name, std::string_view sprite) {
        Node& group = Hidden(Group(popup._mainUIGroup, std::move(name), At(Align::Top, {0, -40}, {220, 80})));
        Picture(group, "Icon", sprite, At(Align::Left, {40, 0}, {72, 72}));
        return BonusBoxOpenPopupUI::BoxIconInfo{group,
                                                Value(group, "Count", Fill(90, 0, 0, 0), kBanner.Sized(38).Left())};
    };
    popup._boxIconGroup = icon("BoxIcon", "Icons/bonus_box");
    popup._materialBoxIcon = icon("MaterialBoxIcon", "Icons/material_box");
    // Starts hidden, so this button cannot close the page before the popup shows it.
    popup._closeBtnObject =
        Hidden(RoundButton(popup._mainUIGroup, "Close", "Kit/close", Tone::Coral,
                           At(Align::TopRight, {-60, -40}, {88, 88}), Bind(popup, &BonusBoxOpenPopupUI::OnClickClose))
                   .node);
}

void BuildGiftBox(Node& root) {
    root.Add<Canvas>(draw_order::kBoxPopups);
    auto& popup = root.Add<GiftBoxPopupUI>();
    const auto frame =
        PopupFrame(root, At({0, -40}, {640, 940}), "LOBBY_GIFTBOX_TITLE", Bind(popup, &GiftBoxPopupUI::OnClickClose));
    popup._bgImage = frame.backdrop;
    popup._mainUIGroup = frame.group;
    // The stage ends at 4 + 380 = 384 and the details begin at 400, so a change of one height has
    // to be carried to the other.
    popup._boxSpine = BoxStage(frame.body, TopBand(4, 380));
    // The box is off and the details below are hidden, so the frame first appears with an empty
    // stage until the popup switches them on.
    popup._boxSpine->SetActive(false);

    Node& active = Hidden(Group(frame.body, "Details", Fill(0, 400, 0, 0)));
    popup._activeGroup = active;
    Label(active, "Hint", "GIFTBOX_DESC", TopBand(0, 64), kCaption.Sized(24));
    popup._progressBar = Gauge(active, "Progress", TopBand(72, 44, 40, 40), kSun);
    // The bar that Gauge returns lies inside the gauge, so the count goes on its parent: there it
    // is centred on the whole gauge and not on the filled part.
    popup._progressBarText = Value(popup._progressBar->GetNode().Parent(), "Count", Fill(), kBody.Sized(26));
    // The list fixes which kinds can be shown and in what order. A kind that is missing here has
    // no chip for the popup to fill.
    popup._bonusMaterialInfo = RewardChips(active, "Contents", TopBand(132, 132),
                                           {RewardType::Gold, RewardType::Ruby, RewardType::Material_1,
                                            RewardType::Material_2, RewardType::Material_3, RewardType::Material_4});

    // Holds two sets that exclude each other: key and video at the two ends, or one VIP button in
    // the middle. A button of 268 centred 134 from an edge lies flush with it.
    Node& buttons = Group(active, "Buttons", BottomBand(0, 104));
    const auto key = PriceButton(buttons, "OpenByKey", "GIFTBOX_OPEN_KEY", "Icons/gold_key", Tone::Sun,
                                 At(Align::Left, {134, 0}, {268, 104}), Bind(popup, &GiftBoxPopupUI::OnClickConfirm));
    ForTutorial(key.node);
    popup._collectButtons = {key.button};
    popup._goldKeyLabel = key.amount;
    // Builds the two VIP buttons, which differ in name alone and share one place. Their click goes
    // to OnClickConfirm, the same as the key button's, so the handler has to work out for itself
    // how the box is paid for.
    const auto vip = [&](std::string name) {
        // Alone in the row: a VIP has no key to pay and no video to choose.
        const auto button = Button(buttons, std::move(name), "GIFTBOX_OPEN_VIP", Tone::Sun, At({0, 0}, {268, 104}),
                                   Bind(popup, &GiftBoxPopupUI::OnClickConfirm));
        Picture(button.face, "Crown", "Icons/crown", At(Align::Top, {0, 6}, {44, 44}));
        return Ref(button.button);
    };
    popup._collectVipButton = vip("OpenByVip");
    popup._collectVipSubButton = vip("OpenByVipSub");
    const auto video =
        Button(buttons, "OpenByVideo", "GIFTBOX_OPEN_AD", Tone::Sky, At(Align::Right, {-134, 0}, {268, 104}),
               Bind(popup, &GiftBoxPopupUI::OnBonusBoxAdClick), "Kit/video");
    popup._collectAdButton = video.button;
}

// The frame's title is handed to the popup along with the message and the captions of both
// buttons, because their wording depends on the box being shown.
void BuildBoxMessage(Node& root) {
    root.Add<Canvas>(draw_order::kBoxPopups);
    auto& popup = root.Add<BonusBoxMessagePopupUI>();
    const auto frame =
        PopupFrame(root, At({0, -40}, {640, 1000}), "", Bind(popup, &BonusBoxMessagePopupUI::OnClickClose));
    popup._bgImage = frame.backdrop;
    popup._mainUIGroup = frame.group;
    popup._titleTxt = frame.title;
    popup._boxSpine = BoxStage(frame.body, TopBand(4, 360));

    Node& active = Group(frame.body, "Details", Fill(0, 376, 0, 0));
    popup._activeGroup = active;
    popup._messageTxt = Value(active, "Message", TopBand(0, 40), kBody.Sized(26));
    // Starts at the same height as the shorter message above, so one of the two has to be off or
    // empty. Its 76 units end 12 above the rewards.
    popup._messageRewardTxt = Value(active, "RewardMessage", TopBand(0, 76), kBody.Sized(26));

    // The rewards, the materials and the box count all take the band from 88 to 220. They replace
    // one another, and the key row starts below them at 236.
    popup._rewardBoxGroup = Group(active, "Rewards", TopBand(88, 132));
    // Nine chips of 120 with gaps of 14 would need 1192 units in a frame of 640. Four take 522 and
    // a fifth would already run over, so few can be shown together.
    popup._rewardInfo = RewardChips(
        popup._rewardBoxGroup, "Chips", Fill(),
        {RewardType::Gold, RewardType::Ruby, RewardType::Ticket, RewardType::GoldKey, RewardType::Material_1,
         RewardType::Material_2, RewardType::Material_3, RewardType::Material_4, RewardType::TicketBoost});
    popup._bonusMaterialGroup = Group(active, "Materials", TopBand(88, 132));
    popup._bonusMaterialInfo =
        RewardChips(popup._bonusMaterialGroup, "Chips", Fill(),
                    {RewardType::Material_1, RewardType::Material_2, RewardType::Material_3, RewardType::Material_4});
    popup._bonusBoxGroup = Group(active, "BoxCount", TopBand(88, 132));

    // The key switch: only a VIP has it on, and it then takes the box for nothing, with no key spent.
    Node& keyRow = Group(active, "KeyRow", TopBand(236, 64, 40, 40));
    popup._useKeyTxt = Value(keyRow, "UseKey", Fill(0, 0, 250, 0), kBody.Sized(26).Left());
    popup._remainCountTxt = Value(keyRow, "KeyCount", Fill(300, 0, 110, 0), kCaption.Sized(24).Right());
    auto& toggle = Switch(keyRow, "UseKeySwitch", At(Align::Right, {-52, 0}));
    toggle.onValueChanged.Add(Bind(popup, &BonusBoxMessagePopupUI::ToggleValueChanged));
    popup._toggle = toggle;
    // A VIP's switch wears the crown on its knob.
    if (const Ref<Node> on = toggle.GetNode().FindDescendant("On")) {
        // Depends on the switch having a node named "On". If none is found, _vipKeyMark is left
        // unset. The crown starts hidden.
        popup._vipKeyMark = Hidden(Picture(*on, "VipMark", "Icons/crown", At({24, 2}, {34, 34})).GetNode());
    }
    popup._tooltipTxt = Value(active, "KeyTip", TopBand(304, 34), kCaption.Sized(22));

    Node& buttons = Group(active, "Buttons", BottomBand(0, 104));
    const auto take = Button(buttons, "Take", "", Tone::Mint, At(Align::Left, {134, 0}, {268, 104}),
                             Bind(popup, &BonusBoxMessagePopupUI::OnClickConfirm));
    popup._rewardOpenTxt = take.label;
    // Two groups on the same face for the two ways to take the box. The key's group carries a
    // crown, the other has no picture of its own.
    popup._adBtnGroup = Group(take.face, "AdRoad");
    popup._goldKeyGroup = Group(take.face, "KeyRoad");
    Picture(popup._goldKeyGroup, "Crown", "Icons/crown", At(Align::Top, {0, 4}, {40, 40}));
    const auto doubled = Button(buttons, "Double", "", Tone::Sky, At(Align::Right, {-134, 0}, {268, 104}),
                                Bind(popup, &BonusBoxMessagePopupUI::OnAdClickConfirm));
    // Moves the caption to the right of the signs added below: a sign of 52 centred at 44 ends at
    // 44 + 26 = 70, which is the left margin here.
    Fill(70, 2, 14, 8).ApplyTo(doubled.label->GetNode());
    popup._rewardDoubleOpenTxt = doubled.label;
    const auto signs = AddAdSigns(doubled.face, At(Align::Left, {44, 3}, {52, 52}));
    popup._adBtnIcon = signs.ad;
    popup._vipBtnIcon = signs.vip;
    popup._vipSubBtnIcon = signs.vipSub;

    // No road of this game shows these, but their texts are kept current.
    Node& unused = Hidden(Group(active, "KeyShop"));
    // Hidden through their parent and not one by one, so the popup can switch these on or off and
    // write to them without anything appearing.
    popup._useGoldKeyObj = Group(unused, "UseGoldKey");
    popup._shopBtn = Group(unused, "Shop");
    popup._buyKeyTxt = Value(popup._shopBtn, "BuyKey", Fill());
    popup._openTxt = Value(unused, "Open", Fill());
    popup._cancelTxt = Value(unused, "Cancel", Fill());
}

// The box shakes open on an empty stage, and the popup says where its contents come from.
void BuildBoxEmpty(Node& root) {
    root.Add<Canvas>(draw_order::kBoxPopups);
    auto& popup = root.Add<BonusBoxEmptyPopupUI>();
    const auto frame = PopupFrame(root, At({0, -40}, {600, 760}), "", Bind(popup, &BonusBoxEmptyPopupUI::OnClickClose));
    popup._bgImage = frame.backdrop;
    popup._mainUIGroup = frame.group;
    popup._titleTxt = frame.title;
    popup._boxSpine = BoxStage(frame.body, TopBand(4, 360));
    // Off until the popup starts it, like the details below, which begin 12 units under the
    // stage's end at 364.
    popup._boxSpine->SetActive(false);

    Node& active = Hidden(Group(frame.body, "Details", Fill(0, 376, 0, 0)));
    popup._activeGroup = active;
    popup._emptyTxt = Value(active, "Empty", TopBand(4, 56), kHeading.Sized(36));
    popup._messageTxt = Value(active, "Message", TopBand(68, 80, 20, 20), kBody.Sized(26));
    // Confirm and the frame's close button go to the same handler, so leaving by either does the
    // same.
    Button(active, "Confirm", "CONFIRM", Tone::Mint, At(Align::Bottom, {0, 52}, {300, 104}),
           Bind(popup, &BonusBoxEmptyPopupUI::OnClickClose));
}

// One registration for each popup. They run with the program's static objects, so the templates
// are known before anything asks for them by address.
const TemplateRegistration kBoxOpen{BonusBoxOpenPopupUI::kAddress, BuildBoxOpen};
const TemplateRegistration kGiftBox{GiftBoxPopupUI::kAddress, BuildGiftBox};
const TemplateRegistration kBoxMessage{BonusBoxMessagePopupUI::kAddress, BuildBoxMessage};
const TemplateRegistration kBoxEmpty{BonusBoxEmptyPopupUI::kAddress, BuildBoxEmpty};

} // namespace
} // namespace KVRT
