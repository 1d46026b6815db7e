/*
 * Builds two popups: the mission list, with its daily, stamp and challenge tabs, and the list of
 * prizes for the challenge set. A builder adds the popup component, makes its frame and passes the
 * body on to functions that each build a part, put a controller or row component on it and store
 * the parts in its fields. Each scrolling list gets one hidden row as its base cell, already wired
 * to its own component. All the tab contents are built at once, with only the daily one left
 * showing, and tab clicks go to the popup along with the kind of tab. The registrations at the end
 * tie both builders to their popups' addresses.
 */
#include "core/view/gray_ui.h"
#include "engine/assets/atlas.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "layouts/rewards/mission_parts.h"
#include "rewards/missions/challenge_mission_scroll_controller.h"
#include "rewards/missions/daily_mission_scroll_controller.h"
#include "rewards/missions/mission_list_popup.h"
#include "rewards/missions/mission_reward_list_popup.h"
#include "rewards/missions/stamp_mission_controller.h"
#include "ui/top_bar/common_top_ui_popup.h"

namespace KVRT {
namespace {

using namespace kit;
using namespace missions_layout;

// Its title hangs below the top bar and the row of materials that shows under it while a mission's materials fly
// there; it takes the rest of the screen's height.
constexpr float kPopupWidth = 680, kRibbonReach = 40, kPopupBottom = 24;
// The ribbon's 40 and 2 more are added to the two heights, so the frame's edge lies 42 units below
// the row of materials and the title has that strip to stand in.
constexpr float kPopupTop = CommonTopUIPopup::kHeight + CommonTopUIPopup::kMaterialRowHeight + kRibbonReach + 2;
// The distance from one row to the next, not the height of a card: cards are 12 less, 164, which
// is why the lists set their own spacing to 0. Change the height here and both the rows and the
// lists follow.
constexpr float kRowHeight = 176;
constexpr float kTabHeight = 84;
constexpr Color kScoreInk = Color::Hex(0x4A36C9);

// The two looks of one tab and its badge. AddTab leaves both looks showing, one over the other;
// the popup receives them in two lists to switch between.
struct TabParts {
    Ref<Node> on, off, badge;
};

// A title or tab stays on its line, smaller where a language needs the room.
void OneLine(Text& title) {
    // With wrapping off a long word would run out of its box, so best fit shrinks it instead.
    title.SetWrap(false);
    title.SetBestFit(22);
}

// Builds a tab in one third of the track, with column counted from 0 to 2. Each look is a complete
// button of its own, with picture and label, so changing the look means switching nodes and not
// recolouring.
TabParts AddTab(Node& track, std::string name, std::string key, std::string_view icon, int column, Action<> onClick) {
    const float share = 1.f / 3;
    // Column 1, for example, spans from a third to two thirds of the track's width, less 8, which
    // leaves 4 free on either side. Both vertical anchors are at the middle, so the height is
    // kTabHeight whatever the track's is.
    const Place place{{share * column, 0.5f}, {share * (column + 1), 0.5f}, Vec2{0.5f}, {0, 0}, {-8, kTabHeight}};
    Node& tab = Group(track, name + "Slot", place);
    // The same action goes to both looks, so a press on the tab that is already open reaches the
    // popup too. It is needed again below and must not be moved away here.
    const auto off = Pressable(tab, name, Fill(), onClick);
    Picture(off.face, "Icon", icon, At(Align::Left, {32, 0}, {44, 44}));
    OneLine(Label(off.face, "Label", key, Fill(56, 0, 10, 0), kBody.Sized(26).Colored(kSoftInk)));
    const auto on = Pressable(tab, name + "On", Fill(), onClick);
    ForTutorial(off.node);
    ForTutorial(on.node);
    // Inset by 4 all round, the plate is 76 high, and a radius of 42 - 4 = 38 is half of that,
    // which makes its ends fully round.
    Plate(on.face, "Plate", Fill(4), kViolet, kTabHeight / 2 - 4);
    Picture(on.face, "Icon", icon, At(Align::Left, {32, 0}, {44, 44}));
    OneLine(Label(on.face, "Label", key, Fill(56, 0, 10, 0), kLight.Sized(26)));
    // Hangs from the slot and not from either look, so it stays when the looks are switched, and
    // it is made last to be drawn over both.
    const auto badge = Badge(tab, "Badge", At(Align::TopRight, {-10, -6}));
    return {on.node, off.node, badge.node};
}

// Returns the animation on a node that is still hidden, so whoever plays it must switch the node
// on as well. The mark lies over other parts of its panel and therefore takes no touches.
Ref<SkeletonGraphic> StampMark(NodeArg parent, std::string name, Place place) {
    Node& node = Hidden(Group(parent, std::move(name), place));
    auto& spine = node.Add<SkeletonGraphic>("Missions/Stamp");
    spine.SetRaycastTarget(false);
    return spine;
}

// Today's missions.

void AddDailyRow(Node& content, DailyMissionScrollController& list) {
    // The component comes right after the node, before the parts, because the button further down
    // binds to it. Texts and pictures that depend on the mission are left empty.
    Node& cell = Group(content, "Mission", TopBand(0, kRowHeight - 12));
    auto& row = cell.Add<DailyMissionItem>();
    Card(cell, "Card", Fill());
    Node& well = Group(cell, "Reward", At(Align::Left, {72, 8}, {108, 108}));
    Plate(well, "Well", Fill(), kSand, 26);
    row._rewardIcon = Picture(well, "Icon", "", Fill(14, 10, 14, 26));
    row._rewardIcon->SetPreserveAspect(true);
    // The icon ends 26 above the well's floor and the count reaches up to 34, so they overlap a
    // little; the white outline keeps the number readable there.
    row._rewardCount = Value(well, "Count", BottomBand(2, 32), kBody.Sized(24).Outlined(kWhite));
    row._rewardSprites = RewardSprites();

    // The right margin of 218 keeps clear of the button: that is 192 wide and centred 106 from the
    // edge, so it reaches 202 and leaves a gap of 16. The description and the gauge use the same
    // margin, so a wider button means changing all three.
    row._missionTitle = Value(cell, "Title", Fill(140, 14, 218, 104), kBody.Sized(27).Left());
    OneLine(*row._missionTitle);
    row._missionDesc = Value(cell, "Desc", Fill(140, 48, 218, 58), kCaption.Left());
    // Gauge returns an image inside a larger node. The text below is hung from that image's
    // parent, so that it is centred on the whole gauge.
    row._missionProgressImg = Gauge(cell, "Progress", BottomBand(16, 34, 140, 218));
    row._missionProgressText =
        Value(row._missionProgressImg->GetNode().Parent(), "Text", Fill(), kBody.Sized(23).Outlined(kWhite));
    row._missionProgressIngColor = kProgressBar;
    row._missionProgressCompleteColor = kCompleteBar;

    // Made without a caption, since the label, plate and highlight are all handed to the row along
    // with the set of looks to choose from.
    const auto button = Button(cell, "Action", "", Tone::Mint, At(Align::Right, {-106, 0}, {192, 96}),
                               Bind(row, &DailyMissionItem::OnClickMissionEvent));
    ForTutorial(button.node);
    row._missionBtn = button.button;
    row._missionBtnImg = button.plate;
    row._missionBtnText = button.label;
    button.label->SetFontSize(28); // "In progress" on one line
    row._missionBtnSpine = Highlight(button.node);
    row._looks = RowButtonLooks();
    // Made after the card's contents, so it pales them all, the button included; the check comes
    // after it and keeps its full colour.
    row._missionCompleteBlockObj = Hidden(Plate(cell, "Dim", Fill(), kWhite.WithAlpha(0.45f), 22)).GetNode();
    // Has exactly the button's place and size, so the two must be moved together.
    row._missionComplteCheckObj = Hidden(Group(cell, "Done", At(Align::Right, {-106, 0}, {192, 96})));
    Picture(row._missionComplteCheckObj, "Check", "Kit/check", At({0, 0}, {72, 72}), kMint);
    list._cellBase = Hidden(cell);
}

void AddDailyTab(Node& body, MissionListPopup& popup) {
    // The tabs end at 4 + 92 = 96 from the top of the body, and the contents start 8 below that.
    // The other two tabs use the same inset.
    Node& tab = Group(body, "DailyContent", Fill(0, 104, 0, 0));
    // The top 300 are for what stays put while the list scrolls: the stamp panel down to 216 and
    // the countdown from 226 to 286.
    auto& scroll = ScrollView(tab, "Missions", Fill(0, 300, 0, 0));
    // One controller on the scroll view's node serves both the list and the stamp panel above it,
    // so the panel's buttons are bound to it as well.
    auto& list = scroll.GetNode().Add<DailyMissionScrollController>();
    list._baseItemHeight = kRowHeight;
    list._spacingHeight = 0;
    AddDailyRow(*scroll.content, list);

    Image& panel = Card(tab, "StampPanel", TopBand(0, 216));
    Picture(panel, "Stamp", "Missions/stamp_card", At(Align::Left, {74, 0}, {112, 112}));
    Label(panel, "Title", "MISSION_TODAY_TXT", Fill(144, 16, 20, 150), kHeading.Sized(30).Left());
    Image& bar = Gauge(panel, "Progress", TopBand(74, 40, 144, 24));
    list._stampMissionProgressImg = bar;
    list._stampMissionProgressText = Value(bar.GetNode().Parent(), "Text", Fill(), kBody.Sized(25).Outlined(kWhite));
    list._stampProgressIngColor = kProgressBar;
    list._stampProgressCompleteColor = kCompleteBar;

    Node& buttons = Group(panel, "Buttons", BottomBand(14, 92, 144, 20));
    // The plain button and the one for a video are in separate groups, so that either can be shown
    // without the other. The video group starts hidden.
    list._defaultBtnGroup = Group(buttons, "StampGroup", Fill());
    const auto stamp = Button(list._defaultBtnGroup, "TakeStamp", "", Tone::Sun, At(Align::Left, {112, 0}, {224, 88}),
                              Bind(list, &DailyMissionScrollController::OnGetDailyStamp));
    ForTutorial(stamp.node);
    list._stampMissionButton = stamp.button;
    list._stampMissionBtnImg = stamp.plate;
    list._stampMissionBtnText = stamp.label;
    list._stampMissionBtnSpine = Highlight(stamp.node);
    // A look for each state of the button, dull while the missions are in progress and sunny when
    // they are complete.
    list._progressLook = LookOf(Tone::Off);
    list._completeLook = LookOf(Tone::Sun);
    list._adBtnGroup = Hidden(Group(buttons, "VideoGroup", Fill()));
    const auto video = Button(list._adBtnGroup, "StampByVideo", "BUTTON_DOUBLE_REWARD", Tone::Sky,
                              At(Align::Right, {-112, 0}, {224, 88}),
                              Bind(list, &DailyMissionScrollController::OnAdGetDailyStamp), "Kit/video");
    ForVideo(*video.icon);
    ForTutorial(video.node);
    list._missionCompleteBlockObj = Hidden(Plate(panel, "Dim", Fill(), kWhite.WithAlpha(0.5f), 22)).GetNode();
    // Covers the same band as the buttons and comes after the veil, so that it is not paled.
    list._stampMissionComplteCheckObj = Hidden(Group(panel, "Taken", BottomBand(14, 92, 144, 20)));
    Picture(list._stampMissionComplteCheckObj, "Check", "Kit/check", At(Align::Left, {60, 0}, {64, 64}), kMint);
    Label(list._stampMissionComplteCheckObj, "Label", "MISSION_STAMP_TAKEN", Fill(110, 0, 0, 0),
          kBody.Colored(Color::Hex(0x1E9E7E)).Left());
    // Centred on the stamp card's picture and larger than it, 150 against 112, so it lands over
    // the whole card.
    list._stampMissionCompleteSpine = StampMark(panel, "StampMark", At(Align::Left, {74, 0}, {150, 150}));

    Node& clock = Group(tab, "Countdown", TopBand(226, 60));
    Picture(clock, "Clock", "Missions/clock_face", At(Align::Left, {30, 0}, {48, 48}));
    // The hand's picture has the place and size of the face, so turning its node about the middle
    // keeps it on the clock.
    list._clockRt = Picture(clock, "Hand", "Missions/clock_hand", At(Align::Left, {30, 0}, {48, 48})).GetNode();
    list._dailyMissionRemaindTime = Value(clock, "Time", Fill(66, 0, 0, 0), kBody.Sized(25).Colored(kSoftInk).Left());

    popup._dailyGroup = tab;
    popup._dailyMissionController = list;
}

// The stamp board.

void AddStampTab(Node& body, MissionListPopup& popup) {
    // Hidden at first, like the challenges, so that only one tab's contents show when the popup is
    // built.
    Node& tab = Hidden(Group(body, "StampContent", Fill(0, 104, 0, 0)));
    auto& board = tab.Add<StampMissionController>();
    board._stampTitleTxt = Value(tab, "Title", TopBand(0, 44), kHeading.Sized(30));
    board._stampTipTxt = Value(tab, "Tip", TopBand(44, 40), kCaption);
    // The board takes the height between its words and its prize.
    board._themaParent = Group(tab, "Board", Fill(0, 84, 0, 244));

    Image& prize = Card(tab, "Prize", BottomBand(0, 236));
    Node& well = Group(prize, "Picture", At(Align::Left, {90, 10}, {140, 140}));
    Plate(well, "Well", Fill(), kSand, 30);
    board._stampCollectionImg = Picture(well, "Icon", "", Fill(10));
    board._stampCollectionImg->SetPreserveAspect(true);
    board._defaultRewardSprite = LoadSprite("Icons/ruby");
    board._defaultRewardCount = Value(well, "Count", BottomBand(-6, 36), kBody.Sized(26).Outlined(kWhite));
    Label(prize, "Label", "MISSION_STAMP_PRIZE", Fill(180, 18, 20, 170), kBody.Left());
    Image& bar = Gauge(prize, "Progress", TopBand(66, 40, 180, 24));
    board._stampProgressImg = bar;
    board._stampProgressTxt = Value(bar.GetNode().Parent(), "Text", Fill(), kBody.Sized(25).Outlined(kWhite));
    board._stampProgressColor = kProgressBar;
    board._stampCompleteColor = kCompleteBar;

    // Three buttons share this place and one handler, and all start hidden. Only one should be on
    // at a time, and the handler has to find out for itself which case it is in, because the click
    // does not say which button it came from.
    const Place buttonPlace = At(Align::Bottom, {90, 62}, {300, 96});
    const auto onClick = Bind(board, &StampMissionController::OnClickStampEvent);
    const auto preview = Button(prize, "Preview", "BUTTON_PREVIEW", Tone::Sky, buttonPlace, onClick, "Kit/play");
    board._prevBtnObj = Hidden(preview.node);
    const auto rubies = Button(prize, "RubyPrize", "MISSION_STAMP_RUBY_PRIZE", Tone::Off, buttonPlace, onClick);
    board._defaultRewardBtnObj = Hidden(rubies.node);
    const auto take = Button(prize, "TakePrize", "", Tone::Sun, buttonPlace, onClick);
    for (const auto* button : {&preview, &rubies, &take}) ForTutorial(button->node);
    board._completeBtnObj = Hidden(take.node);
    board._btnTxt = take.label;
    board._btnSpine = Highlight(take.node);
    board._completeBlockObj = Hidden(Plate(prize, "Dim", Fill(), kWhite.WithAlpha(0.5f), 22)).GetNode();
    board._completeCheckObj = Hidden(Picture(prize, "Check", "Kit/check", buttonPlace, kMint)).GetNode();
    // The button's place would stretch the check to 300 by 96. Resizing it afterwards keeps the
    // centre and makes it square.
    board._completeCheckObj->SetSizeDelta({72, 72});
    // Shares its centre with the well, so the mark falls on the prize's picture.
    board._completeSpine = StampMark(prize, "StampMark", At(Align::Left, {90, 10}, {180, 180}));

    // Stands from 240 to 296 above the tab's bottom, just clear of the prize card, which is 236
    // high.
    const auto tooltip = Tooltip(tab, "StampTip", "", At(Align::Bottom, {0, 268}, {520, 56}));
    board._tooltipTxt = tooltip.text;
    board._tooltipObj = Hidden(tooltip.node);
    // Made last, so that while it is on it lies over everything in this tab. It does not reach
    // beyond the tab's contents, so the tabs and the close button stay free.
    board._blockObj = Hidden(Blocker(tab, "Block")).GetNode();

    popup._stampGroup = tab;
    popup._stampMissionController = board;
}

// The week's challenges.

void AddChallengeRow(Node& content, ChallengeMissionScrollController& list) {
    // Laid out like a daily row, but with a level badge in front, a score in place of the gauge
    // and the reward on a line at the bottom.
    Node& cell = Group(content, "Challenge", TopBand(0, kRowHeight - 12));
    auto& row = cell.Add<ChallengeMissionItem>();
    Card(cell, "Card", Fill());
    row._levelBadge = Picture(cell, "Level", "", At(Align::Left, {58, 0}, {84, 96}));
    // Chosen by position, so level 1 is at index 0; keep them in rising order.
    row._levelSprites = {LoadSprite("Missions/level_1"), LoadSprite("Missions/level_2"),
                         LoadSprite("Missions/level_3")};
    // As in the daily row, the margin follows the button: 208 wide and centred 116 from the edge,
    // it reaches 220, and 16 are left free.
    row._title = Value(cell, "Title", Fill(112, 14, 236, 104), kBody.Sized(27).Left());
    OneLine(*row._title);
    row._progressGroup = Group(cell, "Score", Fill(112, 54, 236, 56));
    Picture(row._progressGroup, "Trophy", "Icons/trophy", At(Align::Left, {18, 0}, {36, 36}));
    row._scoreTxt = Value(row._progressGroup, "Text", Fill(44, 0, 0, 0), kBody.Sized(25).Left());
    row._curScoreColor = kScoreInk;
    row._goalScoreColor = kSoftInk;
    // Lies in the same strip as the score, to be shown in its stead. It starts hidden; showing
    // both would print one over the other.
    row._clearGroup = Hidden(Group(cell, "Clear", Fill(112, 54, 236, 56)));
    Picture(row._clearGroup, "Check", "Kit/check", At(Align::Left, {18, 0}, {36, 36}), kMint);
    Label(row._clearGroup, "Label", "MISSION_CHALLENGE_CLEAR", Fill(44, 0, 0, 0),
          kBody.Sized(25).Colored(Color::Hex(0x1E9E7E)).Left());
    Node& reward = Group(cell, "Reward", Fill(112, 100, 236, 12));
    row._rewardIcon = Picture(reward, "Icon", "", At(Align::Left, {20, 0}, {40, 40}));
    row._rewardIcon->SetPreserveAspect(true);
    row._rewardCount = Value(reward, "Count", Fill(48, 0, 0, 0), kBody.Sized(24).Left());
    row._rewardSprites = RewardSprites();

    const auto button = Button(cell, "Action", "", Tone::Coral, At(Align::Right, {-116, 0}, {208, 96}),
                               Bind(row, &ChallengeMissionItem::OnClickMissionEvent));
    ForTutorial(button.node);
    // Only the button's plate, label and highlight are kept, whereas a daily row keeps the button
    // itself too.
    row._btnImg = button.plate;
    row._btnTxt = button.label;
    row._btnSpine = Highlight(button.node);
    row._looks = RowButtonLooks();
    row._completeBlockObj = Hidden(Plate(cell, "Dim", Fill(), kWhite.WithAlpha(0.45f), 22)).GetNode();
    row._completeCheckObj = Hidden(Group(cell, "Done", At(Align::Right, {-116, 0}, {208, 96})));
    Picture(row._completeCheckObj, "Check", "Kit/check", At({0, 0}, {72, 72}), kMint);
    list._cellBase = Hidden(cell);
}

void AddChallengeTab(Node& body, MissionListPopup& popup) {
    Node& tab = Hidden(Group(body, "ChallengeContent", Fill(0, 104, 0, 0)));
    auto& scroll = ScrollView(tab, "Challenges", Fill(0, 300, 0, 0));
    // Like its daily counterpart, this controller runs the panel above the list as well as the
    // list.
    auto& list = scroll.GetNode().Add<ChallengeMissionScrollController>();
    list._baseItemHeight = kRowHeight;
    list._spacingHeight = 0;
    AddChallengeRow(*scroll.content, list);

    Image& panel = Card(tab, "GroupPanel", TopBand(0, 216));
    Node& well = Group(panel, "Prize", At(Align::Left, {74, 0}, {108, 108}));
    Plate(well, "Well", Fill(), kSand, 26);
    // Starts empty; the two sprites below, a disc and a ruby, are the pictures on hand for it.
    list._rewardIcon = Picture(well, "Icon", "", Fill(14));
    list._rewardIcon->SetPreserveAspect(true);
    list._musicRewardSprite = LoadSprite("Icons/disc");
    list._rubyRewardSprite = LoadSprite("Icons/ruby");
    Label(panel, "Title", "MISSION_CHALLENGE_TXT", Fill(144, 16, 20, 150), kHeading.Sized(30).Left());
    Image& bar = Gauge(panel, "Progress", TopBand(74, 40, 144, 24));
    list._progressImg = bar;
    list._progressTxt = Value(bar.GetNode().Parent(), "Text", Fill(), kBody.Sized(25).Outlined(kWhite));
    list._progressColor = kProgressBar;
    list._completeColor = kCompleteBar;
    Node& buttons = Group(panel, "Buttons", BottomBand(14, 92, 144, 20));
    const auto group = Button(buttons, "GroupReward", "", Tone::Sun, At(Align::Left, {112, 0}, {224, 88}),
                              Bind(list, &ChallengeMissionScrollController::OnGetChallengeRewardEvent));
    ForTutorial(group.node);
    list._groupBtnImg = group.plate;
    list._groupBtnTxt = group.label;
    list._groupBtnSpine = Highlight(group.node);
    list._progressLook = LookOf(Tone::Violet);
    list._completeLook = LookOf(Tone::Sun);
    list._completeBlockObj = Hidden(Plate(panel, "Dim", Fill(), kWhite.WithAlpha(0.5f), 22)).GetNode();
    // Takes the place of the group button alone and not of the whole band, so the reroll button
    // beside it stays uncovered.
    list._completeCheckObj = Hidden(Group(buttons, "Claimed", At(Align::Left, {112, 0}, {224, 88})));
    Picture(list._completeCheckObj, "Check", "Kit/check", At(Align::Left, {30, 0}, {60, 60}), kMint);
    Label(list._completeCheckObj, "Label", "MISSION_CHALLENGE_SET_TAKEN", Fill(70, 0, 0, 0),
          kBody.Colored(Color::Hex(0x1E9E7E)).Left());
    list._completeSpine = StampMark(panel, "StampMark", At(Align::Left, {74, 0}, {150, 150}));

    // The button fills a group of its own, so it can be taken away whole through the group, apart
    // from being greyed.
    list._refreshGroup = Group(buttons, "Refresh", At(Align::Right, {-112, 0}, {224, 88}));
    const auto refresh = Button(list._refreshGroup, "Reroll", "MISSION_CHALLENGE_REROLL", Tone::Sky, Fill(),
                                Bind(list, &ChallengeMissionScrollController::OnClickRefreshButton), "Kit/video");
    ForVideo(*refresh.icon);
    ForTutorial(refresh.node);
    auto& gray = refresh.node.Add<GrayUI>();
    // The plate and the icon turn grey together. The label is not in the list, so this component
    // leaves its colour alone.
    gray.grayShaderImageList = {refresh.plate, refresh.icon};
    list._refreshGray = gray;

    Node& clock = Group(tab, "Countdown", TopBand(226, 60));
    Picture(clock, "Clock", "Missions/clock_face", At(Align::Left, {30, 0}, {48, 48}));
    list._clockRt = Picture(clock, "Hand", "Missions/clock_hand", At(Align::Left, {30, 0}, {48, 48})).GetNode();
    list._remainTimeTxt = Value(clock, "Time", Fill(66, 0, 0, 0), kBody.Sized(25).Colored(kSoftInk).Left());

    popup._challengeGroup = tab;
    popup._challengeMissionController = list;
}

void BuildMissionList(Node& root) {
    auto& popup = root.Add<MissionListPopup>();
    // Fixed in width and stretched in height. The negative height takes both margins off the
    // screen's, and the offset moves the centre by half their difference. If kPopupTop were 200 on
    // a screen 1280 high, the popup would be 1280 - 224 = 1056 high with its centre 88 below the
    // middle, which leaves 200 above and 24 below.
    const Place place{{0.5f, 0},
                      {0.5f, 1},
                      Vec2{0.5f},
                      {0, (kPopupBottom - kPopupTop) / 2},
                      {kPopupWidth, -(kPopupTop + kPopupBottom)}};
    const auto frame = PopupFrame(root, place, "MISSION_TITLE", Bind(popup, &MissionListPopup::Close));
    ForTutorial(frame.close);
    popup._group = frame.group;
    popup._bg = frame.backdrop;

    // 8 higher than the tabs, so that sand shows above and below them.
    Node& track = Pill(frame.body, "Tabs", TopBand(4, kTabHeight + 8), kSand).GetNode();
    const TabParts daily = AddTab(track, "DailyTab", "MISSION_TODAY_TAB", "Missions/tab_today", 0,
                                  Bind(popup, &MissionListPopup::OnClickTab, MissionOpenType::Daily));
    const TabParts stamp = AddTab(track, "StampTab", "MISSION_STAMP_TAB", "Missions/tab_stamp", 1,
                                  Bind(popup, &MissionListPopup::OnClickTab, MissionOpenType::Stamp));
    const TabParts challenge = AddTab(track, "ChallengeTab", "MISSION_CHALLENGE_TAB", "Icons/trophy", 2,
                                      Bind(popup, &MissionListPopup::OnClickTab, MissionOpenType::Challenge));
    // Both lists keep the order of the columns, so one index finds the two looks of the same tab.
    // A new tab has to go into both at the same position, and the share of a third in AddTab has
    // to change with it.
    popup._tabOnGroups = {daily.on, stamp.on, challenge.on};
    popup._tabOffGroups = {daily.off, stamp.off, challenge.off};
    popup._dailyNoticeSpine = daily.badge;
    popup._stampNoticeSpine = stamp.badge;
    popup._challengeNoticeSpine = challenge.badge;

    AddDailyTab(frame.body, popup);
    AddStampTab(frame.body, popup);
    AddChallengeTab(frame.body, popup);
}

// The set's prize.

void AddPrizeRow(Node& content, ChallengeRewardScrollController& list) {
    // 108 high in a list that steps by 120, so the gap of 12 is again part of the step and not a
    // spacing of the list.
    Node& cell = Group(content, "Prize", TopBand(0, 108));
    auto& row = cell.Add<ChallengeMissionRewardItem>();
    // Everything that shows hangs from this inner group, so it can be moved or hidden while the
    // cell keeps its place in the list.
    row._group = Group(cell, "Group");
    Card(row._group, "Card", Fill());
    row._image = Picture(row._group, "Icon", "", At(Align::Left, {60, 0}, {72, 72}));
    row._image->SetPreserveAspect(true);
    row._name = Value(row._group, "Name", Fill(116, 10, 20, 50), kBody.Left());
    row._desc = Value(row._group, "Desc", Fill(116, 54, 20, 10), kCaption.Left());
    list._cellBase = Hidden(cell);
}

void BuildMissionRewardList(Node& root) {
    // A canvas of its own, so that this popup is drawn in the order given here and not just by its
    // place in the tree. The mission list gets none from its builder.
    root.Add<Canvas>(draw_order::kTopBarPopups);
    auto& popup = root.Add<MissionRewardListPopup>();
    // The title is left empty and its text kept in the popup, unlike the mission list, whose title
    // is fixed by its key.
    const auto frame = PopupFrame(root, {600, 640}, "", Bind(popup, &MissionRewardListPopup::Close));
    ForTutorial(frame.close);
    popup._group = frame.group;
    popup._bg = frame.backdrop;
    popup._titleText = frame.title;
    Label(frame.body, "Hint", "MISSION_CHALLENGE_SET_HINT", TopBand(6, 70), kCaption);
    // Begins 10 below the hint, which ends at 6 + 70 = 76.
    auto& scroll = ScrollView(frame.body, "Prizes", Fill(0, 86, 0, 0));
    auto& list = scroll.GetNode().Add<ChallengeRewardScrollController>();
    list._baseitemHeight = 120;
    list._spacingHeight = 0;
    // One picture for each kind of prize, loaded once for the list, since a row starts without
    // one.
    list._pianoSprite = LoadSprite("Icons/piano");
    list._guitarSprite = LoadSprite("Icons/guitar");
    list._rubySprite = LoadSprite("Icons/ruby");
    AddPrizeRow(*scroll.content, list);
    popup._challengeRewardCtrl = list;
}

// These are the only uses of the two builders here: a popup is built through its address, so a
// builder without such a line would not be found.
const TemplateRegistration kMissionList{MissionListPopup::kAddress, BuildMissionList};
const TemplateRegistration kMissionRewardList{MissionRewardListPopup::kAddress, BuildMissionRewardList};

} // namespace
} // namespace KVRT
