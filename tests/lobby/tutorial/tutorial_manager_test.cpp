/*
 * Drives the tutorial layer as a player would, in a running lobby or song, and checks what it
 * shows, what it records as done and what it leaves alone. Many tests put small CSV tables in
 * place of the two tutorial tables, start the lobby, run until a phase or step is reached, then
 * tap, drag or turn the pager. Others take the tables as they stand and judge triggers, reach and
 * content. The tables must be replaced before the lobby starts, and the player's tickets or
 * progress changed before the check that is to see them. What a step points at appears as a copy
 * under Highlights; TutorialTap takes the taps of steps without a button.
 */
#include "lobby/tutorial/tutorial_manager.h"

#include "data/options/option_data_manager.h"
#include "data/queries/bonus_box_utility.h"
#include "data/queries/language_utility.h"
#include "data/queries/tutorial_queries.h"
#include "data/state/data_manager.h"
#include "engine/assets/assets.h"
#include "engine/canvas/image.h"
#include "engine/canvas/survey.h"
#include "engine/scene/scenes.h"
#include "gamemode/scenes/play_exit.h"
#include "lobby/lobby_support.h"
#include "lobby/scene/lobby_scene.h"
#include "lobby/scene/lobby_scroll_controller.h"
#include "support/log_capture.h"
#include "tower/panel/tower_ui.h"
#include "ui/util/font_utility.h"
#include "ui/widgets/common_button.h"
#include "ui/widgets/common_text.h"

namespace KVRT {

using namespace test;

// The fixture holds no state of its own: its helpers are static and reach the running
// TutorialManager and the static DataManager, so a test must have started the lobby, by
// StartInLobby or one of the StartWith helpers, before it uses them.
class TutorialManagerTest : public testing::Test {
protected:
    // The flag is static, so it is set again before each test of the fixture; a test outside the
    // fixture has to set it itself.
    void SetUp() override { TutorialManager::isEnabled = true; }

    // Judges a row made by hand, with nothing filled but the two lists, so the answer comes from
    // the triggers and the player's state and not from a table. The lists are paired by position:
    // the first value belongs to the first trigger.
    static bool Triggers(std::vector<int> triggers, std::vector<int> values) {
        TutorialDataGroupCSVData row;
        row.TriggerTypes = std::move(triggers);
        row.Value = std::move(values);
        return TutorialManager::Instance()->IsVaildTrigger(row);
    }

    // The lobby, with phases of our own: 5 runs two text steps and chains into 6, whose one step, pointing at
    // `button`, has no end.
    static void StartWithPhases(const std::string& button = "NoSuchButton") {
        // The first line names the columns, the second gives their types, and the rows follow. A
        // list with a comma in it is quoted to stay one field: "1,2" gives phase 5 its steps 1 and
        // 2. Phase 4's only step is 0, which makes it a phase to be passed over. Phase 5 names 6
        // as its link and 9 as a phase to save, under the save triggers 0 and 1.
        Resources::Override("CSVData/TutorialDataGroup",
                            "Index,CheckType,TriggerTypes,Value,LinkPhase,SavePhases,SavePhaseTrigger,TutorialDatas\n"
                            "int,int,int[],int[],int[],int[],int[],int[]\n"
                            "4,0,0,0,0,0,0,0\n"
                            "5,0,0,0,6,9,\"0,1\",\"1,2\"\n"
                            "6,0,8,0,0,0,0,3\n");
        // Steps 1 and 2 have event type 0 and no object name, so they are words to tap through;
        // End is TRUE on step 2 and closes phase 5. Step 3 has event type 1 and the button's name,
        // and its End is FALSE, so phase 6 can finish only by running out of steps.
        Resources::Override("CSVData/TutorialData",
                            "Index,Phase,Narrator,NarratorPostion,Description,EventType,ArrowPosType,ArrowType,"
                            "ObjectName,FinishDelay,End,BG,Save\n"
                            "int,int,int,int,string,int,int,int,string[],float,bool,bool,bool\n"
                            "1,5,0,0,TUTORIAL_WELCOME_1,0,0,0,,0,FALSE,TRUE,FALSE\n"
                            "2,5,1,1,TUTORIAL_WELCOME_2,0,0,0,,0,TRUE,TRUE,FALSE\n"
                            "3,6,0,0,TUTORIAL_WELCOME_3,1,1,0," +
                                button + ",0,FALSE,FALSE,FALSE\n");
        StartInLobby();
    }

    // One phase of a single step that points at a button.
    static void StartWithAStep(int checkType, const std::string& name, const std::string& trigger = "0,0") {
        // The trigger argument fills two columns at once, the trigger type and its value: "0,0" is
        // type 0 with value 0, and "3,500" is type 3 with value 500. A list of several triggers
        // would need quotes around each column.
        Resources::Override("CSVData/TutorialDataGroup",
                            "Index,CheckType,TriggerTypes,Value,LinkPhase,SavePhases,SavePhaseTrigger,TutorialDatas\n"
                            "int,int,int[],int[],int[],int[],int[],int[]\n"
                            "2," +
                                std::to_string(checkType) + "," + trigger + ",0,0,0,10\n");
        // The step's End is TRUE, so finishing it completes phase 2, which is what Done(2) asks
        // about in the tests.
        Resources::Override("CSVData/TutorialData",
                            "Index,Phase,Narrator,NarratorPostion,Description,EventType,ArrowPosType,ArrowType,"
                            "ObjectName,FinishDelay,End,BG,Save\n"
                            "int,int,int,int,string,int,int,int,string[],float,bool,bool,bool\n"
                            "10,2,0,0,TUTORIAL_NOTES_2,1,1,0," +
                                name + ",0,TRUE,TRUE,FALSE\n");
        StartInLobby();
    }

