#include "core/view/fit_room.h"
#include "engine/canvas/image.h"
#include "engine/render/screen.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "layouts/core/scene_change_layout.h"
#include "layouts/kit/kit.h"
#include "layouts/lobby/side_buttons_layout.h"
#include "layouts/rewards/lobby_reward_buttons_layout.h"
#include "layouts/rewards/marble_board_layout.h"
#include "layouts/rewards/shop_page_layout.h"
#include "layouts/tower/panel_layout.h"
#include "layouts/tower/tower_parts.h"
#include "lobby/scene/lobby_scene.h"
#include "lobby/scene/lobby_scroll_controller.h"
#include "rewards/missions/marble_mission_controller.h"
#include "rewards/shop/shop_scroll_controller.h"
#include "tower/panel/tower_ui.h"
#include "tower/view/tower_item_controller.h"
#include "ui/effects/appear_disappear_move_object.h"
#include "ui/widgets/common_scroll_rect.h"

namespace KVRT {
namespace {

using namespace kit;

// `column` counts screen widths from the middle page.
// A side column is out of sight until the lobby's start brings it in, with the top bar and the panel at the end of
// the tower's rise; it goes again while a floor or an object is previewed.
AppearDisappearMoveObject& SideSlide(Node& column, float outwards) {
    constexpr float kOutOfSight = kSideRoom + 90;
    auto& slide = column.Add<AppearDisappearMoveObject>();
    slide._disAppearPosition = {outwards * kOutOfSight, 0};
    slide._tweenType = Ease::OutCubic;
    slide._defaultMoveTime = 0.25f;
    slide._startDisAppear = true;
    return slide;
}

LobbyScrollItemInfo AddPage(Node& strip, std::string name, LobbyScrollType type, float column) {
    const float left = (column + 1) / 3;
    Node& page = Group(strip, std::move(name), {{left, 0}, {left + 1.f / 3, 1}});
    auto& scroll = ScrollView(page, "Scroll", Fill());
    scroll.movement = ScrollRect::Movement::Clamped;
    // A drag that starts on the page's header, its tabs or its side buttons turns the pages too: the page takes the
    // touches that nothing in front of it takes, and hands their drags to its scroll view.
    page.Add<Image>(Color::Clear());
    page.Add<ScrollRectRelay>().target = scroll;
    return {type, page, scroll};
}

} // namespace

void ShowLobbyTowerArt() {
    ShowTowerArtAt(FitRoom::ScaleIn(Screen::CanvasSize(), kTowerWidth, kSideRoom, kTowerRestTop, kTopBadgeRoom));
}

namespace {

TowerItemController& AddTower(const LobbyScrollItemInfo& page, LobbyScene& lobby, Node& root) {
    auto& tower = page.UIGroup->Add<TowerItemController>();
    BuildTowerView(tower, page.ScrollRect->GetNode(), root);
    // On a narrow screen the tower stands between the side columns, and on a short one below the gold bonus, drawn
    // smaller, and its preview layer with it.
    auto& fit = page.UIGroup->Add<FitRoom>();
    fit._targets = {page.ScrollRect->GetNode(), root.FindDescendant("TowerFit")};
    fit._contentWidth = kTowerWidth;
    fit._sideRoom = kSideRoom;
    fit._contentHeight = kTowerRestTop;
    fit._topRoom = kTopBadgeRoom;
    ShowLobbyTowerArt();
    Node& sides = Group(page.UIGroup, "SideButtons", Fill(0, kSidesTop, 0, kPanelHeight));
    AddRewardButtons(sides, lobby);
    AddMissionButtons(sides, lobby);
    AddSideButtons(sides, lobby);
    if (const Ref<Node> left = sides.Find("BoostButtons")) tower._sideUIappear = SideSlide(*left, -1);
    if (const Ref<Node> right = sides.Find("RewardButtons")) tower._rightSideUIappear = SideSlide(*right, 1);
    // While a floor or an object is previewed, its site may rise where the gold bonus hangs: the bonus goes up under
    // the top bar. It waits there at the start, as the columns do, so that nothing stands over the title's logo
    // while the tower rises.
    if (const Ref<Node> band = sides.Find("GoldBonusBand")) {
        auto& slide = band->Add<AppearDisappearMoveObject>();
        slide._disAppearPosition = {0, kTopBadgeRoom + kGoldBonusSize.y};
        slide._startDisAppear = true;
        tower._topUIappear = slide;
    }
    TowerUI& panel = AddTowerPanel(*page.UIGroup, lobby);
    AddPanelParts(panel, lobby);
    tower._towerUI = panel;
    tower._bottomSideUIappear = panel._progressUI;
    return tower;
}

void AddPager(Node& canvas, LobbyScene& lobby, Node& root) {
    // It has no graphic to be touched through: it follows the drags of the pages' own scroll views.
    Node& node = Group(canvas, "Pager");
    Node& strip = Group(node, "Pages", {{-1, 0}, {2, 1}});
    auto& pager = node.Add<LobbyScrollController>();
    pager._scrollRect = node.Add<ScrollRect>();
    pager._scrollRect->content = strip;
    pager._scrollRect->vertical = false;
    pager._scrollItemList = {AddPage(strip, "MainPage", LobbyScrollType::Main, 0),
                             AddPage(strip, "ShopPage", LobbyScrollType::Shop, -1),
                             AddPage(strip, "MarblePage", LobbyScrollType::Marble, 1)};
    lobby._towerItemController = pager._towerItemController = AddTower(pager._scrollItemList.front(), lobby, root);
    const ShopPageParts shop = AddShopPage(pager._scrollItemList[1]);
    pager._shopScrollController = shop.list;
    pager._NpcSpine = shop.keeper;
    pager._buildMarbleBoard = AddMarbleBoard;
    lobby._scrollController = pager;
}

void BuildLobby(Node& root) {
    auto& lobby = root.Add<LobbyScene>();
    lobby._lobbyRoot = Layer(root, "Canvas", draw_order::kPages);
    AddPager(*lobby._lobbyRoot, lobby, root);
    AddShutterFlash(*lobby._lobbyRoot, lobby);
    lobby._inputBlocker = Blocker(Layer(root, "BlockerLayer", draw_order::kInputBlocker), "InputBlocker").GetNode();
    lobby._playServiceCatcher =
        Hidden(Blocker(Layer(root, "CatcherLayer", draw_order::kPlayServiceCatcher), "PlayServiceCatcher")).GetNode();
    lobby._popupParent = Layer(root, "Popups", draw_order::kPopups);
    AddSceneChange(root);
}

const SceneLayout kLobby{"Lobby", BuildLobby};

} // namespace
} // namespace KVRT
