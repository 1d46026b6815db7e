// The mission screens in the real lobby.
#include <boost/describe/enum_to_string.hpp>

#include "core/assets/addressable_loader.h"
#include "core/message/message_box.h"
#include "core/scene/fade_in_out.h"
#include "data/play_data/play_data_manager.h"
#include "data/queries/mission_queries.h"
#include "data/state/data_manager.h"
#include "engine/assets/atlas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/stage.h"
#include "engine/canvas/survey.h"
#include "engine/canvas/text.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "lobby/lobby_support.h"
#include "lobby/scene/lobby_scroll_controller.h"
#include "rewards/missions/daily_mission_scroll_controller.h"
#include "rewards/missions/marble_mission_charactor.h"
#include "rewards/missions/marble_mission_controller.h"
#include "rewards/missions/mission_song_play.h"
#include "rewards/missions/stamp_mission_controller.h"
#include "services/channel/stand_in/channel_stand_in.h"
#include "ui/goods/goods_get_base.h"
#include "ui/goods/goods_get_manager.h"
#include "ui/popup/loading_block_utility.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/util/reward_icons.h"
#include "ui/widgets/common_text.h"

namespace KVRT {
namespace {

using namespace test;
using NibSDK::ChannelStandIn;

GameData::MissionInfoData& Missions() {
    return DataManager::MissionInfo;
}

class MissionScreens : public testing::Test {
protected:
    void SetUp() override {
        StartInOpenLobby();
        Network::As().reachability = NetworkReachability::ViaLocalNetwork;
    }

    // The picture of each board in the table in turn, made as the stamps tab makes it, given to `check`.
    template <class Check>
    static void ForEachStampBoard(Check check) {
        for (const auto* board : StampMissionInfoUtility::StampMissionTableData()) {
            Missions().SetStampOrder(board->Order == board->RepeatingOrder ? 100 : board->Order);
            MissionManager::Instance().InitStampMission();
            const auto prefab = AddressableLoader::Load<Template>(MissionManager::Instance().GetThemaName(),
                                                                  AssetFolder::Prefabs, AssetGroup::LobbyScene);
            ASSERT_TRUE(prefab) << board->Order;
            auto& item = prefab->Instantiate<StampThemaItem>(LobbyScene::Current()->GetNode());
            check(*board, item);
            item.GetNode().DestroyNow();
        }
    }

