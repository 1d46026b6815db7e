/*
 * Builds the node tree of the daily reward popup and hands its component the nodes, images,
 * sprites and colours it works with. The component goes on the root first, so that the buttons can
 * bind to its methods; then come the frame, two rows of day cells and a row of two buttons. What
 * the component needs is stored in its fields, while plain decoration is just left in the tree.
 * The registration at the end ties the builder to the popup's address.
 */
#include "engine/assets/atlas.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "layouts/rewards/box_parts.h"
#include "rewards/boxes/daily_reward_popup.h"
#include "ui/util/reward_icons.h"

namespace KVRT {
namespace {

using namespace kit;
using namespace rewards_layout;

// Four of these and three gaps of 12 take 588 of the frame's 660 units, so there is little room
// for a wider cell.
constexpr Vec2 kCell{138, 178};

// Reuses an outline the node's style has already given it, so that no second one is stacked on
// top.
Outline& OutlineOf(Node& node) {
    if (const auto outline = node.Get<Outline>()) return *outline;
    return node.Add<Outline>(kInk, 3);
}

// The day goes only into the node's name and not into the item, so the caller has to keep the
// cells in day order.
Ref<DailyRewardItem> AddCell(Node& row, int day) {
    Node& node = Group(row, fmt::format("Day{}", day), At({0, 0}, kCell));
    auto& cell = node.Add<DailyRewardItem>();
    cell._rewardBgImg = Picture(node, "Plate", "Daily/cell_items", Fill());
    cell._orderTxt = Value(node, "Day", TopBand(10, 34), kBody.Sized(24));
    cell._rewardImg = Picture(node, "Icon", "", At({0, 2}, {76, 76}));
    cell._rewardCount = Value(node, "Count", BottomBand(12, 36), kBody.Sized(28));
    cell._todayRewardObj = Picture(node, "Today", "Daily/today", Fill(-6)).GetNode();
    Node& taken = Group(node, "Taken");
    Plate(taken, "Dim", Fill(), kInk.WithAlpha(0.35f), 18);
    Picture(taken, "Check", "Kit/check", At({0, 4}, {84, 84}), kMint);
    cell._getStateObject = taken;
    cell._checkObj = Hidden(Group(node, "Stamp"));
    cell._checkSpine = cell._checkObj->Add<SkeletonGraphic>("Daily/Check");
    cell._checkSpine->SetRaycastTarget(false);
    return cell;
}

void BuildDailyReward(Node& root) {
    auto& popup = root.Add<DailyRewardPopup>();
    const auto frame =
        PopupFrame(root, At({0, -30}, {660, 760}), "DAILY_REWARD_TITLE", Bind(popup, &DailyRewardPopup::OnClose));
    popup._bgImage = frame.backdrop;
    popup.objMainUIGroup = frame.group;
    popup._closeBtn = frame.close->GetNode();
    popup._titleTxtOutLine = OutlineOf(frame.title.GetNode());
    popup._titleTxtNormalColor = Color::Hex(0x4A36C9);
    popup._titleTxtVipColor = Color::Hex(0xB8780A);

    popup._dailyBgImg = Picture(frame.body, "Calendar", "Daily/band_normal", TopBand(8, 420));
    popup._normalBgSprite = LoadSprite("Daily/band_normal");
    popup._vipBgSprite = LoadSprite("Daily/band_vip");
    // The second row starts at 36 + 178 = 214, which is 12 below the end of the first at 24 + 178
    // = 202: the same gap as between cells.
    Node& top = Row(popup._dailyBgImg, "Week1", TopBand(24, kCell.y), 12);
    Node& bottom = Row(popup._dailyBgImg, "Week2", TopBand(36 + kCell.y, kCell.y), 12);
    // Days 1 to 4 go on top and 5 to 7 below, so day n is item n - 1.
    for (int day = 1; day <= 7; ++day) popup._rewardItems.push_back(AddCell(day <= 4 ? top : bottom, day));

    // Steps through the enum by value, so a sprite's index is its kind less Gold; a kind added in
    // between shifts those after it.
    for (RewardType kind = RewardType::Gold; kind <= RewardType::TicketBoost; kind = RewardType(int(kind) + 1)) {
        popup._rewardSprites.push_back(RewardIcon(kind));
    }
    popup._rewardBgSprite = {LoadSprite("Daily/cell_coins"), LoadSprite("Daily/cell_gems"),
                             LoadSprite("Daily/cell_items")};
    popup._takenTxt = Label(frame.body, "SeeYou", "DAILY_REWARD_TAKEN", TopBand(440, 44), kBody.Colored(kSoftInk));

    // A row, so that the double button stands alone in the middle for a subscriber, who has no take button.
    Node& buttons = Row(frame.body, "Buttons", BottomBand(10, 110), 70);
    const auto take = Button(buttons, "TakeReward", "BUTTON_GET", Tone::Mint, At({0, 0}, {270, 104}),
                             Bind(popup, &DailyRewardPopup::OnGetReward));
    popup._spotLightBtnObj =
        Picture(take.node, "Spotlight", "Kit/glow", At({0, 0}, {360, 200}), kSun.WithAlpha(0.7f)).GetNode();
    // First among its siblings, the glow is drawn behind the button and shows round its edges.
    popup._spotLightBtnObj->SetSiblingIndex(0);
    ForTutorial(take.node);
    popup._normalRewardButton = take.button;
    popup._btnImg = take.plate;
    popup._btnSprite = {PlateOf(Tone::Mint), PlateOf(Tone::Off)};
    popup._btnTxtOutLine = OutlineOf(take.label->GetNode());
    popup._btnTxtGreenColor = Color::Hex(0x1E8A70);
    popup._btnTxtGrayColor = Color::Hex(0x6A6291);

    const auto twice = Button(buttons, "DoubleReward", "BUTTON_DOUBLE_REWARD", Tone::Sky, At({0, 0}, {270, 104}));
    // The sign is 52 wide and centred at 44, so it ends at 70, where the label now begins.
    Fill(70, 2, 14, 8).ApplyTo(twice.label->GetNode());
    auto& doubled = twice.node.Add<DoubleDailyRewardButton>();
    doubled.button = twice.button;
    const auto signs = AddAdSigns(twice.face, At(Align::Left, {44, 3}, {52, 52}));
    doubled.adIcon = signs.ad;
    doubled.vipIcon = signs.vip;
    signs.vipSub->SetActive(false);
    // Bound only now, because the component sits on the node that Button had to make first.
    twice.button.onClick.Add(Bind(doubled, &DoubleDailyRewardButton::Clicked));
    popup._doubleRewardButton = doubled;
}

const TemplateRegistration kDailyReward{DailyRewardPopup::kAddress, BuildDailyReward};

} // namespace
} // namespace KVRT