    // One phase of two steps, each pointing at a button.
    static void StartWithTwoSteps(const std::string& first, const std::string& second) {
        // Phase 2 lists the steps as "10,11", quoted because the comma would otherwise begin a new
        // column. Their order in the list is the order they run in.
        Resources::Override("CSVData/TutorialDataGroup",
                            "Index,CheckType,TriggerTypes,Value,LinkPhase,SavePhases,SavePhaseTrigger,TutorialDatas\n"
                            "int,int,int[],int[],int[],int[],int[],int[]\n"
                            "2,0,0,0,0,0,0,\"10,11\"\n");
        // Step 10 leaves End FALSE and step 11 sets it, so a tap on the first button moves on
        // within the phase, and phase 2 is not done until the second has been dealt with.
        Resources::Override("CSVData/TutorialData",
                            "Index,Phase,Narrator,NarratorPostion,Description,EventType,ArrowPosType,ArrowType,"
                            "ObjectName,FinishDelay,End,BG,Save\n"
                            "int,int,int,int,string,int,int,int,string[],float,bool,bool,bool\n"
                            "10,2,0,0,TUTORIAL_NOTES_1,1,1,0," +
                                first + ",0,FALSE,TRUE,FALSE\n11,2,1,0,TUTORIAL_NOTES_2,1,1,0," + second +
                                ",0,TRUE,TRUE,FALSE\n");
        StartInLobby();
    }

    // Rewrites the place in the current step and lays the arrow out again, so one running step can
    // try every place without a table for each. A step that shows an arrow must be running.
    static void PointArrow(int place) {
        Tutorial()._curData.ArrowPosType = place;
        Tutorial().SetArrow();
    }

    static TutorialManager& Tutorial() { return *TutorialManager::Instance(); }
    // The Index of the step's row, not its position in the phase: with two steps it reads 10, then
    // 11.
    static int Step() { return Tutorial()._curData.Index; }
    // Reads the player's record, which is apart from whether a phase is running: a phase that was
    // broken off is neither running nor done.
    static bool Done(int phase) { return DataManager::PlayerInfo.TutorialInfo.IsTutorialPhaseComplete(phase); }

    // Taps the tap area once the words are typed.
    static void TapOn() {
        // The wait matters, as a tap during the typing would only complete the words and leave the
        // step where it is. A failed ASSERT_TRUE below returns from this helper alone, and the
        // calling test goes on.
        RunSeconds(1);
        const auto tap = FindPressable("TutorialTap");
        ASSERT_TRUE(tap);
        Tap(tap);
        RunSeconds(0.3);
    }
};

// The list is worked through from left to right with a result carried along, which starts as not
// passed. A trigger that has nothing to judge keeps that result; one that can judge replaces or
// refuses it.
TEST_F(TutorialManagerTest, TriggersPassOnlyWhenEachHoldsInItsTurn) {
    StartInLobby();
    auto& player = DataManager::PlayerInfo;
    // Three kinds of record are needed below: phase 20 is recorded as not done, 21 as done, and 99
    // has no record at all.
    player.TutorialInfo.SetTutorialInfo(20, false);
    player.TutorialInfo.SetTutorialInfo(21, true);
    // Read after the start, so that the cases sit exactly on the player's balance, whatever it is.
    const int gold = player.Gold(), tickets = player.Ticket();
    using enum TriggerType;
    // Phase 99 shows the carried result: alone it fails, since nothing passed before it, but after
    // a first trigger that passed it lets that stand. Phase 20 has a record that says not done, so
    // it fails even there. The balances mark the edges: having exactly the amount is enough, and
    // so it does not count as not enough, while one ticket more does.
    const struct {
        std::vector<int> triggers, values;
        bool passes;
    } cases[] = {
        {{}, {}, false},
        {{int(LogOut)}, {0}, false}, // no test of its own, and nothing passed before it
        {{int(FristPlay), int(LogIn)}, {0, 0}, true},
        {{int(ClearPhase)}, {99}, false}, // a phase without a record
        {{int(FristPlay), int(ClearPhase)}, {0, 99}, true},
        {{int(FristPlay), int(ClearPhase)}, {0, 20}, false},
        {{int(ClearPhase)}, {21}, true},
        {{int(EnoughGold), int(EnoughTicket)}, {gold, tickets}, true},
        {{int(EnoughGold), int(EnoughTicket)}, {gold, tickets + 1}, false},
        {{int(EnoughGold), int(EnoughTicket)}, {gold + 1, tickets}, false},
        {{int(NotEnoughTicket)}, {tickets + 1}, true},
        {{int(NotEnoughTicket)}, {tickets}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.triggers) + " " + testing::PrintToString(c.values));
        EXPECT_EQ(Triggers(c.triggers, c.values), c.passes);
    }
    // The same trigger and value passed in the loop above, so the record of phase 3 alone turns
    // the answer.
    player.TutorialInfo.SetTutorialInfo(3, true);
    EXPECT_FALSE(Triggers({int(NotEnoughTicket)}, {tickets + 1})) << "after the first song it never passes";
}