    static void OpenTab(MissionOpenType tab) {
        LobbyScene::Current()->OnOpenMissionPop();
        LobbyScene::Current()->SelectMissionTab(tab);
        RunSeconds(0.5);
    }
    // Today's six missions, the first `rewarded` of them done and rewarded.
    static void SetDay(int rewarded) {
        Missions().SetDailyRewardRefreshTime(DateTime::Now().AddDays(1));
        Missions().DailyMissionInfo.Clear();
        for (const int index : {1, 3, 6, 7, 11, 12}) {
            const bool done = int(Missions().DailyMissionInfo.DailyMissionInfoList().size()) < rewarded;
            Missions().DailyMissionInfo.SetDailyMission(index, 1, done, done);
        }
    }
};

TEST_F(MissionScreens, TheDaysStampTakesAllMissionsButOneAndAVideoGivesTwoOnce) {
    SetDay(4);
    Missions().SetStampCount(0);
    OpenTab(MissionOpenType::Daily);
    auto tab = DailyMissionScrollController::Instance();
    EXPECT_EQ(tab->StampState(), MissionState::Progress);
    tab->OnAdGetDailyStamp();
    RunSeconds(2);
    EXPECT_EQ(Missions().StampMissionCount, 0) << "no stamp before it is earned";

    LobbyScene::Current()->AllClosePopUp();
    RunSeconds(0.5);
    SetDay(5);
    OpenTab(MissionOpenType::Daily);
    // The closed popup went; this is the one built anew.
    tab = DailyMissionScrollController::Instance();
    ASSERT_EQ(tab->StampState(), MissionState::CompleteWait);
    ChannelStandIn::Instance().SetNextVideo(ChannelStandIn::Video::Ready);
    tab->OnAdGetDailyStamp();
    tab->OnAdGetDailyStamp();
    tab->OnGetDailyStamp();
    RunSeconds(8);
    EXPECT_EQ(Missions().StampMissionCount, 2);
    EXPECT_EQ(tab->StampState(), MissionState::Complete);
}

TEST_F(MissionScreens, ADayWithoutMissionsCountsItsStampFromNothingToNothing) {
    Missions().SetDailyRewardRefreshTime(DateTime::Now().AddDays(1));
    Missions().DailyMissionInfo.Clear();
    OpenTab(MissionOpenType::Daily);
    EXPECT_EQ(DailyMissionScrollController::Instance()->_stampMissionProgressText->GetText(), "0/0");
}

TEST_F(MissionScreens, AStampBoardWithMoreStampsTakenThanSlotsStillEnds) {
    const auto* board = MissionManager::Instance().CurStampMissionData();
    ASSERT_TRUE(board);
    Missions().StampRewardInfo.Clear();
    for (std::size_t i = 0; i <= board->Rewards.size(); ++i) Missions().StampRewardInfo.SetStampRewardInfo(1);
    Missions().SetStampCount(int(board->Rewards.size()) + 3);
    OpenTab(MissionOpenType::Stamp);
    EXPECT_EQ(StampMissionController::Instance()->State(), MissionState::CompleteWait);
}

TEST_F(MissionScreens, EveryStampBoardsPictureHasASlotForEachOfItsRewards) {
    ForEachStampBoard([](const auto& board, StampThemaItem& picture) {
        EXPECT_EQ(picture._stampMissionItemList.size(), board.Rewards.size()) << board.Order;
    });
}

// The four boards shared the missions' atlas, so every mission tab held all of them on the device to show a few
// icons, and the stamps tab three boards it never drew: each is an atlas of its own now.
TEST_F(MissionScreens, AStampBoardsPictureHoldsNoOtherBoardNorTheIcons) {
    const auto area = [](const Sprite& sprite) { return sprite.texture->Width() * sprite.texture->Height(); };
    ForEachStampBoard([&](const auto& board, StampThemaItem& item) {
        const auto picture = item.GetNode().Find("Picture")->Get<Image>()->GetSprite();
        ASSERT_TRUE(picture) << board.Order;
        const int drawn = picture->region.width * picture->region.height;
        EXPECT_LT(area(*picture), 2 * drawn) << board.Order;
        for (const char* icon : {"Missions/tab_today", "Missions/slot", "Missions/stamp_card"}) {
            const auto sprite = LoadSprite(icon);
            EXPECT_NE(sprite->texture.get(), picture->texture.get()) << icon;
            EXPECT_LT(area(*sprite), 2 * drawn) << icon;
        }
    });
}

// The board's cells as the table lays them out, the piece at `cell` and the first tower's songs for its mission.
class MarbleBoard : public MissionScreens {
protected:
    void SetUp() override {
        MissionScreens::SetUp();
        for (const auto* cell : MarbleMissionInfoUtility::MarbleMissionTableData()) {
            Missions().MarbleMissionInfo.SetMarbleMission(cell->Index, cell->MarbleEventType, cell->RewardType,
                                                          cell->RewardValue, false);
        }
        Missions().SetMarbleMissionComplete(false);
        Missions().SetMarbleMusicMission(1, 100);
        // The page turns only to a built first tower; its board is made and shown here directly.
        LobbyScrollController::Instance()->_scrollItemList[2].UIGroup->SetActive(true);
        LobbyScrollController::Instance()->PrepareMarbleBoard();
    }
    static MarbleMissionController& Board() { return *MarbleMissionController::Instance(); }
    // The pager turned to the board, which is drawn only there.
    static void TurnToTheBoard() {
        DataManager::PlayerInfo.TutorialInfo.SetTutorialInfo(11, true);
        LobbyScrollController::Instance()->OnClickMoveContent(LobbyScrollType::Marble,
                                                              ShopLocationType::RecommendedShop, false, 0);
        RunSeconds(0.5);
    }
    static void Roll(int from, int dice) {
        Missions().SetCurMarbleIndex(from);
        Missions().SetDice(true);
        Board().InitMarbleBoard();
        Board().SetTestDiceSpot(dice);
        ASSERT_TRUE(
            RunUntil([] { return !Board()._diceGroup->IsActiveSelf() && !Board()._marbleCharactor->IsMoving(); }, 30));
        RunSeconds(0.5);
    }
};

// All that a roll does is written in the frame in which the die is thrown; the walk that follows only shows it.
TEST_F(MarbleBoard, ARollIsWrittenWholeAsTheDieIsThrown) {
    auto& player = DataManager::PlayerInfo;
    const auto open = [](int cell) { return !Missions().MarbleMissionInfo.GetMissionInfo(cell)->IsComplete; };
    const auto throwDie = [](int from, int dice) {
        Missions().SetCurMarbleIndex(from);
        Missions().SetDice(true);
        Board().InitMarbleBoard();
        Board().SetTestDiceSpot(dice);
    };
    {
        SCOPED_TRACE("past the start onto it");
        const int tickets = player.RealGoldenTicket, song = Missions().MarbleMissionMusicIndex;
        throwDie(18, 6);
        EXPECT_FALSE(Missions().IsGetDice);
        EXPECT_EQ(Missions().CurMarbleIndex, 0);
        EXPECT_EQ(player.RealGoldenTicket, tickets + 1);
        EXPECT_FALSE(open(0)) << "the start's own event applies on the fresh board";
        EXPECT_TRUE(open(18) && open(23)) << "a fresh board";
        EXPECT_NE(Missions().MarbleMissionMusicIndex, song);
        RunSeconds(10);
    }
    {
        SCOPED_TRACE("onto a die");
        const int song = Missions().MarbleMissionMusicIndex;
        throwDie(2, 1);
        EXPECT_FALSE(open(3));
        EXPECT_TRUE(Missions().IsGetDice) << "the die's roll is owed until it is thrown";
        EXPECT_EQ(Missions().MarbleMissionMusicIndex, song);
        RunSeconds(10);
    }
    {
        SCOPED_TRACE("onto a portal");
        throwDie(8, 1);
        EXPECT_FALSE(open(9));
        EXPECT_FALSE(Missions().IsGetDice);
        EXPECT_GE(Missions().CurMarbleIndex, 10);
        EXPECT_LE(Missions().CurMarbleIndex, 13);
        RunSeconds(10);
    }
    {
        SCOPED_TRACE("with no roll owed");
        Missions().SetDice(false);
        const int cell = Missions().CurMarbleIndex;
        Board().SetTestDiceSpot(3);
        EXPECT_EQ(Missions().CurMarbleIndex, cell);
        EXPECT_FALSE(Board()._diceGroup->IsActiveSelf());
    }
}

// Nobody touches the screen while the die rolls and the piece walks, which take longer than a touch keeps the full
// frame rate: the lobby keeps it all the same, or the walk would go in jumps.
TEST_F(MarbleBoard, TheLobbyKeepsItsFullRateWhileTheDieRollsAndThePieceWalks) {
    Missions().SetCurMarbleIndex(0);
    Missions().SetDice(true);
    Board().InitMarbleBoard();
    Board().SetTestDiceSpot(6);
    // The lobby sets the rate in its frame, the first after the throw.
    RunFrames(1);
    const auto walk = WatchTheRateWhile([] { return Board().IsRolling(); });
    EXPECT_GT(walk.frames, 60 * 3) << "the roll and walk outlast a touch's full rate";
    EXPECT_EQ(walk.slow, 0) << "of " << walk.frames << " frames";
}

// The shade over the board stays over the whole screen while the die grows in, jumps and lands, on a standard, a
// tall and a wide screen: no light strip is left at an edge.
TEST_F(MarbleBoard, TheDiesShadeCoversTheWholeScreenAsTheDieJumps) {
    for (const auto& [width, height] : {std::pair{720, 1280}, {720, 1600}, {960, 1280}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        Screen::SetSize(width, height);
        RunSeconds(0.2);
        Missions().SetCurMarbleIndex(0);
        Missions().SetDice(true);
        Board().InitMarbleBoard();
        Board().SetTestDiceSpot(2);
        // The board's page stands beside the tower's, where the page would turn to it.
        const Rect page = ScreenRectOf(Board().GetNode());
        int shaded = 0;
        RunUntil(
            [&] {
                const Image& shade = *Board()._diceBg;
                if (Board()._diceGroup->IsActiveSelf() && shade.GetNode().IsActive() &&
                    shade.Alpha() >= Board()._bgAlphaMaxValue - 0.01f) {
                    ++shaded;
                    const Rect drawn = ScreenRectOf(shade.GetNode());
                    constexpr float kSlack = 0.5f;
                    EXPECT_TRUE(drawn.Min().x <= page.Min().x + kSlack && drawn.Max().x >= page.Max().x - kSlack &&
                                drawn.Min().y <= kSlack && drawn.Max().y >= float(height) - kSlack)
                        << drawn.Min().x << ", " << drawn.Min().y << " to " << drawn.Max().x << ", " << drawn.Max().y
                        << " over " << page.Min().x << " to " << page.Max().x;
                }
                return !Board().IsRolling();
            },
            30);
        EXPECT_GT(shaded, 30) << "frames with the die shown over its shade";
        if (HasFailure()) break;
    }
    Screen::SetSize(720, 1280);
}

bool Holds(const Rect& outer, const Rect& inner) {
    constexpr float kSlack = 0.5f;
    return inner.Min().x >= outer.Min().x - kSlack && inner.Min().y >= outer.Min().y - kSlack &&
           inner.Max().x <= outer.Max().x + kSlack && inner.Max().y <= outer.Max().y + kSlack;
}

// From the frame it has grown in to the frame it closes, the die is drawn on the board's page, not only once down.
TEST_F(MarbleBoard, TheDieIsInSightThroughItsWholeThrow) {
    TurnToTheBoard();
    for (int dice = 1; dice <= 6; ++dice) {
        SCOPED_TRACE(dice);
        Missions().SetCurMarbleIndex(0);
        Missions().SetDice(true);
        Board().InitMarbleBoard();
        Board().SetTestDiceSpot(dice);
        const Rect page = ScreenRectOf(Board().GetNode());
        int frames = 0;
        RunUntil(
            [&] {
                const Node& die = *Board()._diceGroup;
                if (die.IsActiveSelf() && die.Scale().x >= 1) {
                    ++frames;
                    const Rect drawn = DrawnAround(die);
                    EXPECT_TRUE(!drawn.IsEmpty() && Holds(page, drawn))
                        << "frame " << frames << ": " << drawn.Min().y << " to " << drawn.Max().y;
                }
                return !Board().IsRolling();
            },
            30);
        EXPECT_GT(frames, 60) << "frames of the throw";
        if (HasFailure()) break;
    }
}

// The question's box stands over most of the board, and over the prize held up on any cell. While it asks, the prize
// shows beside it, over its dimming, on no cell and on the screen, at every size.
TEST_F(MarbleBoard, TheFoundPrizeShowsBesideTheQuestion) {
    TurnToTheBoard();
    const auto indexOf = [](const Node& node) {
        const auto items = Stage::Items();
        const auto found = std::ranges::find_if(items, [&](const StageItem& item) {
            return item.drawable->GetNode().IsWithin(node) && item.alpha * item.drawable->Alpha() > 0;
        });
        return found == items.end() ? -1 : int(found - items.begin());
    };
    for (const auto& [width, height] : {std::pair{720, 1280}, {720, 1600}, {960, 1280}}) {
        Screen::SetSize(width, height);
        RunSeconds(0.2);
        for (int cell = 0; cell < MarbleMissionController::kCells; ++cell) {
            SCOPED_TRACE(testing::Message() << width << " x " << height << ", cell " << cell);
            Missions().MarbleMissionInfo.SetMarbleMission(cell, int(MarbleEventType::Reward), int(RewardType::Gold), 10,
                                                          false);
            Missions().SetCurMarbleIndex(cell);
            Missions().SetDice(false);
            Board().InitMarbleBoard();
            Board().AskOpenReward();
            RunSeconds(0.8);
            const MessageBox& box = *MessageBox::Instance();
            const Rect question = DrawnAround(*box._messageGroup);
            const Rect prize = ScreenRectOf(*Board()._foundPrize);
            ASSERT_FALSE(question.IsEmpty());
            EXPECT_FALSE(prize.Overlaps(question)) << prize.Min().y << " to " << prize.Max().y << " by a box from "
                                                   << question.Min().y << " to " << question.Max().y;
            // Over another cell it would read as that cell's prize.
            for (int index = 0; index < MarbleMissionController::kCells; ++index) {
                EXPECT_FALSE(prize.Overlaps(ScreenRectOf(Board().GetMarbleMissionItem(index)->GetNode())))
                    << "over cell " << index;
            }
            EXPECT_TRUE(Holds({0, 0, float(width), float(height)}, prize));
            EXPECT_GT(indexOf(Board()._foundPrizeIcon->GetNode()), indexOf(box._backdrop->GetNode()))
                << "drawn over the dimming";
            // The question dims the page, but what it shows is still to be read and pressed once it goes.
            for (const VisibleText& text : VisibleTexts()) {
                EXPECT_FALSE(prize.Overlaps(text.screenRect)) << "over \"" << text.text << "\"";
            }
            for (const Node* root : {&Board().GetNode(), &CommonTopUIPopup::Instance()->GetNode()}) {
                for (const auto& control : root->GetAllInChildren<Selectable>()) {
                    EXPECT_FALSE(prize.Overlaps(ScreenRectOf(control->GetNode())))
                        << "over " << control->GetNode().Path();
                }
            }

            TapAndSettle("MessageBox/Cancel");
            RunSeconds(1.5);
        }
        if (HasFailure()) break;
    }
    Screen::SetSize(720, 1280);
}

TEST_F(MarbleBoard, PassingTheStartPaysOneGoldenTicketAndGoesOn) {
    auto& player = DataManager::PlayerInfo;
    player.SetRealGoldenTicket(2);
    player.SetEventGoldenTicket(3);
    Roll(22, 4);
    EXPECT_EQ(player.RealGoldenTicket, 3);
    EXPECT_EQ(player.EventGoldenTicket, 3);
    EXPECT_EQ(Missions().CurMarbleIndex, 2);
}

TEST_F(MarbleBoard, APortalAtTheEndKeepsThePieceOnTheBoard) {
    Missions().MarbleMissionInfo.SetMarbleMission(23, int(MarbleEventType::Portal), 0, 0, false);
    Roll(22, 1);
    EXPECT_EQ(Missions().CurMarbleIndex, 23);
    const int tickets = DataManager::PlayerInfo.RealGoldenTicket;
    Roll(23, 1);
    EXPECT_EQ(DataManager::PlayerInfo.RealGoldenTicket, tickets + 1) << "the next roll passes the start";
}

// The eye puts the piece on the cell that holds most of it. On every cell, as it idles, it lies mostly within its own
// tile and covers no other; through a walk it reads as on each cell of the way in turn, never on one beside it.
TEST_F(MarbleBoard, ThePieceIsDrawnOnItsOwnCell) {
    const auto drawn = [](Drawable& graphic) {
        return graphic.GetNode().WorldTransform().Bounds(graphic.MeshBounds());
    };
    const auto area = [](const Rect& rect) { return rect.IsEmpty() ? 0.f : rect.width * rect.height; };
    MarbleMissionCharactor& piece = *Board()._marbleCharactor;
    // The cells under the piece, the one holding most of it first.
    const auto covered = [&] {
        const Rect body = drawn(*piece._spine);
        std::vector<std::pair<float, int>> shares;
        for (int index = 0; index < MarbleMissionController::kCells; ++index) {
            const float share = area(drawn(*Board().GetMarbleMissionItem(index)->_spine).Intersection(body));
            if (share > 0) shares.emplace_back(share / area(body), index);
        }
        std::ranges::sort(shares, std::greater{});
        return shares;
    };
    // The guitar held out to the side is the wider of the two figures.
    for (int cell = 0; cell < 2 * MarbleMissionController::kCells; ++cell) {
        SCOPED_TRACE(cell);
        Missions().SetCurMarbleIndex(cell % MarbleMissionController::kCells);
        piece.InitCharacrotPostion();
        piece.SetCharactorType(cell < MarbleMissionController::kCells ? MarbleMissionCharactor::kGuitar
                                                                      : MarbleMissionCharactor::kPiano);
        for (int moment = 0; moment < 4; ++moment) {
            RunSeconds(0.4);
            const auto shares = covered();
            ASSERT_FALSE(shares.empty());
            EXPECT_EQ(shares.size(), 1u) << "over cell " << shares.back().second;
            EXPECT_EQ(shares[0].second, cell % MarbleMissionController::kCells);
            EXPECT_GE(shares[0].first, 0.6f);
            // On the start it stands above the cell's word, which stays readable.
            if (cell % MarbleMissionController::kCells == 0) {
                const auto& word = *Board().GetMarbleMissionItem(0)->GetNode().Parent()->Find("Start")->Get<Text>();
                const Rect text = word.GetNode().WorldTransform().Bounds(word.DrawnRect());
                const Rect over = text.Intersection(drawn(*piece._spine));
                EXPECT_TRUE(over.IsEmpty()) << "over the start's word by " << over.width << " x " << over.height;
            }
        }
    }
    // Nor does the prize it found lie on another cell, where it would read as that cell's.
    for (int cell = 0; cell < MarbleMissionController::kCells; ++cell) {
        SCOPED_TRACE(cell);
        Missions().SetCurMarbleIndex(cell);
        piece.InitCharacrotPostion();
        Board().ShowFoundPrize(*Board().GetMarbleMissionItem(cell));
        RunSeconds(0.4);
        const Rect prize = Board()._foundPrize->WorldRect();
        EXPECT_FALSE(prize.Overlaps(drawn(*piece._spine)));
        for (int index = 0; index < MarbleMissionController::kCells; ++index) {
            EXPECT_FALSE(prize.Overlaps(drawn(*Board().GetMarbleMissionItem(index)->_spine))) << "over cell " << index;
        }
        Board().HideFoundPrize();
    }
    // Along the bottom and round each corner.
    for (const int from : {4, 10, 16, 22}) {
        SCOPED_TRACE(from);
        Missions().SetCurMarbleIndex(from);
        Missions().SetDice(true);
        Board().InitMarbleBoard();
        Board().SetTestDiceSpot(3);
        std::vector<int> read{from};
        while (RunFrames(1), Board().IsRolling()) {
            const auto shares = covered();
            if (piece.IsMoving() && !shares.empty() && shares[0].second != read.back())
                read.push_back(shares[0].second);
        }
        std::vector<int> way;
        for (int hop = 0; hop <= 3; ++hop) way.push_back((from + hop) % MarbleMissionController::kCells);
        EXPECT_EQ(read, way);
        RunSeconds(3);
    }
}

TEST_F(MarbleBoard, ARewardCellPaysTwiceForTheDoubleAndOnceOtherwise) {
    auto& player = DataManager::PlayerInfo;
    for (const auto& [button, times] :
         {std::pair{"MessageBox/Confirm", 2}, {"MessageBox/Cancel", 1}, {"MessageBox/Close", 1}}) {
        SCOPED_TRACE(button);
        Missions().MarbleMissionInfo.SetMarbleMission(1, int(MarbleEventType::Reward), int(RewardType::Gold), 50,
                                                      false);
        const int gold = player.Gold(), song = Missions().MarbleMissionMusicIndex;
        Roll(0, 1);
        TapAndSettle(button);
        ASSERT_TRUE(RunUntil([&] { return player.Gold() != gold; }, 5));
        EXPECT_EQ(player.Gold(), gold + 50 * times);
        EXPECT_TRUE(Missions().MarbleMissionInfo.GetMissionInfo(1)->IsComplete);
        EXPECT_NE(Missions().MarbleMissionMusicIndex, song) << "a paid cell asks for a new song";
        RunSeconds(1);
    }
}

// How many of a prize's kind the player holds.
int Held(RewardType type) {
    const auto& player = DataManager::PlayerInfo;
    switch (type) {
        case RewardType::Gold: return player.Gold();
        case RewardType::Ticket: return player.Ticket();
        case RewardType::Ruby: return player.Ruby();
        case RewardType::Material_1:
        case RewardType::Material_2:
        case RewardType::Material_3:
        case RewardType::Material_4: {
            auto& materials = DataManager::PlayerInfo.MaterialInfo;
            const auto* held = materials.GetMaterialInfo(int(type) - int(RewardType::Material_1) + 1);
            return held ? held->Count : 0;
        }
        case RewardType::GoldKey: return player.GoldKey;
        case RewardType::SuperRecoveryPotion: return player.SuperRecoveryPotion;
        case RewardType::BombRemovalItem: return player.BombRemovalItem;
        case RewardType::SlowdownItem: return player.SlowdownItem;
        case RewardType::EnduranceItem: return player.EnduranceItem;
        default: ADD_FAILURE() << "the board gives " << int(type) << ", which this test cannot count"; return 0;
    }
}

std::shared_ptr<Sprite> PictureOf(std::string_view path) {
    const auto node = FindShown(path);
    const auto image = node ? node->Get<Image>() : nullptr;
    return image ? image->GetSprite() : nullptr;
}

// Every prize of the board's table: its cell, the question, the prize held up and the icons that fly all show the
// kind that the double then pays, twice the cell's count.
TEST_F(MarbleBoard, EveryPrizeShowsTheKindThatItPays) {
    for (const auto* row : MarbleMissionInfoUtility::MarbleMissionTableData()) {
        if (row->MarbleEventType != int(MarbleEventType::Reward)) continue;
        const auto type = RewardType(row->RewardType);
        SCOPED_TRACE(boost::describe::enum_to_string(type, "?"));
        const auto picture = RewardIcon(type);
        ASSERT_TRUE(picture);
        Missions().MarbleMissionInfo.SetMarbleMission(1, row->MarbleEventType, row->RewardType, row->RewardValue,
                                                      false);
        Missions().SetCurMarbleIndex(0);
        Board().InitMarbleBoard();
        EXPECT_EQ(Board().GetMarbleMissionItem(1)->_rewardIcon->GetSprite(), picture) << "the cell";

        const int held = Held(type);
        Roll(0, 1);
        EXPECT_EQ(PictureOf("MessageBox/Prize/Icon"), picture) << "the question";
        EXPECT_EQ(FindShown("MessageBox/Prize/Amount")->Get<Text>()->GetText(), fmt::format("x{}", row->RewardValue));
        EXPECT_EQ(Board()._foundPrizeIcon->GetSprite(), picture) << "the prize held up";

        TapAndSettle("MessageBox/Confirm");
        EXPECT_EQ(Held(type), held + 2 * row->RewardValue) << "the double";
        std::vector<Ref<GoodsGetBase>> flying;
        ASSERT_TRUE(RunUntil(
            [&] {
                for (const auto& icon : GoodsGetManager::Instance()->GetNode().GetAllInChildren<GoodsGetBase>()) {
                    if (icon->GetNode().IsActive()) flying.push_back(icon);
                }
                return !flying.empty();
            },
            3));
        for (const auto& icon : flying) {
            EXPECT_EQ(icon->Type(), GoodsType(type));
            const auto kind = icon->_materialList.find(icon->Type());
            const auto image = kind == icon->_materialList.end() ? icon->_baseImg : kind->second->Get<Image>();
            if (type != RewardType::Gold) EXPECT_EQ(image->GetSprite(), picture) << "a flying icon"; // gold spins
        }
        RunSeconds(3);
    }
}

TEST_F(MarbleBoard, APlayRefusedForGoldLeavesTheModeAsItWas) {
    auto& player = DataManager::PlayerInfo;
    player.RealGold = player.EventGold = 0;
    player.SetCurrGameMode(GameModeType::ClearMode);
    Board().InitMarbleBoard();
    for (int tap = 0; tap < 2; ++tap) {
        Board().OnClickPlayMusic();
        RunSeconds(0.5);
        EXPECT_EQ(player.CurrGameMode, GameModeType::ClearMode);
        EXPECT_EQ(player.PreGameMode, GameModeType::ClearMode);
    }
}

// A mission's Play is one trade with the song it starts. Once another song has been paid for and the lobby leaves,
// a Play starts nothing (no coins, no lock on the leaving lobby) and a payment that comes due is not made.
TEST_F(MissionScreens, AMissionsPlayDuringAnotherSongsDepartureStartsAndPaysNothing) {
    auto& player = DataManager::PlayerInfo;
    player.AddGold(100);
    DataManager::InGameInfo.SetSelectedMusicIndex(1);
    const int cost = MissionSongPlay::PlayCost(player.CurrGameMode);
    ASSERT_EQ(PlayDataManager::LobbyProc().PlayGameUseGold(cost), PlayDataResult::Success);
    ASSERT_TRUE(RunUntil([] { return IsSceneInTransition(); }));
    const int gold = player.Gold();

    const MissionSongPlay::Song other{.index = 2, .location = "Lobby_MissionPlay"};
    EXPECT_FALSE(MissionSongPlay::PlayForGold(other, {}, {}));
    EXPECT_FALSE(LoadingBlockUtility::IsLoading()) << "a lock on the leaving lobby";
    EXPECT_FALSE(MissionSongPlay::PayAndSelect(other, cost));
    EXPECT_EQ(player.Gold(), gold);
    EXPECT_EQ(DataManager::InGameInfo.SelectMusicIndex, 1);
}

// A roll is earned by a song and thrown when the pager arrives at the board. It is made whole as it is thrown, so
// leaving during the walk, like a kill, leaves the piece where the roll put it and a reward cell's question open.
class MarbleBoardLeft : public MarbleBoard {
protected:
    void SetUp() override {
        MarbleBoard::SetUp();
        DataManager::PlayerInfo.TutorialInfo.SetTutorialInfo(11, true); // swiping is taught
    }
    static void TurnTo(LobbyScrollType page, float seconds) {
        LobbyScrollController::Instance()->OnClickMoveContent(page, ShopLocationType::RecommendedShop, false, seconds);
    }
    static const MarbleMissionCharactor& Piece() { return *Board()._marbleCharactor; }
};

TEST_F(MarbleBoardLeft, ARollCutShortByLeavingTheBoardIsWholeOnTheNextVisit) {
    for (int cell = 1; cell <= 6; ++cell) Missions().MarbleMissionInfo.SetMarbleMission(cell, 0, 0, 0, false);
    Missions().SetCurMarbleIndex(0);
    Missions().SetDice(true);
    const int song = Missions().MarbleMissionMusicIndex;
    TurnTo(LobbyScrollType::Marble, 0.2f);
    ASSERT_TRUE(RunUntil([&] { return Piece().IsMoving(); }, 10));
    const int landing = Missions().CurMarbleIndex;
    EXPECT_FALSE(Missions().IsGetDice);
    EXPECT_GE(landing, 1);
    EXPECT_LE(landing, 6);
    EXPECT_TRUE(Missions().MarbleMissionInfo.GetMissionInfo(landing)->IsComplete);
    EXPECT_NE(Missions().MarbleMissionMusicIndex, song) << "the cell it lands on renews the song as the die is thrown";
    TurnTo(LobbyScrollType::Main, 0);
    RunSeconds(1);
    // The board goes with its page, or at least stands still.
    ASSERT_TRUE(!MarbleMissionController::Instance() || !Piece().IsActiveAndEnabled());

    TurnTo(LobbyScrollType::Marble, 0.2f);
    RunSeconds(3);
    EXPECT_FALSE(Piece().IsMoving()) << "no second roll";
    EXPECT_EQ(Missions().CurMarbleIndex, landing);
    EXPECT_EQ(Piece()._charRect->Position(), Board().GetMarbleMissionItem(landing)->Position());
}

TEST_F(MarbleBoardLeft, AnUnansweredRewardCellAsksAgainAndPaysOnce) {
    auto& player = DataManager::PlayerInfo;
    Missions().MarbleMissionInfo.SetMarbleMission(4, int(MarbleEventType::Reward), int(RewardType::Gold), 50, false);
    Missions().SetCurMarbleIndex(4);
    Missions().SetDice(false);
    const int gold = player.Gold();
    TurnTo(LobbyScrollType::Marble, 0.2f);
    RunSeconds(1);
    EXPECT_FALSE(Board().GetMarbleMissionItem(4)->_rewardIconGroup->IsActiveSelf()) << "as on landing";
    TapAndSettle("MessageBox/Cancel");
    ASSERT_TRUE(RunUntil([&] { return player.Gold() != gold; }, 5));
    EXPECT_EQ(player.Gold(), gold + 50);
    EXPECT_TRUE(Missions().MarbleMissionInfo.GetMissionInfo(4)->IsComplete);

    TurnTo(LobbyScrollType::Main, 0);
    RunSeconds(1);
    TurnTo(LobbyScrollType::Marble, 0.2f);
    RunSeconds(1);
    EXPECT_FALSE(FindShown("MessageBox/Cancel")) << "a cell paid is not asked again";
    EXPECT_EQ(player.Gold(), gold + 50);
}

} // namespace
} // namespace KVRT
