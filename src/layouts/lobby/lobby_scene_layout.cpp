#include "engine/skeleton/skeleton_graphic.h"
#include "layouts/core/scene_change_layout.h"
#include "layouts/kit/kit.h"
#include "lobby/scene/lobby_scene.h"
#include "lobby/scene/lobby_scroll_controller.h"
#include "tower/view/tower_item_controller.h"
#include "ui/effects/appear_disappear_move_object.h"

namespace KVRT {
namespace {

using namespace kit;

constexpr float kPanelHeight = 196;

// `column` counts screen widths from the middle page.
LobbyScrollItemInfo AddPage(Node& strip, std::string name, LobbyScrollType type, float column) {
    const float left = (column + 1) / 3;
    Node& page = Group(strip, std::move(name), {{left, 0}, {left + 1.f / 3, 1}});
    auto& scroll = ScrollView(page, "Scroll", Fill());
    scroll.movement = ScrollRect::Movement::Clamped;
    return {type, page, scroll};
}

AppearDisappearMoveObject& AddBottomPanel(Node& page, LobbyScene& lobby) {
    constexpr float kBelowScreen = 60, kButtonY = kBelowScreen + 94, kButtonHeight = 136;
    Node& panel = Panel(page, "BottomPanel",
                        At(Align::Bottom, {0, (kPanelHeight - kBelowScreen) / 2}, {684, kPanelHeight + kBelowScreen}))
                      .GetNode();
    TileButton(panel, "Options", "OPTION_TITLE", "Kit/gear", Tone::Violet,
               At(Align::Bottom, {-238, kButtonY}, {152, kButtonHeight}), Bind(lobby, &LobbyScene::OnOpenOptionPop));

    const auto songs = Button(panel, "Songs", "", Tone::Mint, At(Align::Bottom, {86, kButtonY}, {456, kButtonHeight}),
                              Bind(lobby, &LobbyScene::OnOpenMusicList));
    songs.label->SetLanguage("LOBBY_PLAY_SONG");
    Fill(132, 2, 24, 10).ApplyTo(songs.label->GetNode());
    Group(songs.face, "Record", At(Align::Left, {78, 5})).Add<SkeletonGraphic>("Lobby/Record", "Idle");

    auto& slide = panel.Add<AppearDisappearMoveObject>();
    slide._disAppearPosition = {0, -kPanelHeight - 20};
    slide._tweenType = Ease::OutBack;
    slide._defaultMoveTime = 0.35f;
    slide._startDisAppear = true;
    return slide;
}

TowerItemController& AddTower(const LobbyScrollItemInfo& page, LobbyScene& lobby) {
    auto& tower = page.UIGroup->Add<TowerItemController>();
    tower._mainRt = Group(page.ScrollRect->viewport, "Tower");
    // TODO(tower view): the floors take the place of this scenery.
    Group(tower._mainRt, "House", At(Align::Bottom, {0, kPanelHeight + 22}))
        .Add<SkeletonGraphic>("Lobby/House", "Idle");
    // TODO(side buttons): the boosts, offers and notices go here, down both sides.
    Group(page.UIGroup, "SideButtons", Fill(0, 120, 0, kPanelHeight));
    tower._bottomSideUIappear = AddBottomPanel(*page.UIGroup, lobby);
    return tower;
}

void AddPager(Node& canvas, LobbyScene& lobby) {
    // It has no graphic to be touched through: it follows the drags of the pages' own scroll views.
    Node& node = Group(canvas, "Pager");
    Node& strip = Group(node, "Pages", {{-1, 0}, {2, 1}});
    auto& pager = node.Add<LobbyScrollController>();
    pager._scrollRect = node.Add<ScrollRect>();
    pager._scrollRect->content = strip;
    pager._scrollRect->vertical = false;
    // TODO(shop), TODO(missions): fill the two side pages and give the pager their list, keeper and board.
    pager._scrollItemList = {AddPage(strip, "MainPage", LobbyScrollType::Main, 0),
                             AddPage(strip, "ShopPage", LobbyScrollType::Shop, -1),
                             AddPage(strip, "MarblePage", LobbyScrollType::Marble, 1)};
    lobby._towerItemController = pager._towerItemController = AddTower(pager._scrollItemList.front(), lobby);
    lobby._scrollController = pager;
}

void BuildLobby(Node& root) {
    auto& lobby = root.Add<LobbyScene>();
    lobby._lobbyRoot = Layer(root, "Canvas", draw_order::kPages);
    AddPager(*lobby._lobbyRoot, lobby);
    lobby._inputBlocker = Blocker(Layer(root, "BlockerLayer", draw_order::kInputBlocker), "InputBlocker").GetNode();
    lobby._popupParent = Layer(root, "Popups", draw_order::kPopups);
    AddSceneChange(root);
}

const SceneLayout kLobby{"Lobby", BuildLobby};

} // namespace
} // namespace KVRT
