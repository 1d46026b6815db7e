/*
 * Checks the popups that interrupt or follow a song: the offer to continue, the pause and quit
 * screens, and the result with its rewards. The offer is opened directly with callbacks that log
 * its answer, while results come from setting score and stars on the HUD and calling GameResult,
 * so no chart has to be played. The tests then press nodes by name, let time run, and compare the
 * goods held, shown on the top bar, or loaded back from the save.
 */
#include <fmt/format.h>

#include "data/save/off_line_data_manager.h"
#include "data/state/game_clock.h"
#include "engine/base/time.h"
#include "engine/canvas/stage.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "gamemode/display/screen_fixture.h"
#include "gamemode/popups/in_game_continue_popup.h"
#include "gamemode/popups/ticket_boost_display.h"
#include "rewards/shop/shop_item_popup.h"
#include "services/channel/stand_in/channel_stand_in.h"
#include "ui/goods/goods_get_manager.h"
#include "ui/top_bar/common_top_ui_popup.h"

namespace test {
namespace {

using Video = NibSDK::ChannelStandIn::Video;

template <class Popup>
Popup& PopupOfScene() {
    // Needs a running song, and a popup of this type under its popup parent.
    return *RunningSong()->_popupParent->GetInChildren<Popup>(Search::All);
}

void SetNextVideo(Video video) {
    NibSDK::ChannelStandIn::Instance().SetNextVideo(video);
}

// A week's pass, or none.
void HoldPass(bool held) {
    // The end date and the flag change together, so the two never disagree.
    DataManager::PlayerInfo.VipSubscriptionEnd = held ? GameClock::Now().AddDays(7) : DateTime();
    DataManager::PlayerInfo.SetVipSubscriber(held);
}

class ContinueOffer : public PlayScreenTest {
protected:
    void SetUp() override {
        PlayScreenTest::SetUp();
        Enter(kPianoSong);
    }

    void Offer(int stars = 1, int continuesUsed = 0) {
        PopupOfScene<InGameContinuePopup>().Open(
            stars, true, false, continuesUsed, 12, [this] { outcomes += "continue;"; },
            [this] { outcomes += "close;"; });
    }

    // Grows over all the offers of a test, so one comparison shows which answers came, in what
    // order and how often.
    std::string outcomes;
};

// Back after 0.5 seconds is ignored, and the offer later closes by itself. The second offer gets
// its back key after 1.5 seconds; the 20 seconds that follow would reveal a countdown reporting a
// second close.
TEST_F(ContinueOffer, CannotBeDeclinedAtOnceAndTimesOutOnce) {
    Offer(3);
    RunSeconds(0.5);
    PressBack();
    EXPECT_EQ(outcomes, "");
    RunSeconds(20);
    EXPECT_EQ(outcomes, "close;");

    Offer();
    RunSeconds(1.5);
    PressBack();
    RunSeconds(20);
    EXPECT_EQ(outcomes, "close;close;");
}

TEST_F(ContinueOffer, TakesRubiesOnlyWhenThereAreEnough) {
    Player().RealRuby = 50;
    Offer(1, 1);
    Press("ContinueForRubies");
    // From 50 rubies to 10: this continue costs 40. The 10 left are too few for the next one,
    // which brings the message box instead.
    EXPECT_EQ(Player().Ruby(), 10);
    Offer(1, 2);
    Press("ContinueForRubies");
    Await("MessageBox");
    // The offer still times out behind the message box, and must take the box away with it.
    RunSeconds(20);
    EXPECT_EQ(outcomes, "continue;close;");
    EXPECT_EQ(Player().Ruby(), 10);
    EXPECT_FALSE(Shows("MessageBox"));
}

TEST_F(ContinueOffer, AnAnswerWhileItOpensLeavesNoCountdownBehind) {
    Player().IsVIPSubscriber = true;
    Offer();
    // Called directly in the frame of the opening, without waiting for the button. A countdown
    // started later by the opening would add a "close;" within the 20 seconds.
    PopupOfScene<InGameContinuePopup>().OnClickVIP();
    RunSeconds(20);
    EXPECT_EQ(outcomes, "continue;");
}

TEST_F(ContinueOffer, AVideoHoldsTheCountdownAndOnlyAWholeOneContinues) {
    // Each video adds exactly one outcome: the skipped and the unavailable one end in a close, the
    // whole one in a continue.
    for (const Video video : {Video::Skipped, Video::Unavailable, Video::Ready}) {
        SetNextVideo(video);
        Offer();
        RunSeconds(7);
        Press("ContinueForVideo");
        RunSeconds(30);
    }
    EXPECT_EQ(outcomes, "close;close;continue;");
}

using PauseScreen = PlayScreenTest;

TEST_F(PauseScreen, LeadsToTheQuitPopupWhoseBackKeyResumes) {
    Enter(kPianoSong);
    Start();
    Song().GuitarGamePause(true);
    Press("LeaveSong");
    Await("Quit");
    EXPECT_EQ(TextOf("Cost/Amount"), "10");
    PressBack();
    // A time scale above zero is the sign that the song runs again.
    ASSERT_TRUE(RunUntil([] { return Time::Scale() > 0; }, 3));
    EXPECT_FALSE(Shows("PauseScreen") || Shows("InGameQuitPopup"));

    Song().GuitarGamePause(true);
    Press("LeaveSong");
    Press("Quit");
    EXPECT_TRUE(RunUntilScene("Lobby"));
}

class ResultPopup : public PlayScreenTest {
protected:
    void SetUp() override {
        PlayScreenTest::SetUp();
        // The first floor, with all its objects still to build.
        Player().TowerInteriorInfo.GetOrAddTowerinteriorInfo(1, 1, 1);
    }

