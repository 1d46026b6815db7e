/*
 * Builds the panel at the foot of the lobby's tower page and the sheet that slides up over it.
 * AddTowerPanel first adds TowerUI to the page; AddProgressGroup and AddSheet then make the nodes,
 * bind their buttons to TowerUI or LobbyScene, and store references to them in TowerUI's fields.
 * The code here sets only the starting state: alternatives are often built on the same spot, and
 * TowerUI holds the references needed to switch between them. The sheet's two strips of cards
 * share the templates AddStrip and AddCell, the strip being made before its card.
 */
#include "layouts/tower/panel_layout.h"

#include "core/view/gray_ui.h"
#include "engine/assets/atlas.h"
#include "engine/canvas/canvas.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "layouts/kit/kit.h"
#include "layouts/lobby/lock_layout.h"
#include "lobby/buttons/lock_ui.h"
#include "lobby/scene/lobby_scene.h"
#include "tower/panel/floor_select_scroll.h"
#include "tower/panel/interior_select_scroll.h"
#include "tower/panel/panel_buttons.h"
#include "tower/panel/tower_ui.h"
#include "ui/effects/appear_disappear_move_object.h"

namespace KVRT {
namespace {

using namespace kit;

// Both panels reach this far under the screen's lower edge, so there is still some panel to show
// there when Ease::OutBack carries one past its resting place. Heights inside a panel are counted
// from its hidden foot, which is why this is added to them.
constexpr float kBelowScreen = 60;
// The visible part only; the sheet itself is kBelowScreen higher.
constexpr float kSheetHeight = 600;
// The card's width, and also the item width that the strip's picker is told. The two have to
// agree, or cards would overlap or drift apart.
constexpr float kCellSize = 176;
constexpr int kFirstObjectPhase = 4;

// Puts the hidden position lower than the panel is high: for the sheet, 600 + 40 gives -640, so
// its upper edge leaves the screen too. Both panels start in the disappeared state.
AppearDisappearMoveObject& Slide(Node& node, float height) {
    auto& slide = node.Add<AppearDisappearMoveObject>();
    slide._disAppearPosition = {0, -height - 40};
    slide._tweenType = Ease::OutBack;
    slide._defaultMoveTime = 0.3f;
    slide._startDisAppear = true;
    return slide;
}

// The buttons of both modes come from here with the same place and the same handler, so they lie
// on top of one another. OnClickPlayBtn is not told which was pressed; the mode is kept in the
// PlayModeButton. Both are left active, and the panel gets a reference to each.
PlayModeButton& AddPlayButton(Node& parent, std::string name, std::string key, Tone tone, GameModeType mode,
                              TowerUI& panel) {
    const auto play =
        PriceButton(parent, std::move(name), std::move(key), "Icons/gold", tone,
                    At(Align::Bottom, {62, kBelowScreen + 64}, {268, 112}), Bind(panel, &TowerUI::OnClickPlayBtn));
    ForTutorial(play.node);
    auto& button = play.node.Add<PlayModeButton>();
    button._mode = mode;
    button._button = play.button;
    button._price = play.amount;
    button.CoinEffectTarget = play.icon->GetNode();
    return button;
}

// The resting state: the songs, and the tickets against the next object.
void AddProgressGroup(Node& page, TowerUI& panel, LobbyScene& lobby) {
    // The centre is placed so that the foot lies at -kBelowScreen and the top at kPanelHeight; a
    // change to the height has to go into both the offset and the size.
    Node& group = Panel(page, "BottomPanel",
                        At(Align::Bottom, {0, (kPanelHeight - kBelowScreen) / 2}, {700, kPanelHeight + kBelowScreen}))
                      .GetNode();
    panel._progressUI = Slide(group, kPanelHeight);

    // The upper line of controls, 52 under the panel's top, as counted from its hidden foot.
    const float top = kBelowScreen + kPanelHeight - 52;
    // Wide enough for five kana at the smallest size beside the switch.
    const auto mode = Pressable(group, "PanelMode", At(Align::Bottom, {-258, top}, {184, 80}),
                                Bind(panel, &TowerUI::OnGameModeChange));
    Pill(mode.face, "Plate", At({0, 0}, {184, 60}), kSand);
    panel._gameModeToggleBtn = mode.button;
    panel._gameModeToggleSpine =
        Group(mode.face, "Switch", At(Align::Right, {-32, 0})).Add<SkeletonGraphic>("Music/ModeSwitch");
    panel._gameModeToggleSpine->GetNode().SetScale(0.6f);
    // Five kana at the smallest size, a little apart from the pill's end and from the switch.
    panel._clearModeLabel =
        Label(mode.face, "Clear", "TOWER_PANEL_MODE_CLEAR", Fill(6, 0, 68, 0), kBody.Sized(23)).GetNode();
    // Lies in the same rectangle as the label for the clear mode, which is the one that shows at
    // first.
    panel._challengeModeLabel =
        Hidden(Label(mode.face, "Challenge", "TOWER_PANEL_MODE_CHALLENGE", Fill(6, 0, 68, 0), kBody.Sized(23)))
            .GetNode();
    // Until the challenge opens, the switch wears a padlock, and a press says that it is locked.
    LockedNoticeDisplay& notice = AddLockedNotice(group, At(Align::Bottom, {0, top + 96}, {560, 72}));
    // Covers the mode switch exactly and is added after it, so while it is active it takes the
    // presses. It draws only the padlock, so the pill and the label underneath stay visible. The
    // notice has to be made first, since the button is bound to it.
    const ButtonParts modeLocked = Pressable(group, "PanelModeLocked", At(Align::Bottom, {-258, top}, {184, 80}),
                                             Bind(notice, &LockedNoticeDisplay::Show));
    Picture(modeLocked.face, "Padlock", "Icons/padlock", At(Align::Right, {-36, 0}, {34, 34}));
    ForTutorial(modeLocked.node);
    panel._gameModeLockedNoticeBtn = Hidden(modeLocked.node);

    // The pieces of this line are packed tightly. From the panel's middle, the gauge runs from
    // -110 to 94, the recipe picture from 98 to 134, and the install button starts at 138, so
    // widening any of them makes it run into the next.
    Node& tickets = Group(group, "Tickets", At(Align::Bottom, {-4, top}, {300, 60}));
    auto& bar = tickets.Add<TicketProgressBar>();
    // Beside the gauge, clear of Build: the object to buy next carries a recipe.
    bar._fill = Gauge(tickets, "Gauge", At(Align::Right, {-154, 0}, {204, 40}), kWhite);
    bar.incompletedSprite = LoadSprite("TowerPanel/gauge_short");
    bar.completedSprite = LoadSprite("TowerPanel/gauge_done");
    bar._fill->SetSprite(bar.incompletedSprite);
    bar._text = Value(tickets, "Count", At(Align::Right, {-154, 0}, {184, 40}), kBody.Sized(25).Outlined(kWhite));
    // The outline is there to be found because the text's style asks for one with Outlined. The
    // bar keeps it apart from the text so that its colour can change between the two given below.
    bar._textOutline = bar._text->GetNode().Get<Outline>();
    bar.incompleteOutlineColor = kWhite;
    bar.completeOutlineColor = kSun;
    Picture(tickets, "Icon", "Icons/ticket", At(Align::Left, {26, 0}, {60, 60}));
    panel._ticketProgress = bar;
    panel._progressRecipeImg = Hidden(Picture(tickets, "Recipe", "", At(Align::Right, {-30, 0}, {36, 36})));

    // One place for two buttons: Install, and the one that creates a tower, which starts inactive.
    // They must not be active together, as the later one would cover the first.
    const Place action = At(Align::Bottom, {236, top}, {196, 84});
    const auto install =
        Button(group, "Install", "", Tone::Sun, action, Bind(panel, &TowerUI::OnClickInstallBtn), "TowerPanel/hammer");
    panel._progressRecipeTitle = Value(Hidden(Group(install.node, "RecipeHint")), "Title", Fill());
    ForTutorial(install.node);
    auto& installButton = install.node.Add<InstallButton>();
    installButton._button = install.button;
    installButton._enabledLabel = install.label->GetNode();
    install.label->SetLanguage("TOWER_PANEL_INSTALL");
    installButton._spine = Group(install.node, "Sparkle").Add<SkeletonGraphic>("Tower/Sparkle");
    panel._installButton = installButton;

    // Made whole even though it starts inactive, so the panel can show it later without building
    // anything.
    const auto create = PriceButton(group, "CreateTower", "TOWER_PANEL_NEW_FLOOR", "Icons/gold", Tone::Coral, action,
                                    Bind(panel, &TowerUI::OnClickCreateTower));
    ForTutorial(create.node);
    auto& createButton = create.node.Add<CreateTowerButton>();
    createButton._button = create.button;
    createButton._price = create.amount;
    create.node.SetActive(false);
    panel._createTowerButton = createButton;

    // 64 above the screen's edge, or 124 above the panel's foot. The buttons on this line run from
    // -338 to -222, -212 to -96, -72 to 196 and 214 to 330, inside a panel that reaches from -350
    // to 350.
    const float row = kBelowScreen + 64;
    // The one button on this line that goes to the lobby and not to the panel.
    TileButton(group, "Options", "OPTION_TITLE", "Kit/gear", Tone::Violet, At(Align::Bottom, {-280, row}, {116, 112}),
               Bind(lobby, &LobbyScene::OnOpenOptionPop));
    const ButtonParts checklist =
        TileButton(group, "Checklist", "TOWER_PANEL_CHECKLIST", "TowerPanel/checklist", Tone::Violet,
                   At(Align::Bottom, {-154, row}, {116, 112}), Bind(panel, &TowerUI::OnClickDashBoard));
    ForTutorial(checklist.node);
    // The checklist has rows to show once the first object is built.
    panel.lockUIList.push_back(LockTile<LockUI>(checklist, kFirstObjectPhase, notice));
    panel._normalPlayButton =
        AddPlayButton(group, "Play", "TOWER_PANEL_PLAY", Tone::Mint, GameModeType::ClearMode, panel);
    panel._challengePlayButton = AddPlayButton(group, "PlayChallenge", "TOWER_PANEL_PLAY_CHALLENGE", Tone::Coral,
                                               GameModeType::ChallengeMode, panel);
    panel._musiclistTr = TileButton(group, "Songs", "TOWER_PANEL_SONGS", "Kit/notes", Tone::Violet,
                                    At(Align::Bottom, {272, row}, {116, 112}), Bind(panel, &TowerUI::OnClickSongs))
                             .node;
}

// A strip of cards that scrolls sideways.
template <class Picker>
Picker& AddStrip(NodeArg parent, std::string name, Place place) {
    // The picker is added to the scroll view's own node, and AddCell later reaches the content
    // through the picker, so a strip has to be finished here before it gets its card.
    auto& scroll = ScrollView(parent, std::move(name), place);
    scroll.horizontal = true;
    scroll.vertical = false;
    // Holds the content to the strip's left edge over its full height, so that it grows to the
    // right as it gets wider.
    Place{{0, 0}, {0, 1}, {0, 0.5f}}.ApplyTo(*scroll.content);
    auto& picker = scroll.GetNode().template Add<Picker>();
    picker._isVertical = false;
    // With the spacing of 12, cards stand 176 + 12 = 188 apart.
    picker._baseItemWidth = kCellSize;
    picker._spacingWidth = 12;
    return picker;
}

// The card that a strip copies for each of its choices: a frame that marks the chosen one around a picture.
template <class Item>
struct Cell {
    ButtonParts parts;
    // Refers to the component on the card's node and does not own it, so a Cell is only good for
    // finishing the card while that node lives.
    Item& item;
};

// Makes the parts that both strips' cards have in common and returns them, so that the caller can
// add its own marks. The card goes straight into the scroll view's content.
template <class Item, class Picker>
Cell<Item> AddCell(Picker& picker, std::string name, float iconInset, void (Item::*onClick)()) {
    const ButtonParts cell =
        Pressable(*picker.CachedScrollRect()->content, std::move(name), At(Align::Left, {0, 0}, {kCellSize, 180}));
    auto& item = cell.node.template Add<Item>();
    item._picker = picker;
    Card(cell.face, "Card", Fill());
    // The frame is what stays visible between two layers: this plate is inset by 2 and the inner
    // card above it by 8, which leaves a ring 6 wide. The order of the three matters, since a
    // later one covers an earlier one.
    item._selectObject = Plate(cell.face, "Selected", Fill(2), kMint, 22).GetNode();
    Card(cell.face, "Inner", Fill(8));
    item._iconImg = Picture(cell.face, "Icon", "", Fill(iconInset));
    item._iconImg->SetPreserveAspect(true);
    // The handler is added only now because it is bound to the item, which sits on the node that
    // Pressable had to make first.
    cell.button.onClick.Add(Bind(item, onClick));
    // Hidden because it is a pattern and not a choice. The callers still add marks to it after
    // this, so the picker must not make its copies before they are done.
    picker._cellBase = Hidden(cell.node);
    return {cell, item};
}

// The video and equipped marks share the upper right corner and would cover each other if both
// were shown; the padlock has the lower right corner to itself. None of the three is hidden here,
// so an item has to set them all for its state.
void AddInteriorPicker(NodeArg parent, TowerUI& panel) {
    auto& picker = AddStrip<InteriorSelectScrollController>(parent, "Styles", TopBand(0, 190, 20));
    picker._towerUI = panel;
    panel._interiorSelectScrollController = picker;
    auto [cell, item] = AddCell(picker, "Style", 14, &InteriorSelectScrollItem::OnClickInteriorIcon);
    item._grayUI = cell.node.Add<GrayUI>();
    // Only the picture is listed, so the card's frame and its marks keep their colours when the
    // style is greyed.
    item._grayUI->grayShaderImageList = {item._iconImg};
    item._adIconObject =
        Picture(cell.face, "Video", "Kit/video", At(Align::TopRight, {-26, -26}, {40, 40}), kSky).GetNode();
    ForVideo(*item._adIconObject->Get<Image>());
    item._equipObject =
        Picture(cell.face, "Equipped", "Kit/check", At(Align::TopRight, {-26, -26}, {40, 40}), kMint).GetNode();
    item._lockObject =
        Picture(cell.face, "Padlock", "Icons/padlock", At(Align::BottomRight, {-24, 24}, {40, 40})).GetNode();
}

// The same strip and card as for the styles, in another group of the sheet. The picture is inset
// by 16 here and not 14, and the only mark is the badge, which is left showing in the pattern.
void AddFloorPicker(NodeArg parent, TowerUI& panel) {
    auto& picker = AddStrip<FloorSelectScrollController>(parent, "Themes", TopBand(0, 190, 20));
    picker._towerUI = panel;
    panel._floorSelectController = picker;
    auto [cell, item] = AddCell(picker, "Theme", 16, &FloorSelectScrollItem::OnClickFloorIcon);
    Image& badge = Pill(cell.face, "New", At(Align::TopRight, {-46, -22}, {88, 38}), kCoral);
    Label(badge, "Label", "TOWER_PANEL_NEW", Fill(8, 0, 8, 0), kLight.Sized(22));
    item._newBadge = badge.GetNode();
}

// One group of swap buttons; `able` for another style, `disable` for the one the slot has.
void AddSwapGroup(NodeArg parent, std::string name, TowerUI& panel, Ref<Node>& group, Ref<Node>& able,
                  Ref<Node>& disable, bool byRubies, Action<> other, std::string otherKey, std::string_view otherIcon,
                  Tone otherTone) {
    // The three references are results: they are filled here, before the buttons, because the
    // buttons are hung on them. A group starts with `able` showing and `disable` hidden.
    group = Group(parent, name, Fill());
    able = Group(group, "Able", Fill());
    disable = Hidden(Group(group, "Disable", Fill()));
    if (byRubies) {
        const auto pay = PriceButton(able, "SwapRuby", "TOWER_SHEET_CHANGE", "Icons/ruby", Tone::Sun,
                                     At(Align::Left, {150, 0}, {280, 104}), Bind(panel, &TowerUI::OnSwapItem));
        // A list, because more than one group has a ruby price: the normal group adds the first
        // entry and the Vip group the second. A new price has to be written to all of them.
        panel._needSwapCount.push_back(pay.amount);
    }
    // The free swap is the tutorial's: its button has a name of its own.
    const auto swap = Button(able, byRubies ? "SwapOther" : "Swap" + name, std::move(otherKey), otherTone,
                             byRubies ? At(Align::Right, {-150, 0}, {280, 104}) : At({0, 0}, {360, 104}),
                             std::move(other), otherIcon);
    // In a group with a ruby price this button is named "SwapOther"; in the others the name
    // carries the group's, as in "SwapFree" and "SwapSubscriber". A renamed group therefore
    // renames its button as well.
    ForTutorial(swap.node);
    // Has no handler: it only tells that the style is in place already.
    Button(disable, "Placed", "TOWER_SHEET_PLACED", Tone::Off, At({0, 0}, {400, 104}));
}

// Makes everything the sheet can show at once: building or swapping an object, finishing it early,
// choosing the next floor's theme, and that floor's summary. Title, state picture and close button
// stand outside these stages and serve them all.
void AddSheet(Node& page, TowerUI& panel) {
    // With the numbers put in, the centre is at (600 - 60) / 2 = 270 and the height is 660, so the
    // sheet runs from -60 to 600.
    Node& sheet = Panel(page, "TowerSheet",
                        At(Align::Bottom, {0, (kSheetHeight - kBelowScreen) / 2}, {700, kSheetHeight + kBelowScreen}))
                      .GetNode();
    sheet.Add<Canvas>(draw_order::kTowerSheet);
    panel._selectBatchUI = Slide(sheet, kSheetHeight);
    // The lower inset is 60 + 20, so the content ends 20 above the screen's edge and not in the
    // hidden strip.
    Node& body = Group(sheet, "Body", Fill(20, 24, 20, kBelowScreen + 20));
    panel._largyBgGroup = Group(body, "Wide");
    panel._normalBgGroup = Group(body, "Narrow");
    panel._tooltipGroup = Group(body, "Tip");

    // Clear of the state's picture on its left, so that a long name shrinks rather than runs into it.
    auto& title = Value(body, "Title", TopBand(0, 56, 62, 96), kHeading.Sized(34));
    // Two fields for one text: writing through either changes the same title, and the last write
    // wins. The state picture below is shared in the same way.
    panel._batchTitle_largy = panel._batchTitle_normal = title;
    panel._description = Value(panel._tooltipGroup, "Tip", TopBand(58, 40, 40, 96), kCaption.Sized(24));
    auto& state = Picture(body, "State", "", At(Align::TopLeft, {28, -28}, {52, 52}));
    panel._batchStateImg_largy = panel._batchStateImg_normal = state;
    RoundButton(body, "CloseSheet", "Kit/close", Tone::Coral, At(Align::TopRight, {-40, -28}),
                Bind(panel, &TowerUI::OnClickCloseSheet));

    // Starts under the title, which ends at 56, and the tip, which ends at 98. That leaves 448 of
    // height, and the buttons take the lowest 110, from 338 down; what a stage shows above them
    // has to end before that.
    Node& content = Group(body, "Content", Fill(0, 108, 0, 0));
    // Install and swap.
    panel._selectItemGroup = Group(content, "Styles");
    AddInteriorPicker(panel._selectItemGroup, panel);
    // Follows the strip, which ends at 190: the gauge takes 200 to 256 and the recipe's title 264
    // to 298, still clear of the buttons at 338.
    panel._batchProgressObj = Group(content, "Progress", TopBand(200, 56, 60));
    panel._batchCurrecyImg =
        Picture(panel._batchProgressObj, "Icon", "Icons/ticket", At(Align::Left, {28, 0}, {56, 56}));
    panel._batchProgressImg = Gauge(panel._batchProgressObj, "Gauge", Fill(70, 8, 0, 8), kSky);
    panel._batchCreateProgressTxt =
        Value(panel._batchProgressObj, "Count", Fill(70, 0, 0, 0), kBody.Sized(25).Outlined(kWhite));
    panel._batchRecipeImg = Hidden(Picture(content, "Recipe", "", At(Align::TopRight, {-30, -30}, {48, 48})));
    panel._batchRecipeTitle = Value(content, "RecipeTitle", TopBand(264, 34, 60), kCaption);

    // A stage comes in two halves, its pictures directly in the content and its buttons in this
    // band, so changing the stage means switching a group in each.
    Node& buttons = Group(content, "Buttons", BottomBand(0, 110, 20));
    panel._batchGroup = Group(buttons, "Install");
    const auto build = PriceButton(panel._batchGroup, "Build", "TOWER_SHEET_BUILD", "Icons/ticket", Tone::Sun,
                                   At({0, 0}, {340, 104}), Bind(panel, &TowerUI::OnBatchItem));
    ForTutorial(build.node);
    panel._needBatchCount = build.amount;
    panel._batchAdGroup = Group(buttons, "InstallAd");
    // Bound to the same handler as the button that costs tickets, with nothing passed along to
    // tell them apart, so OnBatchItem has to know from the panel's state which way of paying
    // applies.
    ForVideo(Button(panel._batchAdGroup, "BuildAd", "TOWER_SHEET_BUILD_VIDEO", Tone::Sky, At({0, 0}, {380, 104}),
                    Bind(panel, &TowerUI::OnBatchItem), "Kit/video"));

    panel._swapGroup = Group(buttons, "Swap");
    // Four sets of swap buttons in one place. The first two offer rubies beside a second way, the
    // last two a single free button. All the free ones go to OnSwapItemTutorial, whatever its name
    // says, so a change to that handler reaches beyond the tutorial.
    AddSwapGroup(panel._swapGroup, "Normal", panel, panel._normalSwapGroup, panel._ableObj, panel._disableObj, true,
                 Bind(panel, &TowerUI::OnClickAdVideoPlay), "TOWER_SHEET_VIDEO", "Kit/video", Tone::Sky);
    AddSwapGroup(panel._swapGroup, "Vip", panel, panel._vipSwapGroup, panel._vipableObj, panel._vipdisableObj, true,
                 Bind(panel, &TowerUI::OnSwapItemTutorial), "TOWER_SHEET_VIP_FREE", "Icons/crown", Tone::Mint);
    AddSwapGroup(panel._swapGroup, "Free", panel, panel._freeSwapGroup, panel._freeAbleObj, panel._freeDisableObj,
                 false, Bind(panel, &TowerUI::OnSwapItemTutorial), "TOWER_SHEET_PLACE", {}, Tone::Mint);
    AddSwapGroup(panel._swapGroup, "Subscriber", panel, panel._vipSubSwapGroup, panel._vipSubSwapActive,
                 panel._vipSubSwapDisabled, false, Bind(panel, &TowerUI::OnSwapItemTutorial), "TOWER_SHEET_VIP_FREE",
                 "Icons/crown", Tone::Mint);

    // Instant finish.
    panel._selectImmediateGroup = Group(content, "Building", Fill(0, 0, 0, 120));
    // The card is 200 wide and the picture on it 176, both around the same point, which leaves a
    // margin of 12.
    Card(panel._selectImmediateGroup, "Card", At(Align::Left, {110, 0}, {200, 200}));
    panel._immediateImg = Picture(panel._selectImmediateGroup, "Object", "", At(Align::Left, {110, 0}, {176, 176}));
    panel._immediateImg->SetPreserveAspect(true);
    Node& clock = Group(panel._selectImmediateGroup, "Clock", At(Align::Left, {270, 40}, {72, 72}));
    Picture(clock, "Face", "Icons/clock", Fill());
    panel._progressClockRt = Plate(clock, "Hand", At({0, 10}, {6, 24}), kInk, 3).GetNode();
    panel._clockRt_normal = Hidden(Group(clock, "Turning"));
    panel._clockRt_largy = Hidden(Group(clock, "TurningWide"));
    panel._immediateTime =
        Value(panel._selectImmediateGroup, "Time", At(Align::Right, {-160, 40}, {300, 64}), kHeading.Sized(52));
    panel._remindTimeImg = Gauge(panel._selectImmediateGroup, "Left", At(Align::Right, {-160, -30}, {300, 32}), kMint);

    panel._immediateGroup = Group(buttons, "Finish");
    const auto finish = PriceButton(panel._immediateGroup, "FinishNow", "TOWER_SHEET_FINISH", "Icons/ruby", Tone::Sun,
                                    At(Align::Left, {150, 0}, {280, 104}), Bind(panel, &TowerUI::OnImmdiateItem));
    panel._needImmidiateCount = finish.amount;
    // The right half of the band has three uses in one place: speeding up by video, waiting until
    // that is possible again, and the free finish. The first shows at the start and the other two
    // are hidden; the ruby button on the left stays beside them.
    panel._adAbleGroup = Group(panel._immediateGroup, "SpeedUp", At(Align::Right, {-150, 0}, {280, 104}));
    const auto speedUp = Button(panel._adAbleGroup, "SpeedUp", "", Tone::Sky, Fill(),
                                Bind(panel, &TowerUI::OnClickAdVideoPlay), "Kit/video");
    ForVideo(*speedUp.icon);
    panel._adAccelBtnTxt = speedUp.label;
    panel._adDisAbleGroup = Hidden(Group(panel._immediateGroup, "Cooling", At(Align::Right, {-150, 0}, {280, 104})));
    // An inactive-looking button without a handler; its label is kept because that is where the
    // waiting time is written.
    panel._adAccelTimeTxt = Button(panel._adDisAbleGroup, "Cooling", "", Tone::Off, Fill(), {}, "Icons/clock").label;
    panel._vipSubBuildGroup =
        Hidden(Group(panel._immediateGroup, "VipFinish", At(Align::Right, {-150, 0}, {280, 104})));
    Button(panel._vipSubBuildGroup, "FinishFree", "TOWER_SHEET_VIP_FREE", Tone::Mint, Fill(),
           Bind(panel, &TowerUI::OnVipSubBuildItem), "Icons/crown");
    // Hangs on the band itself and not on the finish group, so it can show while the ruby and
    // video buttons are hidden.
    panel._tutorialBuildGroup = Hidden(Group(buttons, "TutorialFinish"));
    ForTutorial(Button(panel._tutorialBuildGroup, "FreeFinish", "TUTORIAL_FINISH_FREE", Tone::Mint,
                       At({0, 0}, {340, 104}), Bind(panel, &TowerUI::OnImmdiateItemTutorial), "Kit/check")
                    .node);
    // Centred on the object's picture and added after it, so that the burst plays over the object.
    panel._accelSpine = Hidden(Group(panel._selectImmediateGroup, "SpeedUpBurst", At(Align::Left, {110, 0})))
                            .Add<SkeletonGraphic>("Tower/SpeedUp");

    // The next floor: its theme, then the summary.
    panel._selectFloorGroup = Group(content, "Themes");
    AddFloorPicker(panel._selectFloorGroup, panel);
    // Three toggles of 180 with two gaps of 20 need 580 of the content's 660. The row ends at 204
    // + 84 = 288, and the line about a new theme follows at 296.
    Node& backgrounds = Row(panel._selectFloorGroup, "Backgrounds", TopBand(204, 84), 20);
    // One background at a time.
    auto& backgroundChoice = backgrounds.Add<ToggleGroup>();
    // The position in this list is also the number given to ToggleValueChanged and the value
    // turned into a FloorBgType, so the order cannot be changed on its own. The summary's
    // background pictures follow the same A, B, C order.
    const char* const kBackgroundKeys[] = {"TOWER_SHEET_BG_A", "TOWER_SHEET_BG_B", "TOWER_SHEET_BG_C"};
    for (int i = 0; i < 3; ++i) {
        const auto toggle = BareToggle(backgrounds, "Background" + std::to_string(i + 1), At({0, 0}, {180, 80}));
        toggle.toggle.SetGroup(backgroundChoice);
        Pill(toggle.off, "Plate", At({0, 0}, {180, 64}), kSand);
        auto& off = Label(toggle.off, "Label", kBackgroundKeys[i], Fill(12, 0, 12, 0), kBody.Sized(25));
        Pill(toggle.on, "Plate", At({0, 0}, {180, 64}), kViolet);
        auto& on = Label(toggle.on, "Label", kBackgroundKeys[i], Fill(12, 0, 12, 0), kLight.Sized(25));
        // The index is captured by value, as the loop's variable is gone by the time a toggle is
        // pressed. The handler gets `isOn` too, because choosing one background also turns another
        // off.
        toggle.toggle.onValueChanged.Add(
            Bind(panel, [i](TowerUI& self, bool isOn) { self.ToggleValueChanged(i, isOn); }));
        // Both labels go in with their key, since the off and on faces of a toggle each have their
        // own text.
        panel._toggleGroup.push_back({toggle.toggle, FloorBgType(i), {off, on}, kBackgroundKeys[i]});
    }
    panel._floorGroup = Group(buttons, "Choose");
    Button(panel._floorGroup, "ChooseTheme", "TOWER_SHEET_CHOOSE", Tone::Mint, At({0, 0}, {340, 104}),
           Bind(panel, &TowerUI::OnClickPartySelect));
    panel._previewBtnGroup = {Hidden(Label(panel._selectFloorGroup, "NewTheme", "TOWER_SHEET_NEW_THEME",
                                           TopBand(296, 36, 40), kCaption.Colored(kViolet)))
                                  .GetNode()};

    // Above the gold's bar, which drains as the coins fly.
    panel._selectTowerGroup = Group(content, "Summary", TopBand(0, 190));
    Card(panel._selectTowerGroup, "Card", At(Align::Left, {110, 0}, {184, 184}));
    const char* const kBackgroundSprites[] = {"TowerPanel/floor_a", "TowerPanel/floor_b", "TowerPanel/floor_c"};
    // The three pictures lie on one spot, all hidden, and one is to be shown for the chosen
    // background. They come before the theme's icon, which at 136 against their 168 leaves a rim
    // of 16 visible.
    for (const char* sprite : kBackgroundSprites) {
        panel._selectTowerTypes.push_back(
            Hidden(Picture(panel._selectTowerGroup, "Background", sprite, At(Align::Left, {110, 0}, {168, 168})))
                .GetNode());
    }
    panel._selectTowerImg = Picture(panel._selectTowerGroup, "Icon", "", At(Align::Left, {110, 0}, {136, 136}));
    panel._selectTowerImg->SetPreserveAspect(true);
    panel._newThemeSpine = Hidden(Group(panel._selectTowerGroup, "NewBadge", At(Align::Left, {186, 76})))
                               .Add<SkeletonGraphic>("Tower/NewBadge");
    panel._selectTowerName =
        Value(panel._selectTowerGroup, "Name", At(Align::Right, {-180, 56}, {340, 50}), kHeading.Sized(32).Left());
    // Price and bonus use the same columns so that they line up: the caption has the left 170 of
    // 340, the coin runs from 174 to 214, and the amount starts at 220.
    Node& price = Group(panel._selectTowerGroup, "Price", At(Align::Right, {-180, 0}, {340, 46}));
    Label(price, "Caption", "TOWER_SHEET_PRICE", Fill(0, 0, 170, 0), kCaption.Left());
    Picture(price, "Coin", "Icons/gold", At(Align::Left, {194, 0}, {40, 40}));
    panel._needCreateTowerCount = Value(price, "Amount", Fill(220, 0, 0, 0), kBody.Left());
    Node& bonus = Group(panel._selectTowerGroup, "Bonus", At(Align::Right, {-180, -52}, {340, 46}));
    Label(bonus, "Caption", "TOWER_SHEET_BONUS", Fill(0, 0, 170, 0), kCaption.Left());
    Picture(bonus, "Coin", "Icons/gold", At(Align::Left, {194, 0}, {40, 40}));
    panel._createTowerBonus = Value(bonus, "Amount", Fill(220, 0, 0, 0), kBody.Colored(Color::Hex(0x1E9E7E)).Left());

    panel._towerGroup = Group(buttons, "Build");
    Button(panel._towerGroup, "RetryTheme", "TOWER_SHEET_BACK", Tone::Quiet, At(Align::Left, {120, 0}, {220, 104}),
           Bind(panel, &TowerUI::OnClickRetryPartySelect), "Kit/back");
    Button(panel._towerGroup, "BuildFloor", "TOWER_SHEET_BUILD_FLOOR", Tone::Sun,
           At(Align::Right, {-170, 0}, {320, 104}), Bind(panel, &TowerUI::OnCreateTower));

    // Runs last, when all these fields have been filled. Every stage is off until the panel turns
    // on the groups it needs; a new stage's group has to be added here, or it would show through
    // the others from the start.
    for (const auto& group :
         {panel._selectItemGroup, panel._batchProgressObj, panel._batchGroup, panel._batchAdGroup, panel._swapGroup,
          panel._selectImmediateGroup, panel._immediateGroup, panel._selectFloorGroup, panel._floorGroup,
          panel._selectTowerGroup, panel._towerGroup, panel._tooltipGroup}) {
        group->SetActive(false);
    }
}

} // namespace

// The order of the calls matters: TowerUI has to exist before buttons can be bound to it, and the
// blocker is made before the sheet so that it does not cover it. The returned reference is to the
// component on the page.
TowerUI& AddTowerPanel(Node& page, LobbyScene& lobby) {
    // Over the tower, under the sheet: it takes the touches meant for the tower while a sheet is open.
    auto& panel = page.Add<TowerUI>();
    panel._hideBG =
        Hidden(Blocker(Group(page, "SheetBlocker"), "Blocker", Color::Hex(0x171233).WithAlpha(0.25f)).GetNode());
    AddProgressGroup(page, panel, lobby);
    AddSheet(page, panel);
    // Comes after both panels, so that the nodes they made are already on the page.
    ForTutorialWithin(page);
    // The side buttons' collection book, where the recipes of placed objects fly to.
    panel._collectionTr = page.FindDescendant("Book");
    // When the page has no node named "Book", an empty one near the upper left corner takes its
    // place, so the panel has a target either way. A book button added after this call would not
    // be found.
    if (!panel._collectionTr) panel._collectionTr = Group(page, "CollectionTarget", At(Align::TopLeft, {60, -60}));
    panel._themaSprite = LoadSprite("Icons/recipe_theme");
    panel._noteSkinSprite = LoadSprite("Icons/recipe_skin");
    // The next three are pictures for the state of a slot, kept here so that the panel can change
    // the sheet's shared state picture without loading anything.
    panel._lockStateSprite = LoadSprite("Icons/padlock");
    panel._makingStateSprite = LoadSprite("TowerPanel/hammer");
    panel._swapStateSprite = LoadSprite("TowerPanel/swap");
    panel._immediateSprite = LoadSprite("Icons/clock");
    panel._ticketSprite = LoadSprite("Icons/ticket");
    panel._goldSprite = LoadSprite("Icons/gold");
    return panel;
}

} // namespace KVRT