TEST_F(TutorialManagerTest, APhaseRunsItsStepsEndsAndChainsIntoTheNext) {
    StartWithPhases();
    ASSERT_TRUE(RunUntil([] { return Tutorial().IsTutorialPlay(); }, 20));
    EXPECT_EQ(Tutorial().GetCurPhase(), 5) << "a phase whose first step is 0 is passed over";
    EXPECT_FALSE(Tutorial().CheckTutorial(CheckType::Lobby)) << "one phase at a time";
    // Switched off while phase 5 still runs. Phase 9 is saved with it only if both save triggers
    // hold, so with the second failing, the end of phase 5 records 5 and not 9.
    OptionDataManager::Instance().SetAutoSave(false);
    PressBack();
    RunSeconds(0.5);
    EXPECT_FALSE(FindShown("MessageBox/Group")) << "the back key is dead while a phase runs";

    TapOn();
    TapOn();
    EXPECT_TRUE(Done(5));
    EXPECT_FALSE(Done(9)) << "auto save is off, and the last save trigger asks for it";

    // Phase 6 starts without its trigger, which would never pass, and the layer stays.
    ASSERT_TRUE(RunUntil([] { return Tutorial().GetCurPhase() == 6 && Tutorial().IsTutorialPlay(); }, 5));
    EXPECT_FALSE(Tutorial().CheckTutorial(CheckType::Lobby)) << "nor over a chained one";
    {
        // Its button is nowhere, so the tap area stands in for it, and the phase ends when its steps run out.
        test::ExpectedError missing("NoSuchButton");
        // The wait covers both the search for the button and the typing, so the tap that follows
        // ends the step instead of completing its words.
        RunSeconds(3); // it is given time to appear
        EXPECT_TRUE(FindPressable("TutorialTap"));
        TapOn();
    }
    ASSERT_TRUE(RunUntil([] { return !Tutorial().IsTutorialPlay(); }, 5));
    EXPECT_TRUE(Done(6));
    RunSeconds(0.5);
    // Half a second lets the layer close before the lobby's own button is asked for; a layer left
    // behind would still cover it.
    EXPECT_FALSE(FindShown("TutorialLayer/Dialog"));
    EXPECT_TRUE(FindPressable("Songs"));
}

TEST_F(TutorialManagerTest, AStepNamingTwoShownButtonsIsAFault) {
    StartWithPhases("Twin");
    ASSERT_TRUE(RunUntil([] { return FindShown("Songs") != nullptr; }, 20));
    const auto songs = FindShown("Songs");
    // Both nodes carry the name and the tutorial's tag, and hang beside a button that is shown, so
    // both are fit to be the step's object. They are added before the phase runs, well ahead of
    // step 3, which looks for them.
    for (int i = 0; i < 2; ++i) songs->Parent()->AddChild("Twin").SetTag(TutorialManager::kTag);
    ASSERT_TRUE(RunUntil([] { return Tutorial().IsTutorialPlay(); }, 20));
    TapOn();
    TapOn();
    // Declared after the two text steps and before step 3 makes its search, which is when the
    // error comes.
    test::ExpectedError twice("2 things shown are named Twin");
    // The fault is reported, yet the lesson is not stuck: a copy of a Twin still appears.
    ASSERT_TRUE(RunUntil([] { return !FindActive("Highlights/Twin").empty(); }, 5));
}

TEST_F(TutorialManagerTest, ATapWhileTypingShowsTheWholeTextAndTheNextGoesOn) {
    StartWithPhases();
    ASSERT_TRUE(RunUntil([] { return FindShown("TutorialLayer/Dialog") != nullptr; }, 20));
    const auto text = FindShown("Dialog/Frame/Text")->Get<UI::CommonText>();
    const std::string whole = LanguageUtility::GetDescription("TUTORIAL_WELCOME_1");
    // A few frames are enough to have begun the words and far too few to finish them, which the
    // next line makes sure of.
    RunFrames(3);
    ASSERT_NE(text->GetText(), whole);
    Tap(FindPressable("TutorialTap"));
    // Compared with no frames run in between, so it is the tap that completes the words and not
    // the typing catching up.
    EXPECT_EQ(text->GetText(), whole);
    RunSeconds(0.3);
    Tap(FindPressable("TutorialTap"));
    RunSeconds(0.5);
    // The text equals the whole sentence only once its last letter is typed, hence the wait for it
    // instead of a single look.
    EXPECT_TRUE(RunUntil([&] { return text->GetText() == LanguageUtility::GetDescription("TUTORIAL_WELCOME_2"); }, 2));
}

