#include "layouts/rewards/marble_board_layout.h"

#include "engine/assets/atlas.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "layouts/lobby/lock_layout.h"
#include "layouts/rewards/mission_parts.h"
#include "lobby/buttons/lock_ui.h"
#include "lobby/scene/lobby_scene.h"
#include "lobby/scene/lobby_scroll_controller.h"
#include "rewards/missions/lobby_mission_button.h"
#include "rewards/missions/marble_mission_charactor.h"
#include "rewards/missions/marble_mission_controller.h"
#include "ui/util/reward_icons.h"

namespace KVRT {
namespace {

using namespace kit;
using namespace missions_layout;

constexpr float kStep = 96;
constexpr Vec2 kCell{90, 90};
constexpr float kBoardY = 50;
// The missions open with the tutorial that leads to them.
constexpr int kMissionsPhase = 10;

// The cells go round the edge of a seven by seven square: along the bottom to the right, up the right side, back along
// the top and down the left side to the start.
Vec2 CellPosition(int index) {
    Vec2 grid;
    if (index <= 6) {
        grid = {float(index), 0};
    } else if (index <= 11) {
        grid = {6, float(index - 6)};
    } else if (index <= 18) {
        grid = {float(18 - index), 6};
    } else {
        grid = {0, float(24 - index)};
    }
    return {(grid.x - 3) * kStep, (grid.y - 3) * kStep + kBoardY};
}

Ref<MarbleMissionItem> AddCell(Node& board, int index) {
    Node& node = Group(board, fmt::format("Cell{}", index), At(CellPosition(index), kCell));
    auto& cell = node.Add<MarbleMissionItem>();
    cell._marbleIndex = index;
    cell._spine = node.Add<SkeletonGraphic>("Missions/Cell", "Idle");
    if (index == 0) cell._spine->SetSkin("Start");
    cell._shadowObj = Hidden(Picture(node, "Shadow", "Marble/shadow", At({0, -18}, {60, 18}))).GetNode();
    cell._rewardIconGroup = Hidden(Group(node, "Reward"));
    cell._rewardIcon = Picture(cell._rewardIconGroup, "Icon", "", At({0, 6}, {52, 52}));
    cell._rewardIcon->SetPreserveAspect(true);
    cell._diceIconGroup = Hidden(Group(node, "Dice"));
    Picture(cell._diceIconGroup, "Icon", "Icons/die", At({0, 6}, {54, 54}));
    // By kind less one.
    for (int kind = int(RewardType::Gold); kind <= int(RewardType::GuitarMusic); ++kind) {
        cell._rewardSprites.push_back(RewardIcon(RewardType(kind)));
    }
    return cell;
}

void AddSongPanel(Node& page, MarbleMissionController& board) {
    Image& panel = Panel(page, "SongPanel", BottomBand(24, 300, 24, 24));
    Picture(panel, "Note", "Kit/note", At(Align::TopLeft, {62, -56}, {64, 64}), kViolet);
    board._titleTxt = Value(panel, "Title", TopBand(22, 44, 110, 150), kHeading.Sized(30).Left());
    board._scoreTxt = Value(panel, "Score", TopBand(70, 38, 110, 150), kBody.Left());
    board._curScoreColor = Color::Hex(0x4A36C9);
    board._goalScoreColor = kSoftInk;
    Label(panel, "Goal", "MARBLE_GOAL_HINT", TopBand(112, 36, 40, 40), kCaption);
    const auto reroll = RoundButton(panel, "NewSong", "Kit/retry", Tone::Sky, At(Align::TopRight, {-70, -62}, {88, 88}),
                                    Bind(board, &MarbleMissionController::RefreshMarbleMusic));
    ForTutorial(reroll.node);
    ForVideo(Picture(reroll.node, "Video", "Kit/video", At(Align::BottomRight, {-6, 10}, {34, 34}), kSky));

    const Place buttonPlace = At(Align::Bottom, {0, 70}, {380, 104});
    const auto onPlay = Bind(board, &MarbleMissionController::OnClickPlayMusic);
    const auto play = PriceButton(panel, "PlaySong", "BUTTON_PLAY", "Icons/gold", Tone::Coral, buttonPlace, onPlay);
    ForTutorial(play.node);
    board._playBtnGroup = play.node;
    board._costTxt = play.amount;
    board._playBtnTxt = play.label;
}

void AddDie(Node& page, MarbleMissionController& board) {
    // The die grows in and jumps, and its shade stays: a shade that went with it left the screen's edge uncovered.
    Node& layer = Group(page, "Die");
    board._diceBg = Blocker(layer, "Shade", kInk.WithAlpha(0.6f));
    Hidden(board._diceBg->GetNode());
    board._bgAlphaMaxValue = 0.6f;
    Node& die = Hidden(Group(layer, "Body", At({0, 0}, {200, 200})));
    board._diceGroup = die;
    board._diceSpine = die.Add<SkeletonGraphic>("Missions/Die", "Idle");
    board._diceSpine->SetRaycastTarget(false);
    board._diceStart = Group(page, "DieStart", At({0, -300}));
    board._diceEnd = Group(page, "DieEnd", At({0, kBoardY}));
    board._diceCountTxt = Value(page, "Hops", At({0, kBoardY - 120}, {200, 70}), kBanner.Sized(56));
}

} // namespace

void AddMissionButtons(Node& sideButtons, LobbyScene& lobby) {
    Node& column = Group(sideButtons, "MissionButtons", Fill(16, 30, 0, 0));
    auto& buttons = column.Add<LobbyMissionButton>();
    const auto mission =
        TileButton(column, "Missions", "LOBBY_MISSION_BUTTON", "", Tone::Sun, At(Align::TopLeft, {66, -62}, {132, 124}),
                   Bind(buttons, &LobbyMissionButton::OnClickMission));
    // The lobby's buttons stay for as long as it does, and their atlases are the popup's and the board's.
    mission.icon->SetSprite(CopySprite("Missions/mission_button"));
    ForTutorial(mission.node);
    // Locked until the tutorial has come this far, or the day's opening mission is done.
    LockedNoticeDisplay& notice = AddLockedNotice(sideButtons, At(Align::TopLeft, {362, -90}, {440, 96}));
    buttons._lock = LockTile<MissionButtonLockUI>(mission, kMissionsPhase, notice);
    buttons._noticeObj = Hidden(Badge(mission.node, "Badge", At(Align::TopRight, {-8, -8})).node);
    Node& fresh = Hidden(Group(mission.node, "New", At(Align::Top, {0, 4}, {120, 60})));
    buttons._newSpine = fresh.Add<SkeletonGraphic>("Missions/New");
    // Its glow turns over a good part of the lobby's corner.
    buttons._newSpine->SetStillWhenIdle(true);
    buttons._newSpine->SetRaycastTarget(false);
    const auto marble =
        TileButton(column, "MarbleBoard", "LOBBY_MARBLE_BUTTON", "", Tone::Violet,
                   At(Align::TopLeft, {66, -200}, {132, 124}), Bind(buttons, &LobbyMissionButton::OnClickMarble));
    marble.icon->SetSprite(CopySprite("Marble/piece_body"));
    marble.button.onStateChanged.Add(Bind(buttons, &LobbyMissionButton::OnMarbleState));
    ForTutorial(marble.node);
    buttons._marbleButton = Hidden(marble.node);
    lobby._marbleButton = marble.node;
    lobby._missionButton = buttons;
}

MarbleMissionController& AddMarbleBoard(const LobbyScrollItemInfo& page) {
    Node& root = Group(page.ScrollRect->viewport, "Marble");
    // With all it shows, so that the board goes whole.
    auto& board = root.Add<MarbleMissionController>();
    Picture(root, "Backdrop", "Marble/marble_backdrop", Fill());
    Label(root, "Title", "MARBLE_TITLE", At(Align::Top, {0, -214}, {480, 60}), kBanner.Sized(44));
    const auto back = RoundButton(root, "BackToTower", "Kit/back", Tone::Violet, At(Align::TopLeft, {70, -214}),
                                  Bind(board, &MarbleMissionController::OnClickBack));
    ForTutorial(back.node);

    Node& cells = Group(root, "Board");
    Picture(cells, "Plate", "Marble/board_plate", At({0, kBoardY}, {7 * kStep + 40, 7 * kStep + 40}));
    // Within the ring of cells, where the piece never goes.
    Picture(cells, "Centre", "Marble/board_centre", At({0, kBoardY}, {5 * kStep - 24, 5 * kStep - 24}));
    for (int index = 0; index < MarbleMissionController::kCells; ++index) {
        board._marbleitemList.push_back(AddCell(cells, index));
    }
    board._upperIndexs = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 19, 20, 21, 22, 23};

