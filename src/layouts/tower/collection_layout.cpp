/*
 * Builds the collection book: a popup with three tabs, a scrolling grid of entries and the
 * crafting panel on top. BuildCollectionBook makes the frame, then the grid, the tabs and the
 * panel, in an order that matters: AddGrid stores the list controller in the popup, AddTabs needs
 * it, and the panel must come last to cover both. The builders fill the fields of the popup, its
 * controller and the cells, which work with those parts once the template is in use.
 */
#include "core/view/gradient.h"
#include "core/view/gray_ui.h"
#include "engine/assets/atlas.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "layouts/kit/kit.h"
#include "layouts/tower/collection_parts.h"
#include "tower/collection/collection_detail_ui.h"
#include "tower/collection/collection_item_ui.h"
#include "tower/collection/collection_list_popup.h"
#include "tower/collection/collection_list_scroll_controller.h"

namespace KVRT {
namespace {

using namespace kit;

constexpr Vec2 kPopupSize{680, 1100};
constexpr float kTabHeight = 72, kToolsHeight = 72;
// Three cells make a row 612 wide, which has to stay within the popup's 680.
constexpr float kCellWidth = 204, kCellHeight = 262;

const Color kNumberColor = Color::Hex(0x5A4E8C), kRubyNumberColor = Color::Hex(0xC2304A),
            kCashNumberColor = Color::Hex(0xB36F00), kGreenText = Color::Hex(0x1E9E7E);

// One cell of a row: the entry's picture on its coloured well, its marks around it.
CollectionItemUI& AddCell(Node& row, int column) {
    // The centres fall at 102, 306 and 510 for columns 0, 1 and 2. Taking 12 off the width and 14
    // off the height leaves the gaps between neighbours, as the list itself adds no spacing.
    Node& node = Group(row, "Item" + std::to_string(column + 1),
                       At(Align::Left, {kCellWidth / 2 + column * kCellWidth, 0}, {kCellWidth - 12, kCellHeight - 14}));
    auto& cell = node.Add<CollectionItemUI>();
    cell._uiGroup = node;
    ForTutorial(node); // the tutorial copies the whole cell by its name
    const auto button = Pressable(node, "Open", Fill(), Bind(cell, &CollectionItemUI::OnClickEvent));
    ForTutorial(button.node);
    Node& face = button.face;
    auto& gray = face.Add<GrayUI>();
    cell._grayUI = gray;
    Image& card = Card(face, "Card", Fill());
    cell._frameBg = Hidden(Plate(face, "Applied", Fill(-4), kMint, 26));
    // The plate is 4 larger than the card on each side. Moved behind it, only a mint rim shows;
    // left in front, it would hide the card.
    cell._frameBg->GetNode().SetAsFirstSibling();
    cell._frameSprites = {LoadSprite("Kit/round26"), LoadSprite("Kit/round26")};
    Node& well = Group(face, "Well", At(Align::Top, {0, -86}, {164, 150}));
    // Three backgrounds lie on one another and only the normal one starts visible. They come
    // before the icon, so whichever is on stays behind it.
    cell._normalBgObj = Plate(well, "Normal", Fill(), Color::Hex(0xEDE7FF), 22).GetNode();
    cell._specialBgObj = Hidden(Plate(well, "Ruby", Fill(), Color::Hex(0xFFE1E6), 22)).GetNode();
    cell._cashBgObj = Hidden(Plate(well, "Cash", Fill(), Color::Hex(0xFFF0C9), 22)).GetNode();
    cell._collectImg = Hidden(Picture(well, "Icon", "", At({0, 0}, {128, 128})));
    cell._collectImg->SetPreserveAspect(true);
    cell._craftReadySpine = Hidden(Group(well, "Ready", Fill())).Add<SkeletonGraphic>("Collection/CraftReady");
    cell._specialCraftReadyIcon =
        Hidden(Picture(well, "SpecialReady", "Kit/sparkle", At(Align::TopLeft, {24, -24}, {40, 40}), kSun)).GetNode();
    // Added after the icon, so that the dimming falls on it; the recipe's sign comes later still
    // and keeps its full colour.
    cell._lockObj = Hidden(Group(well, "Lock", Fill()));
    Plate(cell._lockObj, "Dim", Fill(), kInk.WithAlpha(0.35f), 22);
    Picture(cell._lockObj, "Padlock", "Icons/padlock", At({0, 0}, {64, 64}));
    cell._recipeImg = Hidden(Picture(well, "Recipe", "", At(Align::BottomRight, {-24, 24}, {48, 48})));
    cell._recipeSprites = {LoadSprite("Icons/recipe_theme"), LoadSprite("Icons/recipe_skin")};
    cell._gradeImg = Hidden(Picture(face, "Grade", "", At(Align::TopLeft, {30, -26}, {52, 52})));
    cell._gradeSpriteList = GradeSprites();
    cell._likeOnBtnObject =
        Hidden(Picture(face, "Like", "Icons/heart", At(Align::TopRight, {-30, -28}, {40, 40}))).GetNode();
    cell._newSpine = Hidden(Group(face, "New", At(Align::TopRight, {-22, -20}))).Add<SkeletonGraphic>("Tower/NewBadge");
    cell._recipeNumTxt = Value(face, "Number", BottomBand(52, 40, 8, 8), kBody.Sized(26).Colored(kNumberColor));
    // The group and the plates and texts in it all start hidden, so showing a mark takes two
    // steps: the group, and the pieces wanted. The caption of the default plate is its child and
    // needs no switch of its own.
    cell._applyObj = Hidden(Group(face, "Mark", BottomBand(8, 40, 10, 10)));
    cell._applyImg = Hidden(Plate(cell._applyObj, "Song", Fill(), Color::Hex(0xD8F7EE), 20));
    cell._defaultApplyImg = Hidden(Plate(cell._applyObj, "Default", Fill(), Color::Hex(0xD8F7EE), 20));
    cell._applySprites = {LoadSprite("Kit/round20"), LoadSprite("Kit/round20"), LoadSprite("Kit/round20")};
    cell._applyTxt = Hidden(Value(cell._applyObj, "SongText", Fill(6, 0, 6, 0), kCaption.Colored(kGreenText)));
    cell._applyDefaultTxt = Hidden(Value(cell._applyObj, "DefaultText", Fill(6, 0, 6, 0), kCaption.Colored(kSoftInk)));
    Label(cell._defaultApplyImg, "Text", "SETTING_DEFAULT_CRAFT", Fill(6, 0, 6, 0), kCaption.Colored(kGreenText));
    cell._rooftopObj = Hidden(Group(face, "Rooftop", At(Align::Top, {0, -6})));
    cell._ribbonObj = Hidden(Group(face, "Ribbon", At(Align::Top, {0, -6})));
    cell._buySpine =
        Hidden(Group(face, "Badge", At(Align::TopLeft, {34, -30}))).Add<SkeletonGraphic>("Collection/Ribbon");
    // Only the card and the entry's picture are listed for greying; the badges and marks are not.
    gray.grayShaderImageList = {card, cell._collectImg};
    cell._grayColor = kSoftInk;
    cell._greenColor = kGreenText;
    cell._normalNoColor = kNumberColor;
    cell._specialNoColor = kRubyNumberColor;
    cell._cashNoColor = kCashNumberColor;
    return cell;
}

void AddGrid(Node& body, CollectionListPopup& popup) {
    // The top inset is 72 + 72 + 28 = 172. The tools end at 72 + 14 + 72 = 158, so the grid starts
    // 14 below them.
    auto& scroll = ScrollView(body, "Grid", Fill(0, kTabHeight + kToolsHeight + 28, 0, 0));
    auto& list = scroll.GetNode().Add<CollectionListScrollController>();
    list._baseItemHeight = kCellHeight;
    list._baseItemWidth = 3 * kCellWidth;
    list._spacingHeight = 0;
    list._padding.top = 6;
    list._themaAtlas = Atlas::Load("Collection");
    // Has to be set before AddTabs runs, which is given the controller through this field.
    popup._collectionController = list;

    // A bare template for the list's places. The heavy part, a row of three full cells, is a
    // separate template below, so that a few of them can be shared among many places.
    Node& cell = Group(*scroll.content, "Row", TopBand(0, kCellHeight));
    cell.Add<CollectionListScrollItem>();
    list._cellBase = Hidden(cell);

    // The pooled rows live here while no cell holds them.
    list._uiParent = Hidden(Group(body, "Rows"));
    // Anchored at its centre with a fixed size of 612 by 262, so the row keeps its shape whichever
    // parent it is moved to.
    Node& row = Group(list._uiParent, "ItemRow",
                      {{0.5f, 0.5f}, {0.5f, 0.5f}, Vec2{0.5f}, {0, 0}, {3 * kCellWidth, kCellHeight}});
    auto& items = row.Add<CollectionListItemUI>();
    // Added from left to right, so an entry's index in the list is also its column.
    for (int i = 0; i < 3; ++i) items._collectionItemUI.push_back(AddCell(row, i));
    list._collectionItemListUI = items;

    Node& tools = Group(body, "Tools", TopBand(kTabHeight + 14, kToolsHeight, 16, 16));
    list._browseControls.push_back(tools);
    // The right inset of 300 keeps the count clear of the sort button, which takes the last 260.
    list._collectionCountTxt = Value(tools, "Count", Fill(8, 0, 300, 0), kBody.Left());
    const auto sort = Button(tools, "Sort", "", Tone::Quiet, At(Align::Right, {-130, 0}, {260, 72}),
                             Bind(list, &CollectionListScrollController::OnClickSort));
    ForTutorial(sort.node);
    list._sortText = sort.label;
    list._sortArrowIcon = Picture(sort.face, "Arrow", "Kit/down", At(Align::Right, {-34, 0}, {32, 32}), kInk).GetNode();
}

void AddTabs(Node& body, CollectionListPopup& popup, CollectionListScrollController& list) {
    // The order is tied to CollectionType: entry i opens the type with value i + 1, so moving a
    // tab here without the enum would open the wrong list.
    const std::pair<const char*, const char*> tabs[] = {
        {"ThemeTab", "CRAFT_TAB_THEME"}, {"SkinTab", "CRAFT_TAB_SKIN"}, {"ObjectTab", "CRAFT_TAB_OBJECT"}};
    Node& track = Pill(body, "Tabs", TopBand(4, kTabHeight, 16, 16), kSand).GetNode();
    list._browseControls.push_back(track);
    constexpr float kRim = 5;
    for (int i = 0; i < 3; ++i) {
        // The anchors divide the track, so the tabs widen with it: tab 1 runs from 1/3 to 2/3. The
        // width of 0 adds nothing to that span.
        const Place third{{float(i) / 3, 0.5f}, {float(i + 1) / 3, 0.5f}, Vec2{0.5f}, {0, 0}, {0, kTabHeight}};
        const auto type = CollectionType(i + 1);
        const auto off = Pressable(track, tabs[i].first, third, Bind(popup, &CollectionListPopup::OnClickTab, type));
        ForTutorial(off.node);
        Label(off.face, "Label", tabs[i].second, Fill(12, 0, 12, 0), kBody.Colored(kSoftInk));
        // The chosen look is a second group over the first, with the same place and caption but no
        // handler.
        Node& on = Group(track, std::string(tabs[i].first) + "On", third);
        // A radius of 72 / 2 - 5 = 31 is half the plate's height of 62, which makes its ends fully
        // round.
        Plate(on, "Plate", Fill(kRim), kViolet, kTabHeight / 2 - kRim);
        Label(on, "Label", tabs[i].second, Fill(12, 0, 12, 0), kLight);
        popup._tabOffGroups.push_back(off.node);
        popup._tabOnGroups.push_back(on);
        auto& notice =
            Hidden(Group(track, std::string(tabs[i].first) + "Notice", third)).Add<SkeletonGraphic>("Tower/NewBadge");
        // On the tab's corner. The last tab's word reaches almost to its ends in some languages: its star stands
        // smaller, above the word and left of the close button; the title's ribbon leaves the others no such room.
        if (i == 2) {
            Place{{1, 1}, {1, 1}, Vec2{0.5f}, {-54, 16}, {0, 0}}.ApplyTo(notice.GetNode());
            notice.GetNode().SetScale(0.7f);
        } else {
            Place{{1, 1}, {1, 1}, Vec2{0.5f}, {-22, -10}, {0, 0}}.ApplyTo(notice.GetNode());
        }
        // The stars go to the controller by type, not by position in a list, as it has a separate
        // field for each.
        if (type == CollectionType::Thema) list._themaNoticeSpine = notice;
        if (type == CollectionType::NoteSkin) list._noteSkineNoteiceSpine = notice;
        if (type == CollectionType::SpecialObject) list._specialObjectNoticeSpine = notice;
    }
    // The tab arrays end in a spare entry, which the tab look leaves alone.
    popup._tabOffGroups.push_back(Hidden(Group(track, "Spare")));
    // The same node ends both arrays, so they stay equally long, four entries each, and an index
    // means the same tab in both.
    popup._tabOnGroups.push_back(popup._tabOffGroups.back());
}

void BuildCollectionBook(Node& root) {
    auto& popup = root.Add<CollectionListPopup>();
    const auto frame =
        PopupFrame(root, At({0, -60}, kPopupSize), "CRAFT_BOOK_TITLE", Bind(popup, &CollectionListPopup::Close));
    popup._group = frame.group;
    popup._bg = frame.backdrop;
    ForTutorial(frame.close->GetNode());
    AddGrid(frame.body, popup);
    AddTabs(frame.body, popup, *popup._collectionController);
    // Built last, so that it is drawn over the grid and the tabs in the same body.
    popup._detailUI = AddCraftingPanel(frame.body, popup);
}

const TemplateRegistration kCollectionBook{CollectionListPopup::kAddress, BuildCollectionBook};

} // namespace
} // namespace KVRT