TEST_F(TutorialManagerTest, SkipPassesTheTextStepsUpToTheNextEvent) {
    StartWithPhases();
    ASSERT_TRUE(RunUntil([] { return FindPressable("Guitar/Skip") != nullptr; }, 20));
    RunSeconds(1);
    // Stands before the tap, because skipping runs straight on into phase 6, whose button does not
    // exist.
    test::ExpectedError missing("NoSuchButton");
    Tap(FindPressable("Guitar/Skip"));
    // Both of phase 5's steps go by at once, its end with them, and phase 6 shows its step.
    ASSERT_TRUE(RunUntil([] { return Tutorial().GetCurPhase() == 6 && FindShown("TutorialLayer/Dialog"); }, 5));
    EXPECT_TRUE(Done(5));
    // Time for the search for the button to be given up and for the words to be typed out. Step 3
    // has an event, so it is where the skipping must have stopped.
    RunSeconds(3);
    EXPECT_EQ(FindShown("Dialog/Frame/Text")->Get<UI::CommonText>()->GetText(),
              LanguageUtility::GetDescription("TUTORIAL_WELCOME_3"));
}

// The opening hides the tower's menu a moment after it starts, and its last words show it again.
TEST_F(TutorialManagerTest, SkippingTheOpeningAtOnceLeavesTheMenuToPressPlay) {
    StartInLobby();
    ASSERT_TRUE(RunUntil([] { return FindPressable("Guitar/Skip") != nullptr; }, 20));
    // Tapped as soon as it can be, with no pause, so that the skip comes before the opening has
    // hidden the menu.
    Tap(FindPressable("Guitar/Skip"));
    ASSERT_TRUE(RunUntil([] { return FindPressable("Highlights/Play") != nullptr; }, 5));
    // A hiding still due from the opening would strike within this second, after the skip had
    // already shown the menu.
    RunSeconds(1);
    EXPECT_TRUE(FindPressable("Highlights/Play")) << "the copy stands where the menu's button stays";
    EXPECT_TRUE(FindShown("BottomPanel/Play"));
}

// A quick player may close what the first step's button opened before the second step looks for its own.
TEST_F(TutorialManagerTest, AStepWhoseButtonHasGoneBringsBackTheStepBefore) {
    StartWithTwoSteps("Options", "Later");
    ASSERT_TRUE(RunUntil([] { return FindShown("Songs") != nullptr; }, 20));
    // Made by the test so that it can be there or not at will. It has the tag and a size and an
    // image like a real button, and starts inactive, so step 11 finds nothing to point at.
    Node& later = FindShown("Songs")->Parent()->AddChild("Later");
    later.SetTag(TutorialManager::kTag);
    later.SetSize({120, 120});
    later.Add<engine::Image>();
    later.SetActive(false);
    ASSERT_TRUE(RunUntil([] { return FindPressable("Highlights/Options") != nullptr; }, 20));
    RunSeconds(1);
    Tap(FindPressable("Highlights/Options"));
    ASSERT_TRUE(RunUntil([] { return Step() == 11; }, 2));
    // Step 11 finds no button and the phase goes back to 10, with its copy there to be pressed
    // again; nothing is recorded as done on the way.
    EXPECT_TRUE(RunUntil([] { return Step() == 10 && FindPressable("Highlights/Options"); }, 5));
    EXPECT_FALSE(Done(2));

    // With the button now shown, the same tap leads to step 11 and stays there.
    later.SetActive(true);
    RunSeconds(1);
    Tap(FindPressable("Highlights/Options"));
    EXPECT_TRUE(RunUntil([] { return FindShown("Highlights/Later") != nullptr; }, 5));
    EXPECT_FALSE(FindShown("Highlights/Options"));
}

TEST_F(TutorialManagerTest, AStepWhoseButtonIsGoneForGoodBringsBackTheStepBeforeOnlyOnce) {
    // No node named Later is ever added here, so step 11 fails on both visits. The steps go 10,
    // 11, 10, 11, and on the second visit the tap area takes over instead of a third turn.
    StartWithTwoSteps("Options", "Later");
    ASSERT_TRUE(RunUntil([] { return FindPressable("Highlights/Options") != nullptr; }, 20));
    RunSeconds(1);
    Tap(FindPressable("Highlights/Options"));
    ASSERT_TRUE(RunUntil([] { return Step() == 10 && FindPressable("Highlights/Options"); }, 5));
    RunSeconds(1);
    Tap(FindPressable("Highlights/Options"));
    ASSERT_TRUE(RunUntil([] { return Step() == 11; }, 2));
    EXPECT_TRUE(RunUntil([] { return FindPressable("TutorialTap") != nullptr; }, 5));
    // Still the second step: without this limit the two steps would send the player back and forth
    // for ever.
    EXPECT_EQ(Step(), 11);
    EXPECT_FALSE(FindShown("Highlights/Options"));
}