    Node& performer = Hidden(Group(root, "Performer", At({0, kBoardY}, {260, 260})));
    board._mainCharacter = performer.Add<SkeletonGraphic>("Missions/Performer");
    board._mainCharacter->SetRaycastTarget(false);

    Node& piece = Group(cells, "Piece", At(CellPosition(0), kCell));
    auto& charactor = piece.Add<MarbleMissionCharactor>();
    charactor._charRect = piece;
    // The eye puts the piece on the cell that holds most of it: it stands so small that neither its head nor the
    // guitar it holds out reaches a neighbour, a little back from the guitar's side, and above the start's word.
    Node& figure = Group(piece, "Figure", At({-6, -2}, kCell));
    figure.SetScale(0.62f);
    charactor._spine = figure.Add<SkeletonGraphic>("Missions/PieceGuitar", "Idle");
    charactor._spine->SetRaycastTarget(false);
    charactor._guitarData = SkeletonData::Load("Missions/PieceGuitar");
    charactor._pianoData = SkeletonData::Load("Missions/PiecePiano");
    board._marbleCharactor = charactor;
    // On the start cell's lower edge, in front of the piece that stands there: below the cell there is only the
    // board's rim, and a word laid across it would cross the frame.
    Label(cells, "Start", "MARBLE_START", At(CellPosition(0) + Vec2{0, -kCell.y / 2 + 3}, {kStep + 12, 26}),
          kBanner.Sized(22));
    // What the piece found, held up over its head in front of the board while the board asks about it, and in front of
    // the question's dimming, which would darken it.
    Node& found = Hidden(Group(cells, "FoundPrize", At(CellPosition(0), {84, 84})));
    found.Add<Canvas>(draw_order::kAskedAbout);
    board._foundPrize = found;
    board._foundPrizeIcon = Picture(found, "Picture", "", Fill());
    board._foundPrizeIcon->SetPreserveAspect(true);
    board._foundPrizeIcon->SetRaycastTarget(false);
    // In the picture's place once granted, where nothing else is read.
    board._foundPrizeAmount = Value(found, "Amount", Fill(), kBanner.Sized(36));
    board._foundPrizeAmount->SetRaycastTarget(false);
    Hidden(board._foundPrizeAmount->GetNode());

    AddSongPanel(root, board);
    AddDie(root, board);
    return board;
}

} // namespace KVRT
