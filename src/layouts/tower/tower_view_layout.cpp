#include "core/assets/addressable_loader.h"
#include "engine/assets/atlas.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "layouts/kit/kit.h"
#include "layouts/tower/tower_parts.h"
#include "tower/view/floor_complete_popup.h"
#include "tower/view/object_copy.h"
#include "tower/view/tower_interior_item.h"
#include "tower/view/tower_item_controller.h"
#include "tower/view/tower_mode_setting.h"
#include "tower/view/tower_support_ui.h"
#include "ui/widgets/common_button.h"
#include "ui/widgets/common_scroll_rect.h"
#include "ui/widgets/common_text.h"

namespace KVRT {
namespace {

using namespace kit;

// The floors stand this far above the bottom of the scroll content, so that the ground shows below the first.
constexpr float kGround = 490;

std::shared_ptr<Template> Prefab(std::string_view path) {
    return Template::Find(AddressableLoader::GetAssetPath(path, AssetFolder::Prefabs));
}

std::shared_ptr<Sprite> Sprite(std::string_view name) {
    return LoadSprite(name);
}

void BuildBubble(Node& root) {
    auto& bubble = root.Add<TowerSupportItem>();
    root.SetSize({216, 170});
    root.SetPivot({0.5f, 0});
    Image& box = Picture(root, "Bubble", "Tower/bubble", At(Align::Bottom, {0, 30}, {80, 114}));
    box.GetNode().SetPivot({0.5f, 0});
    Image& tail = Picture(root, "Tail", "Tower/bubble_tail", At(Align::Bottom, {0, 18.97f}, {36, 24}));
    // Pressing the bubble is pressing its slot. The collapsed bubble is narrow, and the lobby may draw it smaller.
    box.SetRaycastTarget(true);
    box.SetTouchMargin(Edges::All(18));
    auto& press = box.GetNode().Add<UI::CommonButton>();
    press.onClick.Add(Bind(bubble, &TowerSupportItem::OnTap));
    ForTutorial(box.GetNode());
    bubble._msgBoxImg = box;
    bubble._fadeImgs = {box, tail};
    bubble._supportTxt = Value(box, "Line", Fill(18, 12, 18, 12), kBody.Sized(30).Unfitted());
    bubble._defaultSize = {250, 114};
    // The visitor's gift fills the bubble until it is taken and the line is spoken.
    Node& icon = Group(root, "Gift", At(Align::Bottom, {0, 30 + 114 / 2.f}, {64, 64}));
    bubble._iconTr = icon;
    bubble._boxIconImg = Picture(icon, "Box", "Icons/bonus_box", Fill());
    bubble._bonuxBoxSprite = Sprite("Icons/bonus_box");
    bubble._materialBoxSprite = Sprite("Icons/material_box");
}

void BuildCloud(Node& root, std::string_view sprite) {
    Image& cloud = Picture(root, "Cloud", sprite, At({0, 0}));
    cloud.SetColor(Color::White().WithAlpha(0.92f));
    root.SetSize(cloud.GetNode().SizeDelta());
}

// Clouds drift across the sky behind the floors, and behind the side buttons, from one edge of the page to the other.
void AddCloudStream(TowerItemController& tower, Node& scroll) {
    Node& sky = Group(*scroll.Parent(), "Clouds");
    sky.SetSiblingIndex(scroll.SiblingIndex());
    tower._cloudRect = sky;
    for (const char* look : {"Tower/CloudPuff", "Tower/CloudLong", "Tower/CloudSmall"}) {
        tower._cloudPrefabs.push_back(Prefab(look));
    }
    struct Path {
        Vec2 from, to;
    };
    // From the page's middle, beyond its widest screen. The stream never takes the last path.
    constexpr float kEdge = 640;
    constexpr Path kPaths[]{{{-kEdge, 470}, {kEdge, 430}},
                            {{kEdge, 330}, {-kEdge, 370}},
                            {{-kEdge, 540}, {kEdge, 560}},
                            {{kEdge, 250}, {-kEdge, 220}},
                            {{-kEdge, 400}, {kEdge, 400}}};
    for (const auto& [from, to] : kPaths) {
        tower._lobbyStartTrs.push_back(Group(sky, "CloudFrom", At(from)));
        tower._lobbyCloudEndTrs.push_back(Group(sky, "CloudTo", At(to)));
    }
    tower._maxCount = 4;
}

void BuildMark(Node& root, const char* skeleton) {
    root.SetSize({64, 64});
    root.Add<SkeletonGraphic>(skeleton);
}

void BuildCelebration(Node& root) {
    Fill().ApplyTo(root);
    auto& popup = root.Add<FloorCompletePopup>();
    popup._bgImage = Blocker(root, "Bg", kInk.WithAlpha(0));
    popup._bgAlphaMaxValue = 0.7f;
    popup.objMainUIGroup = Group(root, "Main");
    Node& spine = Group(popup.objMainUIGroup, "Celebration", At({0, 60}));
    popup._completeSpine = spine.Add<SkeletonGraphic>("Tower/Celebration");
    spine.SetActive(false);
}

const PrefabLayout kBubble{"Tower/SupportBubble", BuildBubble};
const PrefabLayout kCloudPuff{"Tower/CloudPuff", [](Node& root) { BuildCloud(root, "Tower/cloud_puff"); }};
const PrefabLayout kCloudLong{"Tower/CloudLong", [](Node& root) { BuildCloud(root, "Tower/cloud_long"); }};
const PrefabLayout kCloudSmall{"Tower/CloudSmall", [](Node& root) { BuildCloud(root, "Tower/cloud_small"); }};
const PrefabLayout kRecipeMark{"Tower/RecipeMark", [](Node& root) { BuildMark(root, "Tower/RecipeMark"); }};
const PrefabLayout kBonusMark{"Tower/BonusMark", [](Node& root) { BuildMark(root, "Tower/BonusMark"); }};
const TemplateRegistration kCelebration{FloorCompletePopup::kAddress, BuildCelebration};

void AddObjectCopy(Node& lobbyRoot) {
    Node& layer = Layer(lobbyRoot, "ObjectCopy", draw_order::kTowerPreview);
    auto& copy = layer.Add<ObjectCopy>();
    copy._uiBg = Blocker(layer, "Dim", kInk.WithAlpha(0.55f)).GetNode();
    copy._blocker = Blocker(layer, "Blocker").GetNode();
    // What stands for the tower here is drawn as large as the tower is: the lobby may draw it smaller.
    Node& fit = Group(layer, "TowerFit");
    copy._uiObject = Group(fit, "Copies");
    copy._parent = copy._uiObject;
    copy._towerContent = Group(fit, "TowerContent");
    copy._floorParent = Group(copy._towerContent, "Floor", At(Align::Bottom, {0, kGround}));
    copy._swapSpineParent = Group(fit, "SwapHome");
    Node& mark = Group(copy._swapSpineParent, "SwapMark");
    copy._swapSpine = mark.Add<SkeletonGraphic>("Tower/SwapMark");
    mark.SetActive(false);
}

} // namespace

void TowerSlotBadges(Node& slot, TowerInteriorItem& item, bool nearRightWall) {
    // Its words are drawn larger than elsewhere, because the lobby may draw the tower smaller on a narrow screen.
    const float side = nearRightWall ? -1 : 1;
    Node& badges = Group(slot, "Badges", At(Align::Top, {0, 60}, {220, 110}));
    // Over every object of the floor: the objects in front would cover the words of one behind them.
    badges.Add<InFront>(2);
    item._stateImg = Picture(badges, "State", "Tower/wait_badge", At({-78 * side, 16}, {60, 60}));
    item._stateImg->SetEnabled(false);
    // The words begin clear of the sign at the height of its pulse, however long the language makes them: they
    // shrink rather than run into its ring.
    item._remaindTime = Value(badges, "Time", At({60 * side, 16}, {196, 84}), kLight.Sized(31).Outlined());
    // Beside their sign, where they take two lines or leave room in their box: apart from it they would read as a
    // neighbour's.
    item._remaindTime->SetAlignment(nearRightWall ? Align::Right : Align::Left);
    item._remaindTime->SetEnabled(false);
    // "Tap to place!" and its sign are the slot's too, while they show.
    item._stateImg->SetRaycastTarget(true);
    item._remaindTime->SetRaycastTarget(true);
    Node& timer = Group(badges, "Timer", At({0, -30}, {200, 36}));
    item._timerObj = timer;
    Picture(timer, "Clock", "Tower/clock_face", At(Align::Left, {18, 0}, {36, 36}));
    Node& hand = Picture(timer, "Hand", "Tower/clock_hand", At(Align::Left, {18, 0}, {6, 14})).GetNode();
    hand.SetPivot({0.5f, 0});
    item._clockRt = hand;
    item._gauageImg = Gauge(timer, "Gauge", At(Align::Left, {120, 0}, {150, 16}), kSun);
    timer.SetActive(false);
}

void BuildTowerView(TowerItemController& tower, Node& scroll, Node& lobbyRoot) {
    tower._scrollRect = scroll.Get<UI::CommonScrollRect>();
    tower._mainRt = scroll;
    Node& content = *tower._scrollRect->content;
    Place place = BottomBand(0, 1280 + kGround);
    place.pivot = {0.5f, 0};
    place.ApplyTo(content);
    tower._contentsRect = content;
    // An open sheet covers the bottom 600 px: the floor being chosen for stands above it.
    tower._sheetLift = 400;
    Node& floors = Group(content, "Floors", At(Align::Bottom, {0, kGround}));
    floors.SetPivot({0.5f, 0});
    tower._floorParent = floors;
    Node& site = Group(floors, "FloorSite");
    tower._floorSiteTr = site;
    tower._floorSiteSpine = site.Add<SkeletonGraphic>("Tower/FloorSite");
    site.SetActive(false);
    tower._recipeParent = Group(floors, "RecipeMarks");
    tower._rewardParent = Group(floors, "BonusMarks");
    Node& visitors = Group(floors, "Visitors");
    tower._towerSupportUI = visitors.Add<TowerSupportUI>();
    tower._towerSupportUI->_parent = visitors;
    tower._towerSupportPrefab = Prefab("Tower/SupportBubble");
    tower._recipeUIPrefab = Prefab("Tower/RecipeMark");
    tower._rewardUIPrefab = Prefab("Tower/BonusMark");
    tower._waitSprite = Sprite("Tower/wait_badge");
    tower._completeSprite = Sprite("Tower/done_badge");
    Node& getRecipe = Group(Layer(lobbyRoot, "RecipeGetLayer", draw_order::kRecipeGet), "RecipeGet", At({0, 120}));
    tower._recipeGetObj = getRecipe;
    tower._recipeGetSpine = getRecipe.Add<SkeletonGraphic>();
    getRecipe.SetActive(false);
    lobbyRoot.Add<TowerModeSetting>();
    AddObjectCopy(lobbyRoot);
    AddCloudStream(tower, scroll);
}

} // namespace KVRT