// A new day can draw the mission afresh under the phase that points at its reward: its button goes grey.
TEST_F(TutorialManagerTest, AButtonSwitchedOffIsNoStepsButtonAndTheTapAreaGoesOn) {
    StartWithAStep(int(CheckType::Lobby), "Play");
    ASSERT_TRUE(RunUntil([] { return FindShown("BottomPanel/Play") != nullptr; }, 20));
    const auto play = FindShown("BottomPanel/Play")->Get<UI::CommonButton>();
    ASSERT_TRUE(play);
    // Done as soon as the button is shown and before a copy is made of it. The node stays visible,
    // so being shown is not enough to make it the step's button.
    play->SetInteractable(false);
    ASSERT_TRUE(RunUntil([] { return FindPressable("TutorialTap") != nullptr; }, 20));
    EXPECT_FALSE(FindShown("Highlights/Play"));
    RunSeconds(1);
    Tap(FindPressable("TutorialTap"));
    EXPECT_TRUE(RunUntil([] { return Done(2); }, 5));
}

// Wherever a step puts it, and wherever words on the screen send it instead, it hides none of the copy's own.
TEST_F(TutorialManagerTest, TheArrowStandsClearOfTheWordsOfWhatItPointsAt) {
    StartWithAStep(int(CheckType::Lobby), "Play");
    ASSERT_TRUE(RunUntil([] { return FindShown("Highlights/Play/Arrow") != nullptr; }, 20));
    const auto copy = FindShown("Highlights/Play");
    const auto arrow = FindShown("Highlights/Play/Arrow");
    // Starts from 1, as 0 is the place that steps without an arrow carry in these tables.
    for (int place = 1; place < std::ssize(Tutorial()._arrowOffsets); ++place) {
        SCOPED_TRACE(place);
        PointArrow(place);
        RunFrames(2);
        int words = 0;
        for (const VisibleText& text : VisibleTexts()) {
            // Words elsewhere on the screen are left out; the check is for those inside the copy,
            // next to which the arrow hangs.
            if (!text.node->IsWithin(*copy)) continue;
            ++words;
            EXPECT_FALSE(ScreenRectOf(*arrow).Overlaps(text.screenRect)) << text.text;
        }
        // Without a count, a copy that had lost its words would pass with nothing compared.
        EXPECT_GT(words, 0);
    }
}

TEST_F(TutorialManagerTest, ALobbyPhaseTurnsBackToTheTowersPage) {
    // Were the phase free to start at once, it would do so before the pager could be turned. The
    // high price holds it back until the test gives the tickets.
    StartWithAStep(int(CheckType::Lobby), "Play", "3,500"); // it waits for 500 tickets
    ASSERT_TRUE(RunUntilLobbyIsOpen());
    LobbyScrollController::Instance()->OnClickMoveContent(LobbyScrollType::Shop, ShopLocationType::RecommendedShop,
                                                          false, 0.2f);
    RunSeconds(1);
    ASSERT_EQ(LobbyScrollController::Instance()->CurScrollType(), LobbyScrollType::Shop);
    // Shows that the button really is out of reach from the shop, so finding its copy later means
    // that the pager was turned back.
    ASSERT_FALSE(FindPressable("BottomPanel/Play"));
    DataManager::PlayerInfo.SetRealTicket(500);
    // The answer true means that a phase was started by this very call.
    ASSERT_TRUE(Tutorial().CheckTutorial(CheckType::Lobby));
    EXPECT_TRUE(RunUntil([] { return FindPressable("Highlights/Play") != nullptr; }, 10));
}

// A tap while the layer grows in opens nothing that would then stand between the lesson and its button.
TEST_F(TutorialManagerTest, ATapWhileALobbyPhaseOpensOpensNoPopupUnderIt) {
    StartWithAStep(int(CheckType::Lobby), "Play", "3,500");
    ASSERT_TRUE(RunUntilLobbyIsOpen());
    RunSeconds(1);
    const auto share = FindPressable("SideButtons/BoostButtons/Share");
    ASSERT_TRUE(share);
    // The point is taken while the button can still be pressed; once the phase opens, the tap has
    // to be made by position, as a finger already on its way would.
    const Vec2 point = ScreenPoint(*share);
    DataManager::PlayerInfo.SetRealTicket(500);
    ASSERT_TRUE(Tutorial().CheckTutorial(CheckType::Lobby));
    // One frame puts the tap inside the opening of the layer. A longer wait would test the
    // finished layer instead.
    RunFrames(1);
    TapAt(point);
    EXPECT_TRUE(RunUntil([] { return FindPressable("Highlights/Play") != nullptr; }, 10));
    EXPECT_FALSE(FindShown("ScreenShotSharePopup/Group")) << "the tap opened the share popup under the lesson";
}

// A swipe before swiping is taught holds the pager's moves; the phase's turn back must not wait on it.
TEST_F(TutorialManagerTest, ALobbyPhaseTurnsBackAfterASwipeRefusedOnTheShopPage) {
    StartWithAStep(int(CheckType::Lobby), "Play", "3,500");
    ASSERT_TRUE(RunUntilLobbyIsOpen());
    const auto pager = LobbyScrollController::Instance();
    pager->OnClickMoveContent(LobbyScrollType::Shop, ShopLocationType::RecommendedShop, false, 0.2f);
    RunSeconds(1);
    ASSERT_EQ(pager->CurScrollType(), LobbyScrollType::Shop);
    // The drag is tried on the shop page and must leave the pager there, which the check after it
    // confirms before the phase is asked for.
    Drag(FindShown("ShopPage"), {300, 0});
    RunSeconds(1);
    ASSERT_EQ(pager->CurScrollType(), LobbyScrollType::Shop) << "the swipe is refused";
    DataManager::PlayerInfo.SetRealTicket(500);
    ASSERT_TRUE(Tutorial().CheckTutorial(CheckType::Lobby));
    EXPECT_TRUE(RunUntil([] { return FindPressable("Highlights/Play") != nullptr; }, 10));
}

