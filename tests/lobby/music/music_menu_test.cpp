/*
 * Drives the song list from an open lobby by tapping, dragging and waiting, then reads the outcome
 * from the shared player data, the data of the game about to start or the state of the sound.
 * Press and Scroll also run time forward, so the seconds spent in them decide which animations,
 * loads and payments are over when the next line runs. Some tests reach past the taps into rows
 * and controllers, to set up a moment or a content that taps would not reliably give.
 */
#include "core/assets/addressable_loader.h"
#include "core/scene/popups.h"
#include "data/csv/csv_data_manager.h"
#include "data/options/option_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/audio/audio_device.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/stage.h"
#include "engine/canvas/text.h"
#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "gamemode/sound/sound_manager.h"
#include "lobby/lobby_support.h"
#include "lobby/music/music_list_scroll_controller.h"
#include "lobby/music/music_list_scroll_item.h"
#include "lobby/music/prev_music_list_popup.h"
#include "lobby/music/secret_music_popup.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/util/font_utility.h"

namespace KVRT {
namespace {

using namespace test;

class SongPopup : public testing::Test {
protected:
    void SetUp() override {
        StartInOpenLobby();
        SetGold(100);
        player.TotalMusicPlayed = 1;
    }

    // Adds the signed difference to what the player holds: going from 100 to 9 adds -91.
    void SetGold(int gold) { player.AddGold(gold - player.Gold()); }
    static void Press(std::string_view path, double thenSeconds = 0.6) {
        const auto node = FindShown(path);
        ASSERT_TRUE(node) << path;
        Tap(node);
        RunSeconds(thenSeconds);
    }
    // A positive distance moves on to later rows, a negative one back towards offset 0. The second
    // afterwards lets the list come to rest before anything is measured.
    static void Scroll(float distance) {
        Drag(FindShown("StagePage/List"), {0, distance});
        RunSeconds(1);
    }
    static float Offset() { return FindShown("StagePage/List")->Get<ScrollRect>()->content->AnchoredPosition().y; }
    // Goes by volume, not by playback, so lobby music that is turned down to zero counts as
    // unheard even if it still runs.
    static bool IsMusicHeard() { return SoundManager::Instance().BGMSound()->Volume() > 0; }
    static bool IsClipPlaying() { return SoundManager::Instance().PreviewBGM()->IsPlaying(); }
    // Runs two seconds of the game itself, so a preview moves on by that much with each call. Any
    // sound that starts meanwhile counts, which is why nothing is tapped during the wait.
    static bool AreNotesHeard() {
        const size_t before = AudioDevice::As().played.size();
        RunSeconds(2);
        return AudioDevice::As().played.size() > before;
    }

