/*
 * Drives the play screen through its counters, notes and background and checks what a player would
 * then see. A test enters a song, often takes the waiting sign away with EndTheWait, calls a
 * setter on Hud() or on a manager of Song(), lets frames run and looks up shown nodes by name.
 * Missions and themes are set before the song is entered. Some tests also write into table rows
 * through const_cast to get numbers of their own.
 */
#include "core/scene/fade_in_out.h"
#include "core/view/gradient.h"
#include "data/queries/music_thema_info_utility.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "gamemode/display/challenge_item.h"
#include "gamemode/display/challenge_item_tooltip.h"
#include "gamemode/display/in_game_thema_bg_manager.h"
#include "gamemode/display/note_line_manager.h"
#include "gamemode/display/note_score_ui.h"
#include "gamemode/display/screen_fixture.h"
#include "ui/util/global_value_utility.h"

namespace test {
namespace {

using testing::ElementsAre;
using PlayDisplay = PlayScreenTest;

constexpr int kDefaultTheme = 10000;

TEST_F(PlayDisplay, TempoStepsFollowTheListThenGrowAndShrinkPastTheInflection) {
    Enter(kPianoSong);
    // Writes into the table row that the display itself reads, so the steps below follow these
    // numbers and not the song's.
    auto& row = const_cast<MusicInfoCSVData&>(*Hud().MusicInfo());
    const auto steps = [&](GameModeType mode, int count, bool slowdown = false) {
        // Init starts the count again, so each list begins at the first step.
        Hud().Init(kPianoSong, mode);
        std::vector<float> targets;
        while (std::ssize(targets) < count) {
            Hud().NextStepEventSpeedUp(mode == GameModeType::ClearMode, slowdown);
            targets.push_back(Hud().TargetBpm());
        }
        return targets;
    };
    row.BpmStep = {120, 130, 140};
    row.AddBpm = 10;
    // The song starts at 120; once the list ends at 140, each step adds AddBpm.
    EXPECT_THAT(steps(GameModeType::ClearMode, 4), ElementsAre(130, 140, 150, 160));
    row.ChallengeStartBpm = 100;
    // A slowdown halves the step of 10 to 5.
    EXPECT_THAT(steps(GameModeType::ChallengeMode, 2, true), ElementsAre(105, 110));
    row.ChallengeStartBpm = 225;
    // From 225 on the steps are 10, 5, 4, 3, 2 and 2.
    EXPECT_THAT(steps(GameModeType::ChallengeMode, 6), ElementsAre(235, 240, 244, 247, 249, 251));
    // The target stops at 1000, which 894 more steps of 2 from 251 would have passed.
    EXPECT_EQ(steps(GameModeType::ChallengeMode, 900).back(), 1000);
}

TEST_F(PlayDisplay, AStarBorrowsTheCentreFromTheScore) {
    Enter(kPianoSong);
    EndTheWait();
    Hud().PointAppearAction();
    Hud().SetPoint(1, true);
    RunSeconds(1);
    Hud().SetScore(7, true);
    // The star still holds the centre a second after it came, so a new score waits; half a second
    // later the centre is free.
    EXPECT_FALSE(Shows("ClearMode/Score"));
    RunSeconds(0.5);
    Hud().SetScore(8, false);
    EXPECT_EQ(TextOf("ClearMode/Score"), "8");

    RunSeconds(1);
    Hud().SetPoint(2, true);
    // No SetScore follows the second star, so the score has to come back by itself.
    RunSeconds(2.1);
    EXPECT_TRUE(Shows("ClearMode/Score"));
}

TEST_F(PlayDisplay, ABonusCounterStaysForTwoSecondsAfterItsLastChange) {
    Enter(kPianoSong);
    EndTheWait();
    Hud().SetBonusBox(1, true);
    RunSeconds(1.5);
    Hud().SetBonusNoteGold(2, true);
    RunSeconds(1.9);
    // The boxes last changed 3.4 seconds ago, the gold 1.9: each counter keeps its own time, and a
    // change to one does not prolong the other.
    EXPECT_FALSE(Shows("BonusBoxes"));
    EXPECT_EQ(TextOf("BonusGold/Count"), "2");
    RunSeconds(0.2);
    EXPECT_FALSE(Shows("BonusGold"));
}

TEST_F(PlayDisplay, AMissionIsAnnouncedOnceAndHandsItsScoreOn) {
    DataManager::MissionInfo.ChallengeMissionInfo.SetChallengeMission(kPianoSong, 1, 0, 300, 1, false, false);
    EnterChallenge();
    EXPECT_EQ(TextOf("GoalScore"), "300");
    EndTheWait();
    Hud().SetScore(299, false);
    EXPECT_EQ(TextOf("Mission/Goal"), "/300");
    // Reaching the goal is enough. 301 arrives while the announcement still shows, so the
    // challenge counter has to take over the latest score and not the 300.
    Hud().SetScore(300, false);
    Await("MissionClear");
    Hud().SetScore(301, false);
    RunSeconds(2.2);
    EXPECT_EQ(TextOf("ChallengeMode/Score"), "301");
    // The goal is already passed, so a higher score must not announce it again.
    Hud().SetScore(302, false);
    RunFrames(10);
    EXPECT_FALSE(Shows("MissionClear"));
}

// Before the start the first tiles wait at the top of their lanes, where the player looks for the first one: nothing
// that shows covers them, on any screen.
TEST_F(PlayDisplay, NothingCoversTheTilesThatWaitForTheStart) {
    DataManager::MissionInfo.ChallengeMissionInfo.SetChallengeMission(kPianoSong, 1, 0, 300, 1, false, false);
    Player().SuperRecoveryPotion = 1;
    constexpr int kSizes[][2] = {{720, 1280}, {720, 1600}, {960, 1280}};
    for (const bool challenge : {false, true}) {
        challenge ? EnterChallenge() : Enter(kPianoSong);
        for (const auto& [width, height] : kSizes) {
            SCOPED_TRACE(fmt::format("{}, {} x {}", challenge ? "challenge" : "clear", width, height));
            Screen::SetSize(width, height);
            RunSeconds(0.4);
            const Viewpoint view = Viewpoint::Current();
            // Taken through the same view as the tiles, so that both are in screen units.
            const Rect screen = view.WorldRectToScreen(view.WorldRect());
            std::vector<Rect> tiles;
            for (const auto& note : Song().UseNoteList()) {
                if (note->NoteType() != GuitarNoteType::Tap && note->NoteType() != GuitarNoteType::Long) continue;
                const Rect tile = view.WorldRectToScreen(note->_collider->WorldBounds());
                if (tile.Overlaps(screen)) tiles.push_back(tile);
            }
            // With no tile on the screen the overlap checks below would pass without testing
            // anything.
            ASSERT_FALSE(tiles.empty());

            // These must be showing, since a hidden node is skipped below and would count as
            // covering nothing.
            std::vector<std::string_view> needed{"Back", "TouchToPlay/Sign"};
            if (challenge) needed.insert(needed.end(), {"MissionGoal", "Items"});
            for (const auto name : needed) EXPECT_TRUE(Shows(name)) << name;
            for (const auto name : {"Back", "TouchToPlay/Sign", "MissionGoal", "Items", "Energy", "ClearMode",
                                    "ChallengeMode", "Mission", "Rank", "BonusGold"}) {
                for (const auto& node : FindActive(name)) {
                    if (!IsShown(*node)) continue;
                    const Rect rect = ScreenRectOf(*node);
                    for (const Rect& tile : tiles) EXPECT_FALSE(rect.Overlaps(tile)) << name;
                }
            }
        }
        // The size outlives the scene, so whatever runs next would inherit it.
        Screen::SetSize(720, 1280);
    }
}

// The scene fades in before the wait for a touch begins. Counters shown under the fade would vanish as the wait began.
TEST_F(PlayDisplay, TheCountersStayAwayFromTheSceneFadeToTheStart) {
    DataManager::InGameInfo.SetSelectedMusicIndex(kPianoSong, false);
    PlayExit::ToNextSong();
    ASSERT_TRUE(RunUntil([] { return RunningSong() && Song().IsLoaded(); }));
    int fadeFrames = 0;
    float mostShown = 0;
    ASSERT_TRUE(RunUntil([&] {
        // The fade is counted and the highest opacity kept, so that a flash of a single frame is
        // caught.
        fadeFrames += IsSceneInTransition();
        for (const auto& hud : FindActive("Display/Hud"))
            mostShown = std::max(mostShown, hud->Get<CanvasGroup>()->Alpha());
        return Song()._touchToPlay->IsActiveSelf();
    }));
    // Proves that the fade was watched at all; otherwise the 0 below would mean little.
    EXPECT_GT(fadeFrames, 5);
    EXPECT_EQ(mostShown, 0);
    Start();
    RunSeconds(0.5);
    EXPECT_EQ(FindActive("Display/Hud").front()->Get<CanvasGroup>()->Alpha(), 1);
}

// Tiles pass under the score, so its digits sit on a dark pill that fits them and keeps note glyphs from joining them.
TEST_F(PlayDisplay, TheScoreSitsOnAPillThatFitsItsDigits) {
    const auto rectOf = [](std::string_view path) {
        const auto text = FindShown(path)->GetInChildren<Text>();
        for (const auto& shown : VisibleTexts()) {
            if (shown.node == text->GetNode()) return shown.screenRect;
        }
        // The empty rectangle stands for text that is not visible, which expectBacked then
        // reports.
        return Rect{};
    };
    const auto expectBacked = [](std::string_view group, std::initializer_list<Rect> digits) {
        const auto backing = FindShown(fmt::format("{}/Backing", group));
        if (!backing) {
            ADD_FAILURE() << group << " has no backing";
            return Rect{};
        }
        EXPECT_GE(backing->Get<Image>()->GetColor().a, 0.85f);
        const Rect pill = ScreenRectOf(*backing);
        for (const Rect& rect : digits) {
            EXPECT_FALSE(rect.IsEmpty()) << group;
            // Two opposite corners inside mean that the whole rectangle is inside.
            EXPECT_TRUE(pill.Contains(rect.Min()) && pill.Contains(rect.Max())) << group;
        }
        return pill;
    };

    Enter(kPianoSong);
    EndTheWait();
    const Rect narrow = expectBacked("ClearMode", {rectOf("ClearMode/Score")});
    Hud().SetScore(12345, false);
    RunFrames();
    EXPECT_GT(expectBacked("ClearMode", {rectOf("ClearMode/Score")}).width, narrow.width + 150);

    DataManager::MissionInfo.ChallengeMissionInfo.SetChallengeMission(kPianoSong, 1, 0, 300, 1, false, false);
    EnterChallenge();
    EndTheWait();
    Hud().SetScore(41, false);
    RunFrames();
    expectBacked("Mission", {rectOf("Mission/Score"), rectOf("Mission/Goal")});
    // The challenge's own counter stays blank while the mission's counts, and so does its pill.
    EXPECT_FALSE(Shows("ChallengeMode/Backing"));
}

TEST_F(PlayDisplay, TheGaugeWarnsFromATenthDownAndARepeatedPotionStateIsIgnored) {
    EnterChallenge();
    Hud().SetChallengeGauge(0.1001f, true);
    EXPECT_EQ(Hud()._challengeGauge->GetSprite(), Hud()._greenGaugeSprite);
    // The limit itself already warns: 0.1001 is green, 0.1 is red.
    Hud().SetChallengeGauge(0.1f, true);
    EXPECT_EQ(Hud()._challengeGauge->GetSprite(), Hud()._redGaugeSprite);

    int first = 0, second = 0;
    Hud().SetPotionAniState(InGamePlayUIManager::PotionAniState::Miss, [&] { ++first; });
    // The same state again is dropped together with its callback, not queued.
    Hud().SetPotionAniState(InGamePlayUIManager::PotionAniState::Miss, [&] { ++second; });
    RunSeconds(1);
    EXPECT_EQ(std::pair(first, second), std::pair(1, 0));
}

TEST_F(PlayDisplay, OnlyOwnedItemsArePickedAndAPurchaseKeepsThePick) {
    Player().SlowdownItem = 2;
    EnterChallenge();
    EXPECT_TRUE(Shows("Endurance/Buy"));
    // Goes past the button: with no endurance item owned, the call has to pick nothing.
    Hud()._challengeItems.back()->OnSelectItem();
    Press("Slowdown/Pick");
    EXPECT_FALSE(Song().UseEnduranceItem());
    EXPECT_TRUE(Song().UseSlowdownItem());
    EXPECT_TRUE(Shows("Slowdown/Tooltip"));
    // The touch on an item must not count as the touch that starts the song.
    EXPECT_FALSE(Song().IsStarted());

    Player().EnduranceItem = 1;
    Song().RefreshChallengeItem();
    EXPECT_TRUE(Shows("Slowdown/Selected"));
    EXPECT_FALSE(Shows("Endurance/Buy"));
    Press("Endurance/Pick");
    // A second press on a picked item gives it up.
    Press("Slowdown/Pick");
    EXPECT_TRUE(Song().UseEnduranceItem());
    EXPECT_FALSE(Song().UseSlowdownItem());
    EXPECT_FALSE(Shows("Tooltip"));

    // Rows beyond the buttons are left out.
    Hud()._challengeItems = {Hud()._challengeItems[0]};
    Player().SuperRecoveryPotion = 5;
    Song().RefreshChallengeItem();
    EXPECT_EQ(TextOf("SuperPotion/Count"), "5");
}

TEST_F(PlayDisplay, TheTooltipGrowsFromItsFourthLineOn) {
    EnterChallenge();
    auto& tooltip = *Hud()._challengeItemTooltip;
    // Up to three lines fit in 114. Lines four and five add 22 each: 114 + 44 = 158.
    for (const auto& [text, height] : {std::pair{"a", 114.f}, {"a\nb\nc\nd\ne", 158.f}}) {
        tooltip.SetTooltip(FindShown("Items"), text, true);
        RunSeconds(0.2);
        EXPECT_NEAR(tooltip._bubble->Size().y, height, 1) << text;
    }
}

TEST_F(PlayDisplay, AHoldsScoreFollowsItUntilTheEndLineOrTheTimeLimit) {
    Enter(kPianoSong);
    auto& scores = *Song()._noteScoreUI;
    Node& note = Node::Create("Note");
    scores.SetGamePlay(true);
    scores.SetNoteScore(4, note);
    // Moved only after the score was set, so a score found at -2 has followed the note.
    note.SetPosition(Vec2{1, -2});
    RunSeconds(2.9);
    EXPECT_EQ(TextOf("InUse/NoteScore"), "+4");
    EXPECT_NEAR(FindShown("InUse/NoteScore")->Position().y, -2, 0.01);
    RunSeconds(0.8);
    EXPECT_EQ(scores._useParent->ChildCount(), 0);

    scores.SetNoteScore(3, note);
    // Below the end line, so the score goes within two frames, long before its time is up.
    note.SetPosition(Vec2{1, -9});
    RunFrames(2);
    EXPECT_EQ(scores._useParent->ChildCount(), 0);
}

TEST_F(PlayDisplay, OnlyGuitarLanesRing) {
    for (const int song : {kPianoSong, kGuitarSong}) {
        Enter(song);
        auto& lanes = *Song()._noteLineManager;
        // -1 is the lane that a bad note line gives, and it has to be passed over.
        for (const int lane : {-1, 2, 4}) lanes.NoteLineUpdate(lane);
        EXPECT_EQ(lanes._lineSpines[2]->GetColor(), song == kGuitarSong ? lanes._hitColor : lanes._defaultColor);
        lanes.DisableNoteLine(true);
        RunSeconds(1);
        EXPECT_EQ(lanes._lineSpines[2]->Alpha(), 0);
    }
}

TEST_F(PlayDisplay, ASongsOwnThemeWinsAndAMissingThemeLeavesTheSky) {
    Player().MusicInfo.SetThemaInfo(kPianoSong, kDefaultTheme);
    // A preview left over from elsewhere has to yield to the song's own theme and be reset to 0.
    GlobalValueUtility::gPreviewThemaIndex = 2;
    Enter(kPianoSong, true);
    auto theme = Song()._themaBGManager;
    EXPECT_EQ(theme->ThemaIndex(), kDefaultTheme);
    EXPECT_EQ(GlobalValueUtility::gPreviewThemaIndex, 0);
    theme->SetStep(2);
    // Comes before the change to step 2 has had a frame, and the last call wins. Steps count from
    // 1, so step 3 takes the colours at index 2.
    theme->SetStep(3);
    RunSeconds(0.6);
    EXPECT_EQ(theme->_gradient->EffectGradient.colorKeys[1].color,
              MusicThemaInfoUtility::GetThemaData(kDefaultTheme)->StepColorInfos()[2].colorKeys[1].color);

    Player().GlobalThemaIndex = 0;
    Enter(kGuitarSong);
    theme = Song()._themaBGManager;
    const ColorGradient sky = theme->_gradient->EffectGradient;
    // With theme 0 there is nothing to change to, so neither call may touch the gradient.
    theme->SetStep(1);
    theme->ClearSpecialThemaAnimation();
    RunSeconds(1);
    EXPECT_EQ(theme->_gradient->EffectGradient, sky);
}

TEST_F(PlayDisplay, ALayeredThemeStacksItsStepsAndKeepsTheFirstWhenCleared) {
    constexpr int kLayeredTheme = 1;
    auto& row = const_cast<MusicThemaInfoCSVData&>(*MusicThemaInfoUtility::GetThemaData(kLayeredTheme));
    row.AnimationPhase1 = {"0"};
    row.AnimationPhase2 = {"0", "glow", "0"};
    Player().GlobalThemaIndex = kLayeredTheme;
    Enter(kPianoSong);
    auto& theme = *Song()._themaBGManager;
    // No shipped theme has a named layer, so its last step stands in for one.
    const_cast<Animation*>(theme._bgSpine->Data()->FindAnimation("3"))->name = "2_glow";
    // Lets the blends end, then reads track after track until one has no entry.
    const auto tracks = [&] {
        RunSeconds(2);
        std::vector<std::string> names;
        while (const auto* entry = theme._bgSpine->State().Current(int(names.size())))
            names.push_back(entry->GetAnimation().name);
        return names;
    };
    theme.SetStep(1);
    EXPECT_THAT(tracks(), ElementsAre("1", "2", "2_glow"));
    theme.ClearSpecialThemaAnimation();
    theme.SetStep(0);
    // Clearing leaves the upper tracks in place with Empty on them, while the lowest keeps playing
    // the first step.
    EXPECT_THAT(tracks(), ElementsAre("1", "Empty", "Empty", "Empty"));
}

TEST_F(PlayDisplay, BackgroundNotesComeInAtMostTwoBatchesAndAllGoBack) {
    Enter(kPianoSong);
    auto& theme = *Song()._themaBGManager;
    theme.StartSecondPhase();
    theme.StartLastPhase();
    theme.StartLastPhase();
    theme.FadePrticle(true);
    RunSeconds(2);
    // Four calls have been made, yet 40 notes are out: two batches of 20, so a repeated call adds
    // none.
    EXPECT_EQ(FindActive("TowerNote").size() + FindActive("StarNote").size(), 40u);
    EXPECT_GT(FindActive("StarNote")[0]->Position().x, theme._phaseStart->Position().x);
    theme.GameEnd();
    EXPECT_FALSE(Shows("PhaseNotes"));
}

} // namespace
} // namespace test