// The lobby may still be moved while the layer opens; the phase's first button must be there when its step comes.
static void ALobbyPhasesFirstButtonIsBroughtBackAfter(void (*detour)()) {
    // Step 10 is plain words and step 11 points at Play. The first step gives the detour its
    // moment: the phase is already running, but its button has not been looked for yet.
    Resources::Override("CSVData/TutorialDataGroup",
                        "Index,CheckType,TriggerTypes,Value,LinkPhase,SavePhases,SavePhaseTrigger,TutorialDatas\n"
                        "int,int,int[],int[],int[],int[],int[],int[]\n"
                        "2,0,3,500,0,0,0,\"10,11\"\n");
    Resources::Override("CSVData/TutorialData",
                        "Index,Phase,Narrator,NarratorPostion,Description,EventType,ArrowPosType,ArrowType,"
                        "ObjectName,FinishDelay,End,BG,Save\n"
                        "int,int,int,int,string,int,int,int,string[],float,bool,bool,bool\n"
                        "10,2,0,0,TUTORIAL_NOTES_1,0,0,0,,0,FALSE,TRUE,FALSE\n"
                        "11,2,1,0,TUTORIAL_NOTES_2,1,1,0,Play,0,TRUE,TRUE,FALSE\n");
    StartInLobby();
    ASSERT_TRUE(RunUntilLobbyIsOpen());
    DataManager::PlayerInfo.SetRealTicket(500);
    ASSERT_TRUE(TutorialManager::Instance()->CheckTutorial(CheckType::Lobby));
    ASSERT_TRUE(RunUntil([] { return FindShown("TutorialLayer/Dialog") != nullptr; }, 10));
    detour();
    // Lets the detour's movement come to rest and the words be typed out, so that the single tap
    // below moves on to step 11.
    RunSeconds(2);
    Tap(FindPressable("TutorialTap"));
    ASSERT_TRUE(RunUntil([] { return FindPressable("Highlights/Play") != nullptr; }, 10));
    // The copy alone does not prove the way back: the pager must rest on the tower's page and no
    // popup may be left over it.
    EXPECT_EQ(LobbyScrollController::Instance()->CurScrollType(), LobbyScrollType::Main);
    EXPECT_FALSE(LobbyScene::Current()->IsOpenPop());
}

TEST_F(TutorialManagerTest, ALobbyPhasesFirstButtonIsBroughtBackFromTheShopPage) {
    // The lambda captures nothing, which it must not, since the helper takes a plain function
    // pointer.
    ALobbyPhasesFirstButtonIsBroughtBackAfter([] {
        LobbyScrollController::Instance()->OnClickMoveContent(LobbyScrollType::Shop, ShopLocationType::RecommendedShop,
                                                              false, 0.2f);
    });
}

// The song list's rows have buttons of the same name.
TEST_F(TutorialManagerTest, ALobbyPhasesFirstButtonIsBroughtBackFromUnderTheSongList) {
    // With the list open, a search by name alone could settle on a row's Play; the helper's last
    // check, that no popup is open, rules that out.
    ALobbyPhasesFirstButtonIsBroughtBackAfter([] { TowerUI::Instance()->OnClickSongs(); });
}

// The panel under the tower holds most of what the lobby's phases point at; a sheet opened just before hides it.
TEST_F(TutorialManagerTest, ALobbyPhaseClosesTheSheetThatHidesThePanel) {
    StartWithAStep(int(CheckType::Lobby), "Checklist", "3,12");
    ASSERT_TRUE(RunUntilLobbyIsOpen());
    // The checklist opens with the first object's phase, which comes before its own.
    DataManager::PlayerInfo.TutorialInfo.SetTutorialInfo(4, true);
    // The record of phase 4 was written directly, so the panel has to be told to look at its locks
    // again.
    TowerUI::Instance()->RefreshLocks();
    DataManager::PlayerInfo.AddTicket(10);
    Tap(FindShown("Install"));
    RunSeconds(1);
    // The precondition of the test: the sheet does hide the button before the phase is asked for.
    ASSERT_FALSE(FindPressable("BottomPanel/Checklist"));
    Tutorial().CheckTutorial(CheckType::Lobby);
    EXPECT_TRUE(RunUntil([] { return FindPressable("Highlights/Checklist") != nullptr; }, 10));
}

