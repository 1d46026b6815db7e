/*
 * Builds the song menu: a row of tabs above three pages that lie in the same place. AddPage makes
 * the part they share, a header with a mode switch and a scrolling list, and AddSongPage and
 * AddLikedPage add their cells and header parts. Each page's list node is appended to the menu's
 * mask list, so the pages are built in the order of the tabs. The menu's main group must be set
 * before tabs or pages are added, since they hang from it, and the stage page must exist before
 * its shortcuts.
 */
#include "core/view/gray_ui.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "layouts/lobby/song_row_layout.h"
#include "lobby/music/music_like_scroll.h"
#include "lobby/music/music_list_scroll_controller.h"
#include "lobby/music/music_list_short_cut_scroll.h"
#include "lobby/music/music_menu_item.h"
#include "ui/effects/appear_disappear_move_object.h"

namespace KVRT {
namespace {

using namespace kit;

constexpr float kPanelTop = 150, kPanelBottom = 24, kSide = 16;
// The header ends at 134 + 84 = 218, which leaves 8 above the list.
constexpr float kHeaderTop = 134, kHeaderHeight = 84, kListTop = 226, kListBottom = 28;
constexpr float kShortCutSize = 84;
const Place kHeader = TopBand(kHeaderTop, kHeaderHeight, kSide + 4);

// Each tab is two pressables in one place, an off look and an on look, stored at the same index of
// two lists. A press on the off look calls OnClickTab, a press on the on look OnClickTabRefresh.
void AddTabs(MusicMenuItem& menu) {
    constexpr float kHeight = 72, kRim = 5;
    const Tab tabs[] = {
        {"StageTab", "MUSIC_TAB_STAGE"}, {"LikedTab", "MUSIC_TAB_LIKE"}, {"SpecialTab", "MUSIC_TAB_SPECIAL"}};
    Node& track = Pill(menu.objMainUIGroup, "Tabs", TopBand(54, kHeight, 24), kSand).GetNode();
    for (int i = 0; i < 3; ++i) {
        // The anchors cut the track into thirds, so the middle tab spans 1/3 to 2/3 of whatever
        // width the track has; only the height is fixed.
        const Place third{{float(i) / 3, 0.5f}, {float(i + 1) / 3, 0.5f}, Vec2{0.5f}, {0, 0}, {0, kHeight}};
        // Tab values begin at 1 while the lists begin at 0: the tab at index 0 passes TabMenuType
        // 1.
        const auto tab = TabMenuType(i + 1);
        const auto off = Pressable(track, tabs[i].name, third, Bind(menu, &MusicMenuItem::OnClickTab, tab));
        Label(off.face, "Label", tabs[i].key, Fill(12, 0, 12, 0), kBody.Colored(kSoftInk));
        const auto on = Pressable(track, tabs[i].name, third, Bind(menu, &MusicMenuItem::OnClickTabRefresh, tab));
        // Inside the rim the plate is 72 - 10 = 62 high, and a radius of 31 rounds its ends fully,
        // like the track's.
        Plate(on.face, "Plate", Fill(kRim), kWhite, kHeight / 2 - kRim);
        Label(on.face, "Label", tabs[i].key, Fill(12, 0, 12, 0), kBody);
        menu._tabOffGroups.push_back(off.node);
        menu._tabOnGroups.push_back(on.node);
    }
    // Added after the tabs, so that the badge is drawn over them.
    menu._notyIconGroup = Badge(Group(track, "Unlocks"), "Notice", At(Align::TopRight, {-18, -10})).node;
}

GameModeToggle& AddModeToggle(Node& header, Action<> onClick) {
    const auto button = Pressable(header, "Mode", At(Align::Right, {-132, 0}, {264, 68}), std::move(onClick));
    Plate(button.face, "Plate", Fill(), kSand, 34);
    auto& toggle = button.node.Add<GameModeToggle>();
    toggle._gameModeToggleSpine =
        Group(button.face, "Switch", At(Align::Right, {-58, 0})).Add<SkeletonGraphic>("Music/ModeSwitch");
    // Both captions use this one place and would overlap if shown together. The 114 on the right
    // is kept free for the switch.
    const Place caption = Fill(14, 0, 114, 0);
    toggle._clearLabel = Label(button.face, "Clear", "MUSIC_MODE_CLEAR", caption, kBody.Sized(26)).GetNode();
    toggle._challengeLabel =
        Label(button.face, "Challenge", "MUSIC_MODE_CHALLENGE", caption, kBody.Sized(26)).GetNode();
    return toggle;
}

// A page of the popup: a header with the mode switch, above the list.
template <class List>
List& AddPage(MusicMenuItem& menu, Ref<Node>& page, std::string name) {
    // Fills the menu's own member through the reference, so a caller can look up the page's header
    // as soon as this returns.
    page = Group(menu.objMainUIGroup, std::move(name));
    // Only the top and the sides are set here. The height starts at 0, and with the pivot at the
    // top the list grows downwards when it is given one.
    auto& scroll = ScrollView(page, "List", TopBand(kListTop, 0, kSide).Pivoted(Align::Top));
    menu._scrollMaskRect.push_back(scroll.GetNode());
    auto& list = scroll.GetNode().Add<List>();
    list._spacingHeight = 0;
    list._modeToggle = AddModeToggle(Group(page, "Header", kHeader), Bind(list, &List::OnGameModeChange));
    return list;
}

MusicListScrollController& AddSongPage(MusicMenuItem& menu, Ref<Node>& page, std::string name) {
    auto& list = AddPage<MusicListScrollController>(menu, page, std::move(name));
    list._baseActiveMusicItemHeight = list._baseSpecialMusicItemHeight = kSongRowHeight;
    // One title height drives the line height, the top padding and the visible area's bottom
    // padding, which keeps the three in step.
    list._baseLineHeight = list._padding.top = list.visibleRectPadding.bottom = kSongTitleHeight;
    // The cell goes into the scroll view's content, which the list reaches because AddPage put it
    // on the scroll view's own node.
    list._cellBase = AddSongCell(*list.CachedScrollRect()->content, list);
    list._clearColor = Color::Hex(0xB36F00);
    list._challengeColor = Color::Hex(0xD6343F);
    // The count fits between its neighbours: 98 on the left clears the 84 wide shortcut button,
    // and 272 on the right clears the 264 wide mode button.
    list._starValueTxt =
        Value(page->Find("Header"), "Stars", Fill(kShortCutSize + 14, 0, 272, 0), kBody.Sized(25).Left());
    return list;
}

// Serves both the header's open button and the strip's cell, so the two have the same parts. The
// order of adding is the order of drawing: plate, icon, padlock. Only the icon is listed for
// graying.
MusicListShortCutScrollItem& AddTowerIcon(Node& button, Node& face) {
    auto& item = button.Add<MusicListShortCutScrollItem>();
    item._selectObject = Plate(face, "Selected", Fill(1), kViolet, 24).GetNode();
    item._iconImg = Picture(face, "Icon", "", Fill(6));
    item._lockIcon = Picture(face, "Padlock", "Icons/padlock", At(Align::BottomRight, {-18, 20}, {36, 36})).GetNode();
    item._grayUI = button.Add<GrayUI>();
    item._grayUI->grayShaderImageList = {item._iconImg};
    return item;
}

void AddShortCuts(Node& page, MusicListScrollController& list) {
    const auto open =
        Pressable(page.Find("Header"), "Towers", At(Align::Left, {kShortCutSize / 2, 0}, Vec2{kShortCutSize}),
                  Bind(list, &MusicListScrollController::OnClickShowShortcut));
    list._shortcutIconObj = open.node;

    // The window takes the header's place and masks its content, so the tray is cut off at the
    // header's edges and is out of sight at -1400. Being added after the header, it covers the
    // header's buttons once it is in.
    Node& window = Group(page, "ShortCuts", kHeader);
    window.Add<RectMask>();
    Image& tray = Plate(window, "Tray", Fill(), kSand, 26);
    // Stops presses between the tray's icons from reaching the header's buttons behind it.
    tray.SetRaycastTarget(true);
    auto& slide = tray.GetNode().Add<AppearDisappearMoveObject>();
    slide._disAppearPosition = {-1400, 0};
    slide._tweenType = Ease::OutQuad;
    slide._startDisAppear = true;
    list._shortCutAppearGroup = {slide};
    RoundButton(tray, "Hide", "Kit/back", Tone::Violet, At(Align::Right, {-42, 0}, {64, 64}),
                Bind(list, &MusicListScrollController::OnClickCloseShortcut));

    auto& scroll = ScrollView(tray, "Strip", Fill(0, 0, 88, 0));
    scroll.horizontal = true;
    scroll.vertical = false;
    // Ties the content to the left edge at full height, so that it grows to the right as cells
    // widen it.
    Place{{0, 0}, {0, 1}, {0, 0.5f}}.ApplyTo(*scroll.content);
    auto& strip = scroll.GetNode().Add<MusicListShortCutScrollController>();
    strip._isVertical = false;
    strip._baseMusicItemWidth = kShortCutSize;
    strip._musicListScroll = list;
    list._shortCutScroll = strip;

    strip._shortcutIcon = AddTowerIcon(open.node, open.face);
    Picture(Picture(open.face, "More", "Kit/circle", At(Align::Right, {-4, 0}, {28, 28}), kViolet), "Sign", "Kit/next",
            Fill(5));
    // Made without an action, because the handler belongs to the item, which AddTowerIcon can add
    // only once the button's node exists. It is bound below.
    const auto cell = Pressable(scroll.content, "Tower", At(Align::Left, {0, 0}, Vec2{kShortCutSize}));
    auto& item = AddTowerIcon(cell.node, cell.face);
    item._strip = strip;
    cell.button.onClick.Add(Bind(item, &MusicListShortCutScrollItem::OnClickShortCut));
    strip._cellBase = Hidden(cell.node);
}

void AddLikedPage(MusicMenuItem& menu) {
    auto& list = AddPage<MusicLikeScrollController>(menu, menu._likeGroup, "LikedPage");
    menu._likeScrollController = list;
    list._normalHeight = 142; // six fill the view
    list._cellBase = AddLikedSongCell(*list.CachedScrollRect()->content, list);

    const auto sort =
        Button(menu._likeGroup->Find("Header"), "Sort", "", Tone::Quiet, At(Align::Left, {130, 0}, {260, 72}),
               Bind(list, &MusicLikeScrollController::OnClickSort), "Kit/down");
    list._sortText = sort.label;
    list._sortArrowIcon = sort.icon->GetNode();

    // Lies over the top of the list, 2 below its edge, and is 142 - 8 = 134 high, a little less
    // than one row.
    Image& hint = Card(menu._likeGroup, "Hint", TopBand(kListTop + 2, list._normalHeight - 8, kSide));
    Picture(hint, "Heart", "Icons/heart", At(Align::Left, {72, 3}, {80, 80}));
    Label(hint, "Text", "MUSIC_LIKE_EMPTY", Fill(140, 8, 24, 14), kBody.Left());
    list._emptyHint = hint.GetNode();
}

void BuildMusicMenu(Node& root) {
    auto& menu = root.Add<MusicMenuItem>();
    const auto frame =
        PopupFrame(root, Fill(16, kPanelTop, 16, kPanelBottom), "MUSIC_MENU_TITLE", Bind(menu, &MusicMenuItem::Close));
    menu.objMainUIGroup = frame.group;
    menu._bgImage = frame.backdrop;
    // Read from the backdrop as built, so the popup's full dim follows the kit's shade.
    menu._bgAlphaMaxValue = frame.backdrop.Alpha();
    menu._canvasRect = root;

    constexpr float kWellRim = 6;
    // The well reaches 6 beyond the list at the top and the sides. It is added before the pages,
    // so it is drawn behind them, and like the lists it starts with no height.
    const Place well = TopBand(kListTop - kWellRim, 0, kSide - kWellRim).Pivoted(Align::Top);
    menu._scrollCtrlRect = {Plate(frame.group, "Well", well, kSand.WithAlpha(0.7f), 26).GetNode()};
    // 150 + 24 + 28 = 202: the popup's margins above and below plus the gap under the list. The
    // list's own top offset is not part of it. The well's figure is one rim less, 196.
    menu._maskRect = kPanelTop + kPanelBottom + kListBottom;
    menu._ctrRect = menu._maskRect - kWellRim;

    AddTabs(menu);
    menu._stageScrollController = AddSongPage(menu, menu._stageGroup, "StagePage");
    AddShortCuts(*menu._stageGroup, *menu._stageScrollController);
    AddLikedPage(menu);
    menu._specialScrollController = AddSongPage(menu, menu._specialGroup, "SpecialPage");
    // This page gets no shortcuts; the picture fills the space that AddSongPage leaves to the left
    // of the star count.
    Picture(menu._specialGroup->Find("Header"), "Trophy", "Icons/trophy",
            At(Align::Left, {kShortCutSize / 2, 0}, {72, 72}));
    // Comes last, when all the pages and their buttons are in the tree.
    ForTutorialWithin(root);
}

const TemplateRegistration kMusicMenu{MusicMenuItem::kAddress, BuildMusicMenu};

} // namespace
} // namespace KVRT
