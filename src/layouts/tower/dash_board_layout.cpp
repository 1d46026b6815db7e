/*
 * Builds the tower's checklist popup and registers the builder under the popup's address.
 * BuildDashBoard makes the frame, the floor header with its two arrows, the scrolling list and the
 * claim-all button, and stores their nodes in TowerDashBoardItem and the scroll controller; both
 * are added before the buttons that are bound to them. AddRow makes a single hidden row, which the
 * controller receives as the base of its cells. Texts and pictures that depend on the floor or the
 * task are left empty here.
 */
#include "engine/assets/atlas.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "layouts/kit/kit.h"
#include "tower/panel/tower_dash_board_item.h"

namespace KVRT {
namespace {

using namespace kit;

// The distance from one row to the next with the gap already in it: the card is 132 - 12 = 120
// high, which is why the list's own spacing is 0.
constexpr float kRowHeight = 132;

void AddRow(Node& content, TowerDashBoardScrollController& list) {
    Node& cell = Group(content, "Row", TopBand(0, kRowHeight - 12));
    auto& row = cell.Add<TowerDashBoardScrollItem>();
    row._bgStateImg = Card(cell, "Card", Fill());
    Node& slot = Group(cell, "Slot", At(Align::Left, {70, 0}, {96, 96}));
    Plate(slot, "Well", Fill(), kSand, 24);
    row._iconStateImg = Picture(slot, "Icon", "", Fill(14));
    row._iconStateImg->SetPreserveAspect(true);
    row._clockRt = Hidden(Plate(slot, "Hand", At({0, 8}, {6, 24}), kInk, 3)).GetNode();
    row._badge = Hidden(Group(slot, "Badge", At(Align::TopRight, {0, 0}))).Add<SkeletonGraphic>("Tower/NewBadge");
    row._itemName = Value(cell, "Name", Fill(136, 16, 260, 60), kBody.Left());
    // Cost and time take the same strip of the card, so only one of them can be read at a time;
    // the time starts hidden. In the card's 120 the name takes 16 to 60 from the top and this
    // strip 62 to 106.
    row._costGroup = Group(cell, "Cost", Fill(136, 62, 260, 14));
    Picture(row._costGroup, "Ticket", "Icons/ticket", At(Align::Left, {20, 0}, {40, 40}));
    row._costTxt = Value(row._costGroup, "Amount", Fill(48, 0, 0, 0), kBody.Sized(25).Left());
    row._remaindTimeGroup = Hidden(Group(cell, "Time", Fill(136, 62, 260, 14)));
    Picture(row._remaindTimeGroup, "Clock", "Icons/clock", At(Align::Left, {20, 0}, {40, 40}));
    row._remaindTimeTxt = Value(row._remaindTimeGroup, "Amount", Fill(48, 0, 0, 0), kBody.Sized(25).Left());

    const auto button = Button(cell, "DashBoardBtn", "", Tone::Sun, At(Align::Right, {-126, 0}, {224, 88}),
                               Bind(row, &TowerDashBoardScrollItem::OnComplteEvent));
    ForTutorial(button.node);
    row._button = button.node;
    row._buttnonImg = button.plate;
    row._btnTxt = button.label;
    // Has the same place and size as the button, so the two must not show together.
    row._completeBtn = Hidden(Group(cell, "Done", At(Align::Right, {-126, 0}, {224, 88})));
    Picture(row._completeBtn, "Check", "Kit/check", At(Align::Left, {30, 0}, {44, 44}), kMint);
    Label(row._completeBtn, "Label", "COMPLETE", Fill(60, 0, 0, 0), kBody.Colored(Color::Hex(0x1E9E7E)));
    // Added after the card's other parts so that it lies over them when it is shown.
    row._blockObj = Hidden(Plate(cell, "Dim", Fill(), kWhite.WithAlpha(0.35f), 22)).GetNode();
    row._timerIconSprite = LoadSprite("Icons/clock");
    row._readyIconsprite = LoadSprite("TowerPanel/hammer");
    row._rewardIconSprite = LoadSprite("Icons/bonus_box");
    row._themeIconSprite = LoadSprite("Icons/recipe_theme");
    row._noteSkinIconSprite = LoadSprite("Icons/recipe_skin");
    row._claimedIconSprite = LoadSprite("Kit/check");
    row._claimedIconColor = kMint;
    list._cellBase = Hidden(cell);
}

void BuildDashBoard(Node& root) {
    auto& popup = root.Add<TowerDashBoardItem>();
    const auto frame =
        PopupFrame(root, {660, 1000}, "TOWER_CHECKLIST_TITLE", Bind(popup, &TowerDashBoardItem::OnClickClose));
    popup.objMainUIGroup = frame.group;
    popup._bgImage = frame.backdrop;
    // Read from the backdrop as it was just built; once a fade had changed the backdrop, this
    // would keep the wrong upper limit.
    popup._bgAlphaMaxValue = frame.backdrop.Alpha();

    Node& header = Group(frame.body, "Floor", TopBand(0, 96));
    popup._floorImg = Picture(header, "Icon", "", At(Align::Left, {140, 0}, {84, 84}));
    popup._floorImg->SetPreserveAspect(true);
    popup._floorName = Value(header, "Name", Fill(196, 0, 184, 0), kHeading.Sized(30).Left());
    popup._floorSignImg = Hidden(Picture(header, "ThemeSign", "", At(Align::Right, {-136, 0}, {96, 66})));
    popup._floorSignImg->SetPreserveAspect(true);
    const auto left = RoundButton(header, "Previous", "Kit/back", Tone::Violet, At(Align::Left, {44, 0}),
                                  Bind(popup, &TowerDashBoardItem::OnClickPrevTower));
    popup._leftBtn = left.node;
    popup._leftNotice = Badge(left.node, "Notice", At(Align::TopRight, {-8, -8})).node;
    const auto right = RoundButton(header, "Next", "Kit/next", Tone::Violet, At(Align::Right, {-44, 0}),
                                   Bind(popup, &TowerDashBoardItem::OnClickNextTower));
    popup._lightBtn = right.node;
    popup._lightNotice = Badge(right.node, "Notice", At(Align::TopRight, {-8, -8})).node;

    // The 110 above clears the header, which is 96 high, and the 120 below clears the claim
    // button, whose top is at 56 + 50 = 106: a gap of 14 at both ends.
    auto& scroll = ScrollView(frame.body, "Rows", Fill(0, 110, 0, 120));
    auto& list = scroll.GetNode().Add<TowerDashBoardScrollController>();
    list._baseitemHeight = kRowHeight;
    list._spacingHeight = 0;
    popup._dashboardScrollController = list;
    AddRow(*scroll.content, list);

    const auto all =
        Button(frame.body, "ClaimAll", "TOWER_CHECKLIST_CLAIM_ALL", Tone::Sun, At(Align::Bottom, {0, 56}, {360, 100}),
               Bind(list, &TowerDashBoardScrollController::OnClickAllGetReward));
    list._allGetcompleteRewardBtn = all.node;
}

const TemplateRegistration kDashBoard{TowerDashBoardItem::kAddress, BuildDashBoard};

} // namespace
} // namespace KVRT