TEST_F(TutorialManagerTest, ALobbyPhaseLeftWithTheLobbyComesAgainAtItsNextCheck) {
    StartWithAStep(int(CheckType::Lobby), "Play");
    ASSERT_TRUE(RunUntil([] { return FindPressable("Highlights/Play") != nullptr; }, 20));
    DataManager::InGameInfo.SetSelectedMusicIndex(1, false);
    PlayExit::ToNextSong();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::ActiveName() == "InGame"; }, 20));
    RunSeconds(1);
    // Leaving the scene takes the phase and its layer away without recording it. Being not done is
    // what lets a later check start it again, and the song's own start must be free meanwhile.
    EXPECT_FALSE(Tutorial().IsTutorialPlay());
    EXPECT_FALSE(FindShown("TutorialLayer"));
    EXPECT_FALSE(Done(2));
    EXPECT_TRUE(RunUntil([] { return FindPressable("InGame/Canvas/TouchToPlay") != nullptr; }, 10));
}

// Before the song's start is offered, the tutorial has been asked, and it points at the start itself.
TEST_F(TutorialManagerTest, TheSongStartsOnlyWhenTheTutorialHasHadItsSay) {
    // The lobby is started here too, but the phase is tied to the check made at a song's start, so
    // it waits until the game scene.
    StartWithAStep(int(CheckType::InGameStart), "TouchToPlay");
    DataManager::InGameInfo.SetSelectedMusicIndex(1, false);
    PlayExit::ToNextSong();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::ActiveName() == "InGame"; }, 20));
    bool offeredEarly = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Looked at on every turn of the wait, and before the copy is, so even the turn that
            // ends the wait is counted. One sight of the uncovered button is remembered to the
            // end.
            offeredEarly = offeredEarly || FindPressable("InGame/Canvas/TouchToPlay");
            return FindPressable("Highlights/TouchToPlay") != nullptr;
        },
        20));
    EXPECT_FALSE(offeredEarly);
    RunSeconds(0.5);
    Tap(FindPressable("Highlights/TouchToPlay"));
    // The tap falls on the copy, yet the song's own button goes too: pressing a copy has to work
    // what it stands for.
    EXPECT_TRUE(RunUntil([] { return Done(2) && !FindShown("InGame/Canvas/TouchToPlay"); }, 5));
}

// Phase 12 points at the button that builds the second floor; once that stands, there is nothing to point at.
TEST_F(TutorialManagerTest, TheFirstFloorsEndIsPassedOnceTheNextFloorStands) {
    Resources::Override("CSVData/TutorialDataGroup",
                        "Index,CheckType,TriggerTypes,Value,LinkPhase,SavePhases,SavePhaseTrigger,TutorialDatas\n"
                        "int,int,int[],int[],int[],int[],int[],int[]\n"
                        "12,0,3,500,0,0,0,10\n");
    Resources::Override("CSVData/TutorialData",
                        "Index,Phase,Narrator,NarratorPostion,Description,EventType,ArrowPosType,ArrowType,"
                        "ObjectName,FinishDelay,End,BG,Save\n"
                        "int,int,int,int,string,int,int,int,string[],float,bool,bool,bool\n"
                        "10,12,0,0,TUTORIAL_FLOOR_2,1,1,0,CreateTower,0,TRUE,TRUE,FALSE\n");
    StartInLobby();
    ASSERT_TRUE(RunUntilLobbyIsOpen());
    auto& player = DataManager::PlayerInfo;
    player.SetRealTicket(500);
    // Tickets for the trigger are there, so the standing floor is the only reason for the refusal.
    // The check then does two things: it starts nothing, and it records phase 12 as done so that
    // phases waiting for it are not held up.
    player.SetFloorLevel(2);
    EXPECT_FALSE(Tutorial().CheckTutorial(CheckType::Lobby));
    EXPECT_TRUE(Done(12));
    // The player's data is static and would carry the second floor beyond this test.
    player.SetFloorLevel(1);
}

// The shipped phases: one whose turn has come and whose lesson is gone for good is out of reach, as is every phase
// left when the tutorial ends; a phase still waiting for the one before it is not judged yet.
TEST_F(TutorialManagerTest, APhaseIsOutOfReachOnlyOnceItsTurnHasComeAndItsLessonIsGone) {
    StartInLobby();
    ASSERT_TRUE(RunUntilLobbyIsOpen());
    auto& progress = DataManager::PlayerInfo.TutorialInfo;
    // A phase without a row answers false, the same as one that can still be reached.
    const auto reach = [](int phase) {
        const auto* row = KVRTUtility::TutorialDataGroupUtility::GetTutorialInfoData(phase);
        return row && TutorialManager::IsOutOfReach(*row);
    };
    // From here the order of the records is the test: each call brings one more phase to its turn,
    // and the checks beside it are true only at that point.
    progress.SetTutorialInfo(1, true);
    EXPECT_FALSE(reach(10000)) << "the tickets for a first song that did not end";
    progress.SetTutorialInfo(3, true);
    EXPECT_TRUE(reach(10000)) << "after the first song's result";
    EXPECT_FALSE(reach(1)) << "done";

    EXPECT_FALSE(reach(17)) << "its turn comes after the missions' lesson";
    progress.SetTutorialInfo(16, true);
    EXPECT_TRUE(reach(17)) << "the gift box it opens is not full";
    // Fills the need of the current gift box, the one thing phase 17 lacked, so it comes back
    // within reach without any change to its own record.
    BonusBoxUtility::FTUEFinishCurrentConfig();
    EXPECT_FALSE(reach(17));
    progress.SetTutorialInfo(17, true);
    EXPECT_TRUE(reach(18)) << "no box is being opened";

    progress.SetTutorialInfo(11, true);
    EXPECT_FALSE(reach(14));
    // Phase 14 had its turn and could be reached; the finished recipe alone takes its lesson away.
    // It is undone again so that the last check does not rest on it.
    DataManager::PlayerInfo.RecipeInfo.SetRecipeComplete(101, true);
    EXPECT_TRUE(reach(14)) << "its recipe is crafted already";
    DataManager::PlayerInfo.RecipeInfo.SetRecipeComplete(101, false);

    // Phase 10 is out of reach here because the tutorial has ended, and not because its own lesson
    // is gone.
    progress.SetTutorialInfo(14, true);
    progress.SetTutorialInfo(12, true);
    EXPECT_TRUE(reach(10)) << "the tutorial is over without it";
}

