/*
 * Builds the crafting panel as a tree of nodes and hands the parts to CollectionDetailUI, which
 * switches and fills them later. AddCraftingPanel drives it: preview, info column, story,
 * conditions, materials, then buttons. The order counts twice, since the column stacks its
 * children as they were added and later siblings are drawn over earlier ones. The builders share
 * the panel and the nodes passed to them, and take their heights from the constants at the top, so
 * a change there moves several blocks at once.
 */
#include "core/view/gradient.h"
#include "engine/assets/atlas.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "layouts/kit/kit.h"
#include "layouts/tower/collection_parts.h"
#include "tower/collection/collection_detail_ui.h"
#include "tower/collection/collection_list_popup.h"

namespace KVRT {

using namespace kit;

namespace {

constexpr float kPreviewTop = 112, kPreviewHeight = 330;
// The column starts 16 under the preview: 112 + 330 + 16 = 458.
constexpr float kInfoTop = kPreviewTop + kPreviewHeight + 16;
// The 12 stands for the box's padding of 6 above and 6 below in AddConditions, so the two must
// change together: 2 * 52 + 12 = 116.
constexpr float kConditionLine = 52, kConditionsHeight = 2 * kConditionLine + 12, kMaterialsHeight = 176;
// The story's three lines, its rims and the arrow hanging under it; the conditions take less.
constexpr float kStoryLines = 3 * 34, kStoryRim = 14, kArrowHang = 36;
// 102 for the lines, 28 for the rims and 36 for the arrow make 166.
constexpr float kStoryHeight = kStoryLines + 2 * kStoryRim + kArrowHang;
constexpr int kMaterials = 4;
const Color kGreenText = Color::Hex(0x1E9E7E), kRedText = Color::Hex(0xD6343F);

// A material's picture with its count below, and a tick when there is enough. The rows a recipe shows follow each
// other from the left, as wide as four fit, narrower when five must.
MaterialPopRow AddMaterialRow(Node& parent, int slot, int materialIndex, std::string_view icon) {
    // Five cells at 134 would need 670 before gaps, more than the 624 that a popup 680 wide can
    // leave between insets of 28. The layout then narrows them, but not below 96.
    constexpr float kWell = 134, kNarrowestWell = 96;
    Node& node = Group(parent, "Material" + std::to_string(slot + 1));
    auto& size = node.Add<LayoutElement>();
    size.minWidth = kNarrowestWell;
    size.preferredWidth = kWell;
    size.flexibleHeight = 1;
    Plate(node, "Well", Fill(), kWhite, 18);
    Picture(node, "Icon", icon, At(Align::Top, {0, -40}, {60, 60}));
    MaterialPopRow row;
    row.obj = node;
    // The index is separate from the slot: the four materials have 1 to 4, while the golden ticket
    // has 0 although it stands in slot 4 and its node is named Material5.
    row.info.materialIndex = materialIndex;
    row.needHaveCount = Value(node, "Count", BottomBand(6, 34, 4, 4), kBody.Sized(24));
    row.enoughMark =
        Hidden(Picture(node, "Enough", "Kit/check", At(Align::TopRight, {-16, -16}, {28, 28}), kMint)).GetNode();
    return row;
}

// Returns the four material rows. The ticket's row is not among them: it is written through
// `ticket`, which must point to a row when `withTicket` is true and may be null otherwise.
std::vector<MaterialPopRow> AddMaterialRows(Node& parent, bool withTicket, MaterialPopRow* ticket) {
    // The parent must already have a HorizontalLayout, as a node made by Row does; the result is
    // used unchecked.
    auto& line = *parent.Get<HorizontalLayout>();
    line.alignment = Align::Left;
    // Without control of the width the layout would not apply the cells' minimum and preferred
    // widths, and five could not shrink to fit.
    line.controlWidth = line.controlHeight = true;
    std::vector<MaterialPopRow> rows;
    for (int i = 0; i < kMaterials; ++i) {
        rows.push_back(AddMaterialRow(parent, i, i + 1, "Icons/material_" + std::to_string(i + 1)));
    }
    if (withTicket) *ticket = AddMaterialRow(parent, kMaterials, 0, "Icons/golden_ticket");
    return rows;
}

// Theme, skin and object each have a hidden group in the same window, so the panel can show the
// one that suits the entry. Buttons, tags and the recipe's sign hang on the frame instead, in
// front of the window.
void AddPreview(Node& body, CollectionDetailUI& panel) {
    panel._mainFrame = Plate(body, "Frame", TopBand(kPreviewTop, kPreviewHeight, 20, 20), Color::Hex(0xEDE7FF), 28);
    panel._normalFrameSprite = panel._specialFrameSprite = panel._cashFrameSprite = LoadSprite("Kit/round26");
    Node& window = Group(panel._mainFrame, "Window", Fill(10));
    // Cuts the previews at the window's edge. The frame's other children are outside the window,
    // so the mask leaves them whole.
    window.Add<RectMask>();

    panel._themaObj = Hidden(Group(window, "Theme"));
    Image& sky = Plate(panel._themaObj, "Sky", Fill(), kWhite, 20);
    auto& gradient = sky.GetNode().Add<GradientImage>();
    gradient.GradientType = Gradient::Type::Vertical;
    panel._bgGradient = gradient;
    Node& stage = Group(panel._themaObj, "Stage", At(Align::Bottom, {0, 0}));
    // The scale also applies to the offsets of the children: at a scale of 0.5, the skeleton's 640
    // would come to 320 above the stage.
    stage.SetScale(CollectionDetailUI::kThemeStageScale);
    panel._themaSpine = Hidden(Group(stage, "Skeleton", At({0, 640}))).Add<SkeletonGraphic>();
    panel._defaultImg = Hidden(Picture(panel._themaObj, "Still", "", Fill()));

    panel._noteObj = Hidden(Group(window, "Skin"));
    // The lane is 400 tall and the window 310, the frame's 330 less 10 at each end, so the mask
    // cuts the lane's ends and it seems to run on.
    Plate(panel._noteObj, "Lane", At({0, 0}, {200, 400}), kInk.WithAlpha(0.85f), 20);
    panel._noteSkinImg = Picture(panel._noteObj, "TileA", "", At({0, 0}, {170, 260}));
    panel._noteSkinImg->SetPreserveAspect(true);
    // Starts exactly over the first tile, with the same size, so the two look like one until they
    // are moved or given different pictures.
    panel._noteSkinImgSecond = Picture(panel._noteObj, "TileB", "", At({0, 0}, {170, 260}));
    panel._noteSkinImgSecond->SetPreserveAspect(true);

    panel._speicalObj = Hidden(Group(window, "Object"));
    Node& objectStage = Group(panel._speicalObj, "Stage", At(Align::Bottom, {0, 40}));
    panel._speicalObjSpine = Group(objectStage, "Skeleton").Add<SkeletonGraphic>();

    // Videos toward a free craft, in the frame's corner with the ones still to watch.
    const auto free = Button(panel._mainFrame, "CraftFree", "CRAFT_FREE_BY_VIDEOS", Tone::Sky,
                             At(Align::BottomRight, {-130, 58}, {236, 84}),
                             Bind(panel, &CollectionDetailUI::OnClickAdCraftRemainCount), "Collection/free_craft");
    ForTutorial(free.node);
    // The whole button is hidden, and the badge made next sits on its face, so the count comes and
    // goes with it.
    panel._adCraftRemainObj = Hidden(free.node);
    const BubbleParts left = Badge(free.face, "Remaining", At(Align::TopRight, {-4, -4}));
    panel._remainAdCountText = left.text;

    panel._recipeIcon = Picture(panel._mainFrame, "Recipe", "", At(Align::TopLeft, {44, -44}, {56, 56}));
    panel._themaRecipeSprite = LoadSprite("Icons/recipe_theme");
    panel._noteSkineSprite = LoadSprite("Icons/recipe_skin");

    panel._likeBtnGroup = Hidden(Group(panel._mainFrame, "Like", At(Align::TopRight, {-50, -50}, {84, 84})));
    const auto like =
        Pressable(panel._likeBtnGroup, "LikeButton", Fill(), Bind(panel, &CollectionDetailUI::OnClickLike));
    ForTutorial(like.node);
    Picture(like.face, "Disc", "Kit/circle", Fill(), kWhite);
    panel._likeBtnImg = Picture(like.face, "Heart", "Icons/heart_empty", Fill(16));
    // The order counts: the empty heart comes first, matching the picture the button starts with,
    // and the full one second.
    panel._likeBtnSprites = {LoadSprite("Icons/heart_empty"), LoadSprite("Icons/heart")};

    panel._applyObj = Hidden(Group(panel._mainFrame, "Applied", At(Align::Bottom, {0, 40}, {300, 52})));
    panel._applyImg = Plate(panel._applyObj, "Plate", Fill(), Color::Hex(0xD8F7EE), 26);
    panel._applySprites = {LoadSprite("Kit/round26"), LoadSprite("Kit/round26"), LoadSprite("Kit/round26")};
    panel._applyTxt = Value(panel._applyObj, "Text", Fill(12, 0, 12, 0), kBody.Sized(25).Colored(kGreenText));

    // An edition's tag sits where the applied one would, which it never shows beside.
    const auto editionTag = [&](std::string name, Color color, Color ink) {
        // The tag starts hidden and its label is a child of the plate, so switching the returned
        // node is enough to show or hide both.
        Image& tag = Hidden(Plate(panel._mainFrame, std::move(name), At(Align::Bottom, {0, 40}, {240, 52}), color, 26));
        Label(tag, "Text", "CRAFT_EDITION_TAG", Fill(12, 0, 12, 0), kBody.Sized(25).Colored(ink));
        return &tag.GetNode();
    };
    panel._specialObj = editionTag("RubyRibbon", kCoral, kWhite);
    panel._cashFrame = editionTag("CashRibbon", kSun, kInk);

    // The craft: the new look springs up over the panel, then flies into the frame.
    panel._makeActionGroup = Hidden(Group(body, "Craft"));
    Blocker(panel._makeActionGroup, "Block", kInk.WithAlpha(0.55f));
    panel._makeCollectionSpine =
        Group(panel._makeActionGroup, "Burst", At({0, 80})).Add<SkeletonGraphic>("Collection/Craft");
    // Centred on the same point as the burst and added after it, so the card appears in front of
    // the animation.
    panel._makeEventGroup = Hidden(Group(panel._makeActionGroup, "Card", At({0, 80}, {260, 300})));
    panel._makeCollectionBg = Card(panel._makeEventGroup, "Card", Fill());
    panel._normalBGSprite = panel._specialBgSprite = LoadSprite("Kit/card");
    panel._makeCollectionImg = Picture(panel._makeEventGroup, "Icon", "", At({0, 20}, {200, 200}));
    panel._makeCollectionImg->SetPreserveAspect(true);
    panel._makeNumberTxt = Value(panel._makeEventGroup, "Number", BottomBand(14, 44), kHeading.Sized(30));
}

// Three lines of the story; a longer one scrolls, and the arrow under it brings the rest up. It heads the column under
// the preview, so that materials shown with it (to a VIP, before the craft) follow below the arrow, not under the
// story.
void AddStory(Node& info, CollectionDetailUI& panel) {
    panel._storyGroup = Hidden(Group(info, "Story"));
    // The column takes the height from here, since the plate and the scroll inside are placed by
    // hand and report none to it.
    panel._storyGroup->Add<LayoutElement>().preferredHeight = kStoryHeight;
    Plate(panel._storyGroup, "Plate", Fill(0, 0, 0, kArrowHang), kWhite, 22);
    // The insets leave exactly three lines: 166 less 14 above and 14 + 36 below is 102. The plate
    // stops 36 short of the group's bottom, which keeps the arrow's strip clear.
    auto& scroll = ScrollView<ScrollRect>(panel._storyGroup, "Scroll", Fill(20, kStoryRim, 20, kStoryRim + kArrowHang));
    panel._scrollRect = scroll;
    panel._storyContent = scroll.content;
    // The content grows with the story's lines, with room under the last for marks that hang below it.
    auto& lines = scroll.content->Add<VerticalLayout>();
    lines.padding.bottom = 12;
    lines.controlWidth = lines.expandWidth = lines.controlHeight = true;
    // Fits the height only; the width still comes from the scroll area, so the lines wrap inside
    // it.
    scroll.content->Add<ContentSizeFitter>(false, true);
    panel._storyDescTxt = Value(scroll.content, "Text", Fill(), kBody.Unfitted().Aligned(Align::Top));
    // The same 102 as the height of the scroll area, so it has to follow any change to the insets
    // above.
    panel._defaultHeight = kStoryLines;
    const auto arrow = RoundButton(panel._storyGroup, "StoryMore", "Collection/story_more", Tone::Violet,
                                   At(Align::Bottom, {0, kArrowHang - 48}, {80, 80}),
                                   Bind(panel, &CollectionDetailUI::OnClickStoryArrow));
    ForTutorial(arrow.node);
    panel._storyArrow = Hidden(arrow.node);
}

// A column under the preview: the story or the conditions' box, which holds only the lines it shows, and the materials
// follow.
Node& AddInfoColumn(Node& body) {
    // The height holds the taller of the two upper blocks, a gap and the materials: max(166, 116)
    // + 12 + 176 = 354. The 12 in the sum is the column's own spacing, given as the last argument.
    Node& info = Column(
        body, "Info", TopBand(kInfoTop, std::max(kStoryHeight, kConditionsHeight) + 12 + kMaterialsHeight, 28, 28), 12);
    auto& column = *info.Get<VerticalLayout>();
    column.alignment = Align::Top;
    // Controlling the height makes the column use each block's preferred height. Blocks that are
    // switched off take no room, so the materials move up under whichever block is shown.
    column.controlWidth = column.expandWidth = column.controlHeight = true;
    return info;
}

Node& ConditionLine(Node& box, std::string name) {
    Node& line = Group(box, std::move(name));
    line.Add<LayoutElement>().preferredHeight = kConditionLine;
    return line;
}

// The box has no fixed height, unlike the story: its own layout reports one from the lines that
// are on. One line gives 52 + 12 = 64, two give 116.
void AddConditions(Node& info, CollectionDetailUI& panel) {
    panel._conditionGroup = Hidden(Group(info, "Conditions"));
    Node& box = *panel._conditionGroup;
    // The plate is the box's background. Without ignoreLayout it would be stacked as a line of its
    // own instead of filling the box.
    Plate(box, "Plate", Fill(), kWhite, 22).GetNode().Add<LayoutElement>().ignoreLayout = true;
    auto& lines = box.Add<VerticalLayout>();
    lines.padding = {.left = 14, .right = 14, .top = 6, .bottom = 6};
    lines.controlWidth = lines.expandWidth = lines.controlHeight = true;

    Node& party = ConditionLine(box, "Tower");
    panel._partyIcon = Picture(party, "Sign", "", At(Align::Left, {24, 0}, {44, 44}));
    panel._partyIcon->SetPreserveAspect(true);
    // The insets keep the text off both signs: the icon, centred at 24 and 44 wide, ends at 46,
    // and the tick, centred 20 from the right and 36 wide, reaches in to 38.
    panel._partyOpenTxt = Value(party, "Text", Fill(58, 0, 50, 0), kBody.Sized(25).Left().Colored(kSoftInk));
    panel._partyOpenObj =
        Hidden(Picture(party, "Done", "Kit/check", At(Align::Right, {-20, 0}, {36, 36}), kMint)).GetNode();
    panel._recipeGetGroup = Hidden(ConditionLine(box, "Object"));
    Picture(panel._recipeGetGroup, "Hammer", "TowerPanel/hammer", At(Align::Left, {24, 0}, {40, 40}));
    panel._interiorRecipeTxt =
        Value(panel._recipeGetGroup, "Text", Fill(58, 0, 50, 0), kBody.Sized(25).Left().Colored(kSoftInk));
    panel._recipeOpenObj =
        Hidden(Picture(panel._recipeGetGroup, "Done", "Kit/check", At(Align::Right, {-20, 0}, {36, 36}), kMint))
            .GetNode();
    // The cross shares the tick's spot, and both start hidden, so the panel should have only one
    // of them on at a time.
    panel._notCompleteItemTxt =
        Hidden(Picture(panel._recipeGetGroup, "NotYet", "Kit/close", At(Align::Right, {-20, 0}, {30, 30}), kCoral))
            .GetNode();
}

// The materials an object or a recipe asks for: a caption, the rows, a check once all are there, and a padlock with
// its reason over the rows while crafting is closed.
struct MaterialsParts {
    // These pointers own nothing: the nodes belong to the tree, and the struct only carries them
    // to AddMaterials, which stores them in the panel's fields.
    Node* group;
    CommonText* caption;
    std::vector<MaterialPopRow> rows;
    Node* enough;
    Node* lock;
    CommonText* lockReason;
    Node* open;
};

MaterialsParts AddMaterialsList(Node& info, std::string name, bool withTicket, MaterialPopRow* ticket) {
    Node& group = Hidden(Group(info, std::move(name)));
    group.Add<LayoutElement>().preferredHeight = kMaterialsHeight;
    CommonText& caption = Label(group, "Caption", "CRAFT_MATERIALS", TopBand(0, 36), kBody.Sized(25).Left());
    // Starting at 42 clears the caption's 36 and leaves 176 - 42 = 134 for the rows, the same as a
    // cell's preferred width, so four materials stand as squares.
    Node& rows = Row(group, "Rows", Fill(0, 42, 0, 0), 8);
    auto popRows = AddMaterialRows(rows, withTicket, ticket);
    Node& enough =
        Hidden(Picture(group, "AllThere", "Kit/check", At(Align::TopRight, {-20, -18}, {34, 34}), kMint)).GetNode();
    // Covers the same area as the rows and is added after them, so the padlock and its reason lie
    // over the materials while the caption and its check stay readable above.
    Node& lock = Hidden(Group(group, "Locked", Fill(0, 42, 0, 0)));
    Plate(lock, "Dim", Fill(), kCream.WithAlpha(0.92f), 18);
    Picture(lock, "Padlock", "Icons/padlock", At(Align::Left, {48, 0}, {56, 56}));
    CommonText& reason = Value(lock, "Text", Fill(92, 0, 12, 0), kBody.Sized(25).Left());
    // Holds no picture; it only gives the panel a node to switch on when crafting is open.
    Node& open = Hidden(Group(group, "Open"));
    return {&group, &caption, std::move(popRows), &enough, &lock, &reason, &open};
}

void AddMaterials(Node& body, Node& info, CollectionDetailUI& panel) {
    auto recipe = AddMaterialsList(info, "Materials", false, nullptr);
    panel._materialGroup = *recipe.group;
    panel._needMaterialTxt = *recipe.caption;
    panel._materialPopInfos = std::move(recipe.rows);
    panel._materialEnoughObj = *recipe.enough;
    panel._materialLockObj = *recipe.lock;
    panel._needRecipeTxt = *recipe.lockReason;
    panel._materialUnLockObj = *recipe.open;

    // The same list once more with the ticket as a fifth row. The ticket's row goes straight into
    // the panel's field during the call, apart from the other four.
    auto object = AddMaterialsList(info, "ObjectMaterials", true, &panel._goldenTicketInfo);
    panel._materialGroup_SpecialObj = *object.group;
    panel._needMaterialTxt_specialObj = *object.caption;
    panel._materialPopInfos_specialObj = std::move(object.rows);
    panel._materialEnoughObj_SpcialObj = *object.enough;
    panel._materialLockObj_SpcialObj = *object.lock;
    panel._needTowerTxt = *object.lockReason;
    panel._materialUnLockObj_SpcialObj = *object.open;
    // Lies over the rows and the padlock but under the caption's strip, and hides together with
    // the group it belongs to.
    panel._specialObjComplete = Hidden(Group(panel._materialGroup_SpecialObj, "Placed", Fill(0, 42, 0, 0)));
    Plate(panel._specialObjComplete, "Plate", Fill(), Color::Hex(0xD8F7EE), 18);
    Label(panel._specialObjComplete, "Text", "CRAFT_OBJECT_DONE", Fill(12, 0, 12, 0), kBody.Colored(kGreenText));

    // A child of the body, because in the column it would be stacked as one more block instead of
    // covering the panel.
    panel._specialObjCompleteGroup = Hidden(Group(body, "ObjectCraft"));
    Blocker(panel._specialObjCompleteGroup, "Block", kInk.WithAlpha(0.55f));
    panel._specialObjCompleteSpine =
        Group(panel._specialObjCompleteGroup, "Burst", At({0, 80})).Add<SkeletonGraphic>("Collection/ObjectCraft");
}

void AddActions(Node& body, CollectionDetailUI& panel) {
    panel._tooltipTxt = Value(body, "Tip", BottomBand(128, 60, 28, 28), kCaption.Sized(24));
    // The single buttons share this place, from 10 to 114 above the bottom, and the pair in
    // CraftChoice fills the same strip. They all start hidden, and two shown together would
    // overlap. The tip begins at 128, just clear of them.
    const Place main = At(Align::Bottom, {0, 62}, {420, 104});
    // This button and both ruby ones call OnClickEvent without an argument, so the handler has to
    // tell from the panel's state what a tap means.
    const auto normal = Button(body, "CraftMain", "", Tone::Mint, main, Bind(panel, &CollectionDetailUI::OnClickEvent));
    ForTutorial(normal.node);
    panel._normalBtn = Hidden(normal.node);
    // The panel keeps the button, its plate and its label together, since this one button changes
    // its look and words; the three plates below are what it can wear.
    panel._btnInfo = {normal.button, normal.plate, normal.label};
    panel._lockBtnSprite = PlateOf(Tone::Quiet);
    panel._applyBtnSprite = PlateOf(Tone::Mint);
    panel._cashBtnSprite = PlateOf(Tone::Sun);

    const auto buy = PriceButton(body, "CraftRuby", "BUTTON_MAKE_CRAFT", "Icons/ruby", Tone::Sun, main,
                                 Bind(panel, &CollectionDetailUI::OnClickEvent));
    ForTutorial(buy.node);
    panel._materialBuyBtn = Hidden(buy.node);
    panel._buyMaterialRubyCountTxt = buy.amount;

    panel._adGroup = Hidden(Group(body, "CraftChoice", BottomBand(10, 104, 28, 28)));
    const auto rubies =
        PriceButton(panel._adGroup, "CraftRubyShort", "BUTTON_MAKE_CRAFT", "Icons/ruby", Tone::Sun,
                    At(Align::Left, {135, 0}, {260, 104}), Bind(panel, &CollectionDetailUI::OnClickEvent));
    panel._buyMaterialRubyCountAdTxt = rubies.amount;
    ForTutorial(rubies.node);
    const auto video =
        Button(panel._adGroup, "CraftVideo", "CRAFT_BY_VIDEO", Tone::Sky, At(Align::Right, {-135, 0}, {260, 104}),
               Bind(panel, &CollectionDetailUI::OnClickAdCraft), "Kit/video");
    ForVideo(video);
    ForTutorial(video.node);

    panel._vipSubCraftBtn = Hidden(Button(body, "CraftVip", "CRAFT_VIP_FREE", Tone::Violet, main,
                                          Bind(panel, &CollectionDetailUI::OnVIPCraftButton))
                                       .node);
    ForTutorial(*panel._vipSubCraftBtn);
    panel._tutorialBtnObj = Hidden(Button(body, "CraftTutorial", "BUTTON_MAKE_CRAFT", Tone::Mint, main,
                                          Bind(panel, &CollectionDetailUI::OnTutorialComplete))
                                       .node);
    ForTutorial(*panel._tutorialBtnObj);
    // An empty node, as is EditionChip below: they draw nothing here and serve the panel as
    // something to switch.
    panel._lockObj = Hidden(Group(body, "ButtonLock"));
    // Its band runs from 190 to 230, above the other tip's 128 to 188, so both can be read at
    // once.
    panel.yaroUnlockSkinTip = Hidden(Value(body, "EditionTip", BottomBand(190, 40, 28, 28), kCaption.Sized(24)));
    panel.yaroSkinIcon = Hidden(Group(body, "EditionChip"));
}

} // namespace

// Grade 1 is at index 0. The crafting panel and the book's cells both take their list from here,
// so the order has to suit both.
std::vector<std::shared_ptr<Sprite>> GradeSprites() {
    return {LoadSprite("Collection/grade_1"), LoadSprite("Collection/grade_2"), LoadSprite("Collection/grade_3")};
}

CollectionDetailUI& AddCraftingPanel(Node& body, CollectionListPopup& popup) {
    Node& node = Group(body, "Crafting");
    auto& panel = node.Add<CollectionDetailUI>();
    // Only this inner group is hidden. The component sits on the node above, which stays active,
    // so it keeps running while nothing of the panel shows.
    panel.objMainUIGroup = Hidden(Group(node, "Panel"));
    Node& inside = *panel.objMainUIGroup;
    // Added first, behind the panel's own controls, so that touches which miss them do not fall
    // through to the grid.
    Blocker(inside, "Block");
    // Reaches 6 past each side, so no edge of the grid shows around the panel.
    Plate(inside, "Plate", Fill(-6), kCream, 24);
    panel._tapObj = Group(node, "Tap");

    // Goes back through the popup and not the panel, since the popup owns the way between the grid
    // and this view.
    panel._backBtnObj = RoundButton(inside, "Back", "Kit/back", Tone::Violet, At(Align::TopLeft, {50, -50}),
                                    Bind(popup, &CollectionListPopup::OnBackButton))
                            .node;
    ForTutorial(*panel._backBtnObj);
    panel._titleTxt = Value(inside, "Title", TopBand(6, 52, 104, 104), kHeading.Sized(34));
    panel._titleNumberTxt = Value(inside, "Number", TopBand(58, 40, 104, 104), kCaption.Sized(25));
    panel._gradeImg = Hidden(Picture(inside, "Grade", "", At(Align::TopRight, {-54, -52}, {64, 64})));
    panel._gradeSpriteList = GradeSprites();

    AddPreview(inside, panel);
    Node& info = AddInfoColumn(inside);
    AddStory(info, panel);
    AddConditions(info, panel);
    AddMaterials(inside, info, panel);
    AddActions(inside, panel);
    // The craft's animation lies over all of it.
    panel._makeActionGroup->SetAsLastSibling();
    panel._specialObjCompleteGroup->SetAsLastSibling();

    panel._grayColor = kSoftInk;
    panel._greenColor = kGreenText;
    panel._enoghColor = kInk;
    panel._notEnoghColor = kRedText;
    panel._notCompleteColor = kSoftInk;
    panel._completeColor = kGreenText;
    return panel;
}

} // namespace KVRT