    // Needs an open song. The HUD is filled first, because GameResult is given neither score nor
    // stars.
    static void Finish(int stars, int score = 100) {
        Hud().SetScore(score, false);
        Hud().SetPoint(stars, false);
        Song().GameResult();
        Await("FinalScore");
    }

    static void PlayFor(int stars) {
        Enter(kPianoSong);
        Finish(stars);
    }

    // Drops whatever was not saved.
    static void Reload() {
        // Without these clears, a value that never reached the save could stay in memory and pass
        // for a loaded one.
        Player().Clear();
        DataManager::MissionInfo.MarbleValueClear();
        OffLineDataManager::Instance().LoadGameData();
    }
};

TEST_F(ResultPopup, AVideoDoublesThePerfectPlaysGoldOnce) {
    const int before = Player().Gold();
    PlayFor(3);
    // Entering costs nothing here, so the difference is the play's reward alone. If 500 became
    // 560, a skipped video must leave 560 and a whole one make it 620.
    const int won = Player().Gold() - before;
    SetNextVideo(Video::Skipped);
    Press("DoubleForVideo");
    RunSeconds(10);
    EXPECT_EQ(Player().Gold(), before + won);

    SetNextVideo(Video::Ready);
    Press("DoubleForVideo");
    ASSERT_TRUE(RunUntil([] { return !Player().IsGetDoubleGold; }));
    // A second tap on the same button, and then the back key, must not pay again.
    Tap(FindShown("DoubleForVideo"));
    PressBack();
    Await("MainButton");
    RunSeconds(10);
    EXPECT_EQ(CommonTopUIPopup::Instance()->_myGlod->ShownAmount(), before + 2 * won);
    Reload();
    EXPECT_EQ(Player().Gold(), before + 2 * won);
    // The closed offer has to be in the save as well, or a reload would bring it back.
    EXPECT_FALSE(Player().IsGetDoubleGold);
}

TEST_F(ResultPopup, ADeclinedDoubleBringsTheButtonsAtOnceAndATapWhileTheGoodsFlyReachesThem) {
    // So deep in debt that the play's tickets can't pay for the tower's next object, which makes
    // the main button lead to a song.
    Player().RealTicket = -100;
    PlayFor(3);
    const int gold = Player().Gold();
    RunSeconds(5);
    Press("DeclineDouble");
    RunSeconds(0.5);
    ASSERT_TRUE(Shows("MainButton")) << "the buttons come with the goods' flight, not after it";
    ASSERT_TRUE(GoodsGetManager::Instance()->IsFlying());
    TapAt(ScreenPoint(*FindShown("MainButton")));
    RunFrames(6);
    EXPECT_FALSE(GoodsGetManager::Instance()->IsFlying()) << "the tap landed the goods";
    // The bar has the whole sum as the goods land, and the price of 10 comes off on the way to the
    // next song: 500 here, 490 at the end.
    EXPECT_EQ(CommonTopUIPopup::Instance()->_myGlod->ShownAmount(), gold);
    AwaitSong();
    EXPECT_EQ(Player().Gold(), gold - 10) << "the tap went on to the next song, charged once";
}

// The most that a layer over the whole screen, drawn after the node, dims it: 0 when nothing does.
float DimOver(const engine::Node& node) {
    using namespace engine;
    const auto items = Stage::Items();
    // Searched from the back, for the last thing drawn by the node or its descendants.
    const auto last = std::find_if(items.rbegin(), items.rend(),
                                   [&](const StageItem& item) { return item.drawable->GetNode().IsWithin(node); });
    float dim = 0;
    // `last.base()` is the item just after the one found: with the node last drawn at index 2 of
    // 5, items 3 and 4 are examined. If the node isn't drawn at all, base() is the beginning, and
    // the `rend` test keeps the loop from running.
    for (auto item = last.base(); last != items.rend() && item != items.end(); ++item) {
        const Node& over = item->drawable->GetNode();
        const Rect drawn = Viewpoint::Current().WorldRectToScreen(
            over.WorldTransform().Bounds(item->drawable->MeshBounds()).Intersection(item->clip));
        // One pixel of slack at each edge allows for rounding.
        const bool wholeScreen = drawn.Min().x <= 1 && drawn.Min().y <= 1 && drawn.Max().x >= Screen::Width() - 1 &&
                                 drawn.Max().y >= Screen::Height() - 1;
        // Layers are not compounded; the strongest single one counts. An item alpha of 0.5 over a
        // drawable alpha of 0.8 gives 0.4.
        if (wholeScreen) dim = std::max(dim, item->alpha * item->drawable->Alpha());
    }
    return dim;
}

// A tap on the result's buttons is taken while the goods fly, so nothing may dim them meanwhile.
TEST_F(ResultPopup, ButtonsThatTakeTapsWhileTheGoodsFlyAreNotDimmed) {
    for (const bool vip : {false, true}) {
        HoldPass(vip);
        PlayFor(3);
        RunSeconds(5);
        Press(vip ? "DoubleAsVip" : "DeclineDouble");
        int framesSeen = 0;
        float mostDim = 0;
        ASSERT_TRUE(RunUntil([&] {
            if (const auto button = FindShown("MainButton"); button && GoodsGetManager::Instance()->IsFlying()) {
                ++framesSeen;
                mostDim = std::max(mostDim, DimOver(*button));
            }
            // Waits for a frame in flight before accepting that none fly; otherwise the wait could
            // end before the goods take off, with nothing measured.
            return framesSeen > 0 && !GoodsGetManager::Instance()->IsFlying();
        })) << vip;
        EXPECT_LT(mostDim, 0.05f) << (vip ? "after a VIP's double" : "after a declined double");
        Press("Home");
        ASSERT_TRUE(RunUntilScene("Lobby"));
    }
}

// The result's goods are saved before it opens, so the top bar shows them from the moment it slides in; only a
// flight of icons may show less, never more.
TEST_F(ResultPopup, TheTopBarShowsWhatThePlayerHasWheneverNoGoodsFly) {
    struct Case {
        bool vip;
        int stars;
        std::string_view answer;
    };
    // Three stars bring the offer to double, which must be answered before Home; two stars go
    // straight to the buttons.
    for (const Case& answer : {Case{false, 3, "DeclineDouble"}, Case{true, 3, "DoubleAsVip"}, Case{false, 2, "Home"}}) {
        HoldPass(answer.vip);
        PlayFor(answer.stars);
        std::string fault;
        int framesSeen = 0;
        // Runs in every frame, including those that pass inside Press and RunSeconds, so a wrong
        // amount shown for a single frame is caught.
        AfterEachFrame([&] {
            const auto bar = CommonTopUIPopup::Instance();
            // Once a fault is found the rest is skipped, so the message tells of the first one.
            if (!RunningSong() || !engine::IsShown(bar->_myGlod->GetNode()) || !fault.empty()) return;
            ++framesSeen;
            const bool flying = GoodsGetManager::Instance()->IsFlying();
            const auto check = [&](std::string_view what, int shown, int held) {
                // With 500 held, 480 shown is right only during a flight, while 510 is wrong at
                // any time.
                if (flying ? shown > held : shown != held) {
                    fault = fmt::format("{} {} where {} is held, with {} flying", what, shown, held,
                                        flying ? "goods" : "nothing");
                }
            };
            check("gold", bar->_myGlod->ShownAmount(), Player().Gold());
            check("tickets", bar->_myTicket->ShownAmount(), Player().Ticket());
        });
        if (answer.stars == 3) {
            RunSeconds(5);
            Press(answer.answer);
            RunSeconds(6);
            Press("Home");
        } else {
            RunSeconds(3);
            Press(answer.answer);
        }
        ASSERT_TRUE(RunUntilScene("Lobby"));
        // The hook refers to locals of this pass, so it goes before they do.
        AfterEachFrame({});
        // Without this, a bar that never appeared would count as a pass.
        EXPECT_GT(framesSeen, 0) << answer.answer;
        EXPECT_EQ(fault, "") << answer.answer;
    }
}

TEST_F(ResultPopup, AnOpenOfferAndAMarbleDieAreSaved) {
    const int before = Player().Gold();
    EnterChallenge();
    DataManager::InGameInfo.IsMarbleMission = true;
    // Finish leaves its default score of 100, the same number as this mission's.
    DataManager::MissionInfo.SetMarbleMusicMission(kPianoSong, 100);
    Finish(3);
    Await("MissionWon");
    Await("DoubleForVideo");
    // The offer is still unanswered here, so both it and the die must have been saved without any
    // button being pressed.
    Reload();
    EXPECT_TRUE(DataManager::MissionInfo.IsGetDice);
    EXPECT_EQ(DataManager::MissionInfo.MarbleMissionCurScore, 100);
    EXPECT_TRUE(Player().IsGetDoubleGold);
    EXPECT_EQ(Player().DoubleGold, Player().Gold() - before);
}

// The song list marks the board's song, and starts it without the board's flag.
TEST_F(ResultPopup, TheBoardsSongPlayedInChallengeModeFromTheListEarnsTheDie) {
    for (const bool boardLaidOut : {true, false}) {
        EnterChallenge();
        DataManager::MissionInfo.SetMarbleMusicMission(kPianoSong, 100);
        // A mission already complete stands for a board that is not laid out; the same song and
        // score must then earn nothing.
        DataManager::MissionInfo.SetMarbleMissionComplete(!boardLaidOut);
        // The first pass saves a score and a die, which would otherwise carry over into the
        // second.
        DataManager::MissionInfo.SetMarbleMusicMissionScore(0);
        DataManager::MissionInfo.SetDice(false);
        Finish(3);
        Await("FinalScore");
        Reload();
        EXPECT_EQ(DataManager::MissionInfo.IsGetDice, boardLaidOut);
        EXPECT_EQ(DataManager::MissionInfo.MarbleMissionCurScore, boardLaidOut ? 100 : 0);
    }
}

TEST_F(ResultPopup, TooLittleGoldLeavesItUsable) {
    for (const int stars : {2, 3}) {
        Player().RealTicket = -100;
        PlayFor(stars);
        if (stars == 3) {
            RunSeconds(5);
            Press("DeclineDouble");
        }
        Player().RealGold = 5;
        Player().RealRuby = ShopItemPopup::kRubyPrice;
        // Each offers the pouch of gold.
        for (const auto button : {"MainButton", "ShopItemPopup/Close", "Retry"}) Press(button);
        // 5 gold is short of the 10 a song costs, so MainButton and Retry each opened the shop
        // popup and took nothing. The second popup stays open for the purchase below.
        EXPECT_EQ(Player().Gold(), 5);
        for (const auto button : {"ShopItemPopup/Buy", "MessageBox/Confirm"}) Press(button);
        // The pouch holds 400, so 5 becomes 405, and the rubies, set to exactly its price, fall to
        // 0.
        EXPECT_EQ(Player().Gold(), 405) << stars;
        EXPECT_EQ(Player().Ruby(), 0);
        Press("Home");
        ASSERT_TRUE(RunUntilScene("Lobby")) << stars;
    }
}

TEST_F(ResultPopup, RetryAndNextEachChargeOnce) {
    Player().RealTicket = 100;
    for (const std::string button : {"Retry", "NextSong"}) {
        // After the Retry pass a song is already open, and only the first pass has to enter one.
        if (!RunningSong()) Enter(kPianoSong);
        Finish(2);
        const int gold = Player().Gold();
        Press(button);
        EXPECT_TRUE(Shows("ToTower"));
        EXPECT_FALSE(Shows("DoubleOffer"));
        // A second tap while the first is being answered must not charge another 10.
        Tap(FindShown(button));
        AwaitSong();
        EXPECT_EQ(Player().Gold(), gold - 10);
        // Compares two truths: after Retry the selected song must still be the piano song, and
        // after NextSong it must be a different one.
        EXPECT_EQ(DataManager::InGameInfo.SelectMusicIndex == kPianoSong, button == "Retry");
    }
}

TEST_F(ResultPopup, WithNoSongToGoOnToNothingIsCharged) {
    Player().RealTicket = -100;
    PlayFor(1);
    // The group's list is cut to the single index 9999, so the song just played has no successor
    // in it.
    const_cast<MusicGroupCSVData*>(MusicGroupInfoUtility::GetMusicGroupInfoData(1))->MusicIndex = {9999};
    const int gold = Player().Gold();
    Press("MainButton");
    ASSERT_TRUE(RunUntilScene("Lobby"));
    EXPECT_EQ(Player().Gold(), gold);
}

TEST_F(ResultPopup, ATouchSkipsTheRowsAndAFirstResultWaitsForAnother) {
    Enter(kPianoSong);
    // Undone only after entering, so that the result meets a beginner but the way into the song
    // does not.
    SetTutorialDone(false);
    Finish(1);
    Tap(FindShown("FinalScore"));
    RunSeconds(0.35);
    EXPECT_TRUE(Shows("TicketReward/Row"));
    RunSeconds(5);
    // Time alone doesn't bring the buttons on a first result; they wait for the tap below.
    EXPECT_FALSE(Shows("MainButton"));
    Tap(FindShown("TapToContinue"));
    Await("MainButton");
}

TEST_F(ResultPopup, WithNoTutorialOrTowerASecondResultOffersEverySongButton) {
    Player().TutorialInfo.Clear();
    Player().TowerInteriorInfo = {};
    Player().RealGold = 100'000;
    // With one song already counted, the result below is the player's second.
    Player().TotalMusicPlayed = 1;
    // The daily missions start this count afresh; that must not make a beginner of anyone.
    DataManager::MissionInfo.MusicPlayedCount = 0;
    Enter(kPianoSong);
    EXPECT_TRUE(Shows("Back"));
    Finish(1);
    Await("MainButton");
    RunSeconds(1);
    for (const auto node : {"ToNextSong", "Retry"}) EXPECT_TRUE(Shows(node)) << node;
}

TEST_F(ResultPopup, ATicketBoostShowsItsTimeAndPaysOut) {
    // One minute of boost: the display soon reads 00:5x, and the last 60 seconds of waiting
    // outlast it.
    Player().AddTicketBoostTime(1);
    PlayFor(2);
    Await("TicketBoost/Time");
    EXPECT_THAT(TextOf("TicketBoost/Time"), testing::StartsWith("00:5"));
    RunSeconds(8);
    // The count sits between markup tags, and matching their brackets keeps +3 from being found in
    // +30.
    EXPECT_THAT(TextOf("TicketReward/Count"), testing::HasSubstr(">+3<"));
    RunSeconds(60);
    EXPECT_FALSE(Shows("TicketBoost"));
    // 3725 seconds are 3600 + 2 * 60 + 5.
    EXPECT_EQ(TicketBoostDisplay::FormatTime(3725), "01:02:05");
}

} // namespace
} // namespace test