// The shipped phases: each is listed, ends, and says things that are texts.
// Wherever the dialog goes to stay clear of what its step points at, its words keep a column of a line's worth:
// Japanese, which breaks between any two letters, once fell into four lines of four beside the narrator.
TEST_F(TutorialManagerTest, ALessonsWordsKeepAWideColumnWhereverTheDialogGoes) {
    OptionDataManager::Instance().SetLanguageType(LanguageType::Japanese);
    FontUtility::Instance().ClearFont();
    // The four buttons lie in different parts of the screen, so the dialog has to take a different
    // place for each.
    for (const std::string button : {"Book", "Missions", "GiftBox", "Play"}) {
        SCOPED_TRACE(button);
        // The tables are replaced and the lobby started anew for each button, since the step's
        // object is written into its row.
        Resources::Override("CSVData/TutorialDataGroup",
                            "Index,CheckType,TriggerTypes,Value,LinkPhase,SavePhases,SavePhaseTrigger,TutorialDatas\n"
                            "int,int,int[],int[],int[],int[],int[],int[]\n"
                            "2,0,0,0,0,0,0,10\n");
        Resources::Override("CSVData/TutorialData",
                            "Index,Phase,Narrator,NarratorPostion,Description,EventType,ArrowPosType,ArrowType,"
                            "ObjectName,FinishDelay,End,BG,Save\n"
                            "int,int,int,int,string,int,int,int,string[],float,bool,bool,bool\n"
                            "10,2,0,1,TUTORIAL_BOARD_2,1,1,0," +
                                button + ",0,TRUE,TRUE,FALSE\n");
        StartInLobby();
        ASSERT_TRUE(RunUntil([] { return FindShown("TutorialLayer/Dialog") != nullptr; }, 20));
        RunSeconds(1.5);
        // Measures the width of the text's own node, which is what the lines break at, and not
        // that of the dialog around it.
        EXPECT_GE(Tutorial()._descTxt->GetNode().Size().x, 340.f);
    }
    // Language and fonts are shared by the whole run, so both are put back together, as they were
    // changed.
    OptionDataManager::Instance().SetLanguageType(LanguageType::English);
    FontUtility::Instance().ClearFont();
}

// Reads the tables without playing them: a phase that could never end, or a step without a text or
// a name for its object, shows up here before a player meets it.
TEST(TutorialContent, EveryPhaseCanEndAndSpeaksInTexts) {
    TutorialManager::isEnabled = true;
    StartInLobby();
    const auto& phases = KVRTUtility::TutorialDataGroupUtility::TutorialGroupTableData();
    ASSERT_GT(phases.Count(), 0);
    for (const TutorialDataGroupCSVData* phase : phases) {
        SCOPED_TRACE(phase->Index);
        EXPECT_FALSE(phase->TriggerTypes.empty());
        // Triggers and values are matched by position, so a list of another length would leave a
        // trigger without its value.
        EXPECT_EQ(phase->TriggerTypes.size(), phase->Value.size());
        bool ends = false;
        for (const int index : phase->TutorialDatas) {
            const auto* step = KVRTUtility::TutorialDataUtility::GetTutorialInfoDataByIndex(index);
            // This must stop the test, as the lines below read through the pointer.
            ASSERT_TRUE(step && step->Index == index) << "step " << index;
            EXPECT_EQ(step->Phase, phase->Index) << "step " << index;
            // A key that comes back as itself has no text behind it.
            EXPECT_NE(LanguageUtility::GetDescription(step->Description), step->Description) << "step " << index;
            const auto type = TutorialEventType(step->EventType);
            if (type == TutorialEventType::None) EXPECT_EQ(step->FinishDelay, 0) << "a step that can be skipped";
            // The first name is looked at only after the list is known to hold one, so the two
            // tests must stay in this order.
            if (type == TutorialEventType::ObjectCopy || type == TutorialEventType::SpineCopy)
                EXPECT_FALSE(step->ObjectName.empty() || step->ObjectName.front().empty()) << "step " << index;
            // One step with End is enough for the phase, wherever it stands in the list.
            ends = ends || step->End;
        }
        EXPECT_TRUE(ends);
    }
}

} // namespace KVRT