    PlayerInfoData& player = DataManager::PlayerInfo;
    InGamePlayData& play = DataManager::InGameInfo;
};

// Song 1 costs 10 in the mode that holds at the tap. The second song, the row's refresh and the
// change of mode all come before the scene changes, and none of them may alter what was chosen or
// charge again: 100 - 10 leaves 90.
TEST_F(SongPopup, TheFirstTapFixesTheSongTheModeAndThePrice) {
    Press("Songs");
    Press("Song1/Play", 0);
    // Past the cover of the flying coins, as their timing may change.
    FindShown("Song2")->Get<MusicListScrollItem>()->OnClickPlay();
    FindShown("Song1")->Get<MusicListScrollItem>()->UpdateContent({});
    player.SetCurrGameMode(GameModeType::ChallengeMode);
    ASSERT_TRUE(RunUntilScene("InGame"));
    EXPECT_EQ(play.SelectMusicIndex, 1);
    EXPECT_EQ(player.CurrGameMode, GameModeType::ClearMode);
    EXPECT_EQ(player.Gold(), 90);
}

TEST_F(SongPopup, AFailedPaymentLeavesItOpenAndWorking) {
    Press("Songs");
    Press("Song1/Play");
    // The price is not yet taken 0.6 seconds after the tap, so 9 gold makes the payment of 10
    // fail. The six seconds let that failure play out before the popup is used again.
    SetGold(9);
    RunSeconds(6);
    // Exactly the price in challenge mode, so the second attempt has to end at 0.
    SetGold(15);
    Press("Mode");
    Press("Song2/Play");
    ASSERT_TRUE(RunUntilScene("InGame"));
    EXPECT_EQ(play.SelectMusicIndex, 2);
    EXPECT_EQ(player.CurrGameMode, GameModeType::ChallengeMode);
    EXPECT_EQ(player.Gold(), 0);
}

// The channel edition's rubies stand for the video that the ordinary edition plays.
class ChannelSongPopup : public SongPopup {
protected:
    void SetUp() override {
        // Set before the base class starts the lobby, so that the start already runs as this
        // edition.
        Settings::Set("channel/edition", true);
        SongPopup::SetUp();
    }
};

TEST_F(ChannelSongPopup, AHighlightCostsRubiesAndNoGold) {
    // One ruby short of the price of 200. The first box therefore offers no Cancel, just a Confirm
    // that closes it; with one ruby more, the second Confirm pays and starts song 14.
    player.AddRuby(199 - player.Ruby());
    Press("Songs");
    Press("SpecialTab");
    Press("Song13/Highlight");
    EXPECT_FALSE(FindShown("MessageBox/Cancel"));
    Press("MessageBox/Confirm");
    player.AddRuby(1);
    Press("Song14/Highlight");
    Press("MessageBox/Confirm");
    ASSERT_TRUE(RunUntilScene("InGame"));
    EXPECT_EQ(play.SelectMusicIndex, 14);
    EXPECT_TRUE(play.IsHighLightPlay);
    EXPECT_EQ(player.Ruby(), 0);
    EXPECT_EQ(player.Gold(), 100);
}

TEST_F(SongPopup, ANewFavouriteCanBeTakenBackAndShowsItsLooksInTheLikedList) {
    Press("Songs");
    Press("Song2/Like");
    Press("Song2/Unlike");
    EXPECT_FALSE(player.MusicInfo.GetMusicInfo(2)->IsLike);

    player.MusicInfo.SetMusicLike(6, true);
    player.MusicInfo.SetThemaInfo(6, 1);
    Press("LikedTab");
    EXPECT_TRUE(FindShown("Liked0/Theme"));
    EXPECT_FALSE(FindShown("Liked0/NoteSkin"));
}

// At its smallest size at the latest, a title fits on its one line in every language, and so does its composer.
TEST_F(SongPopup, EveryTitleIsWholeInEveryLanguage) {
    Press("Songs");
    // One row is refilled with each song in turn, so the test needs no scrolling to reach them
    // all.
    SongRowView& row = *FindShown("Song1")->Get<MusicListScrollItem>()->_view;
    const auto fits = [](const Text& text) {
        // Measures at the size the text has shrunk to, and allows half a unit for rounding.
        return text.Measure(text.GetText(), text.FittedFontSize()).x <= text.GetNode().Size().x + 0.5f;
    };
    for (int language = 0; language < int(LanguageType::Max); ++language) {
        if (!IsSelectable(LanguageType(language))) continue;
        OptionDataManager::Instance().SetLanguageType(LanguageType(language));
        // The fonts in use are dropped before the new language's font is fetched, so that widths
        // are measured with the glyphs that language really shows.
        FontUtility::Instance().ClearFont();
        FontUtility::Instance().GetFontResource(LanguageType(language));
        for (const MusicInfoCSVData* song : CSVDataManager::Instance().MUSICINFO) {
            row.Show(*song, true);
            RunFrames(1);
            const std::string name =
                fmt::format("{}: {}", boost::describe::enum_to_string(LanguageType(language), ""), song->Title());
            EXPECT_TRUE(fits(*row._MusicTitletxt)) << name;
            EXPECT_TRUE(fits(*row._MusicSingertxt)) << name << ", " << song->Artist();
        }
    }
}

// Listen plays a clip and Preview plays the chart's notes; starting either silences the lobby's
// music, and starting the second kind ends the first. The preview survives a scroll of 250 but not
// the further 500, after which the music returns.
TEST_F(SongPopup, OnePreviewIsHeardAtATime) {
    Press("Songs");
    Press("Song1/Listen", 1);
    EXPECT_TRUE(IsClipPlaying());
    Press("Song3/Preview", 1);
    EXPECT_FALSE(IsClipPlaying());
    // Other rows come and go meanwhile.
    Scroll(250);
    EXPECT_TRUE(AreNotesHeard());
    EXPECT_FALSE(IsMusicHeard());
    Scroll(500);
    EXPECT_FALSE(AreNotesHeard());
    EXPECT_TRUE(IsMusicHeard());

    Press("StageTab");
    // Eleven seconds outlast the preview, so it ends here by itself and not through a tap or a
    // scroll.
    Press("Song1/Preview", 11);
    EXPECT_FALSE(AreNotesHeard());
    EXPECT_TRUE(IsMusicHeard());

    Press("SpecialTab");
    Press("Song13/Listen", 1);
    EXPECT_TRUE(IsClipPlaying());
    Press("MusicMenuItem/Close");
    EXPECT_FALSE(IsClipPlaying());
    EXPECT_TRUE(IsMusicHeard());
}

// A list that goes away, by whatever road, before its clip arrives leaves the lobby's music as it was.
TEST_F(SongPopup, AListHiddenBeforeItsClipArrivesLeavesTheMusicOn) {
    const auto popup = Popups::Get<PrevMusicListPopup>();
    popup->OpenPop();
    RunSeconds(1);
    ASSERT_TRUE(IsMusicHeard());
    popup->_prevMusicListScrollController->PlayPrevMusic(0, 5);
    // No frame runs between the request and this line, so the clip can arrive only once the list
    // is hidden. Switching the node off directly also skips whatever the close button would do.
    popup->GetNode().SetActive(false);
    RunSeconds(2);
    EXPECT_FALSE(IsClipPlaying());
    EXPECT_TRUE(IsMusicHeard());
}

// The shortcuts count from 0: Tower0 lies at offset 0, and Tower1 is the newest, where the list
// first opened. The place left later must survive both a change of tab and a reopening.
TEST_F(SongPopup, OpensAtTheNewestTowerAndThenWhereItWasLeft) {
    player.TowerInfo.GetOrAddTowerInfo(2, 2);
    player.FloorLevel = 2;
    Press("Songs");
    EXPECT_TRUE(FindShown("Song7/GroupTitle"));
    const float newest = Offset();
    EXPECT_GT(newest, 0);

    Press("Towers");
    EXPECT_TRUE(FindShown("Tower1/Selected"));
    Press("Tower0");
    EXPECT_EQ(Offset(), 0);
    Press("Tower1");
    EXPECT_EQ(Offset(), newest);
    Scroll(-600);
    EXPECT_TRUE(FindShown("Tower0/Selected"));

    const float left = Offset();
    Press("SpecialTab");
    Press("StageTab");
    Press("MusicMenuItem/Close");
    Press("Songs");
    EXPECT_NEAR(Offset(), left, 1);
}

TEST_F(SongPopup, ScrollsWithinItsDrawCallBudget) {
    constexpr size_t kMostDrawCalls = 60;
    // Gives the first six songs stored results, so their rows have more to draw than untouched
    // ones.
    for (int song = 1; song <= 6; ++song) player.MusicInfo.SetMusicInfo(song, 2, 1, 0, 0, true, false, true, 1, 1);
    Press("Songs");
    Press("Mode");
    Press("Song4/Listen");
    DrawList list;
    size_t mostCalls = 0;
    for (int step = 0; step < 12; ++step) {
        Scroll(100);
        Stage::Build(list);
        // Keeps the worst of the twelve positions, since the cost depends on which rows are in
        // view.
        mostCalls = std::max(mostCalls, list.Calls().size());
    }
    EXPECT_LE(mostCalls, kMostDrawCalls);
    RecordProperty("draw_calls", int(mostCalls));
}

TEST_F(SongPopup, ATallerWindowGivesTheListMoreRowsWithNoGap) {
    Press("Songs");
    const auto list = FindShown("StagePage/List");
    const auto lowestRow = [&] {
        float lowest = 0;
        // Positions grow upwards, so a row's bottom is negated to give its depth in the list.
        // Inactive cells are skipped because they would hide a gap.
        for (const auto& row : list->Get<MusicListScrollController>()->Cells()) {
            if (row->IsActiveSelf()) lowest = std::max(lowest, -row->Bottom().y);
        }
        return lowest;
    };
    const float height = list->Size().y;
    Screen::SetSize(720, 1600);
    RunSeconds(0.1);
    // All of the 1600 - 1280 = 320 added units must go to the list, none to the parts around it.
    EXPECT_FLOAT_EQ(list->Size().y, height + 320);
    EXPECT_GE(lowestRow(), list->Size().y) << "the list ends before its view does";
    Screen::SetSize(720, 1280);
    RunSeconds(0.1);
    EXPECT_FLOAT_EQ(list->Size().y, height);
}

// The mark of a song's challenge mission covers no text and no button of its row, but for the sleeve it hangs on.
TEST_F(SongPopup, AChallengeMarkLeavesTheRowsButtonsClear) {
    for (const int song : {1, 2, 4}) {
        DataManager::MissionInfo.ChallengeMissionInfo.SetChallengeMission(song, 1, 0, 300, 1, false, false);
    }
    player.SetCurrGameMode(GameModeType::ChallengeMode);
    Press("Songs", 1);
    int marks = 0;
    for (const auto& mark : FindActive("Mission")) {
        if (!IsShown(*mark) || !mark->GetInParents<MusicListScrollItem>()) continue;
        ++marks;
        // A skeleton has no size of its own: what it draws is the mark.
        Vec2 low{1e9f}, high{-1e9f};
        for (const auto& vertex : mark->Get<SkeletonGraphic>()->GetMesh().vertices) {
            const Vec2 at = mark->ToWorld(vertex.position);
            low = glm::min(low, at);
            high = glm::max(high, at);
        }
        const Rect rect = Viewpoint::Current().WorldRectToScreen(Rect::Between(low, high));
        ASSERT_GT(rect.width, 30);
        for (const auto& pressable : PressableNodes()) {
            // Leaves out the button on the sleeve, which the mark is meant to overlap.
            if (pressable.node->Name() == "Listen") continue;
            EXPECT_FALSE(rect.Overlaps(ScreenRectOf(*pressable.node))) << pressable.node->Name();
        }
        const auto row = mark->GetInParents<MusicListScrollItem>();
        for (const auto& text : VisibleTexts()) {
            if (text.node->GetInParents<MusicListScrollItem>() == row)
                EXPECT_FALSE(rect.Overlaps(text.screenRect)) << text.text;
        }
    }
    // Without this the test would pass with no mark found, as the checks above would never run.
    EXPECT_GE(marks, 3);
}

TEST_F(SongPopup, ASecretSongWithoutAClipStillAnswersItsButtons) {
    Assets::Override(AddressableLoader::GetAssetPath("PrevMusic/brahms_lullaby_prev", AssetFolder::Sound),
                     std::nullopt);
    player.SetOldVip(true);
    // Shared with the callback, which keeps its own hold on it. An empty optional differs from
    // true, so an answer that never comes fails the last check as well.
    const auto answer = std::make_shared<std::optional<bool>>();
    CommonTopUIPopup::Instance()->OpenSecretMusicPop(6, SecretMusicPopType::Icon,
                                                     [answer](bool yes) { *answer = yes; });
    RunSeconds(0.5);
    EXPECT_FALSE(FindShown("SecretMusicPopup/Song"));
    RunSeconds(3);
    Press("Replay", 1);
    EXPECT_TRUE(IsMusicHeard());
    Press("SecretMusicPopup/Play");
    EXPECT_EQ(*answer, true);
}

} // namespace
} // namespace KVRT
