/*
 * Checks which rows the song lists are built from and when a preview plays a chart's notes, using
 * small tables filled in by the tests. The fixture supplies the songs, a test adds groups and
 * towers, and Sketch turns the finished rows into one string, so order, grouping and locks are
 * compared together.
 */
#include "lobby/music/music_list_rows.h"

#include "data/player_fixture.h"
#include "data/queries/fill_table.h"
#include "gamemode/chart/guitar_json_data.h"
#include "lobby/music/music_preview_button.h"

namespace KVRT {
namespace {

class SongRows : public PlayerFixture {
protected:
    SongRows() { test::Fill(tables.MUSICINFO, "Index,Use", "1,TRUE 2,TRUE 3,TRUE 4,TRUE 5,TRUE 6,FALSE 7,TRUE"); }

    // "^" heads a group, "$" ends it and "!" is closed; a line is "|" and its level.
    static std::string Sketch(const MusicListRows& list) {
        std::vector<std::string> words;
        for (const auto& row : list.rows) {
            // The enum's value is the index, so these marks must follow its order: head, middle,
            // end.
            const char* place = std::array{"^", "", "$"}[int(row.PositionType)];
            words.push_back(row.musicInfo ? fmt::format("{}{}{}", place, row.MusicIndex, row.isUnLock ? "" : "!")
                                          : fmt::format("|{}", row.towerLevel));
        }
        return fmt::to_string(fmt::join(words, " "));
    }
};

TEST_F(SongRows, BuiltTowersComeFirstAndUnusedEntriesLeaveNoRows) {
    test::Fill(tables.TOWERINFO, "Index,Use", "1,TRUE 2,TRUE 3,TRUE 4,TRUE 5,TRUE 6,TRUE");
    // Song 6 and group 3 are unused, and song 99 has no entry. Song 5 still ends its group
    // although it is the one row left there, because 99 stands before it in the table.
    test::Fill(tables.MUSICGROUPINFO, "Index,Use,MusicIndex",
               R"(1,TRUE,"1,2" 2,TRUE,"3,6" 3,FALSE,7 4,TRUE,4 5,TRUE,"99,5")");
    player.TowerInfo.GetOrAddTowerInfo(4, 2);
    player.TowerInfo.GetOrAddTowerInfo(1, 3);
    player.FloorLevel = 3;
    const auto list = MusicListRows::Stage();
    EXPECT_EQ(Sketch(list), "^1 $2 |1 ^4 |2 ^3! |7 $5! |8");
    EXPECT_EQ(list.shortCuts.size(), 4u);
}

// Order 3 lies above the rewarded 2, so group 1 stays closed; group 2, at exactly 2, is open.
TEST_F(SongRows, SpecialGroupsKeepTheirOrderAndOpenWithChallengeRewards) {
    test::Fill(tables.SPECIAL_MUSICGROUP, "Index,Order,MusicIndex", R"(1,3,1 2,2,"2,3,4")");
    missions.ChallengeMissionGetRewardLastOrder = 2;
    EXPECT_EQ(Sketch(MusicListRows::Special()), "^1! |0 ^2 3 $4 |0");
}

// A tick counts as a millisecond: 1500 gives 1.5 once for each of its two sounds. Their own 240
// adds nothing, the event is left out, and 10001 is past the limit.
TEST(ChartPreview, SchedulesEverySoundOfTheEarlyNotesAtItsNotesStart) {
    const GuitarSoundInfo late{.Sound = FXSound(1), .StartTick = 240};
    const GuitarJsonData chart{{{.NoteType = NoteType::Start, .StartTick = 0, .SoundInfoList = {late}},
                                {.NoteType = NoteType::Event, .StartTick = 100, .SoundInfoList = {late}},
                                {.NoteType = NoteType::Long, .StartTick = 1500, .SoundInfoList = {late, late}},
                                {.NoteType = NoteType::Normal, .StartTick = 10001, .SoundInfoList = {late}}}};
    std::vector<float> times;
    for (const auto& note : MusicPreviewButton::GetPlayNoteList(chart, 10000)) times.push_back(note.playTime);
    EXPECT_THAT(times, testing::ElementsAre(0, 1.5f, 1.5f));
}

} // namespace
} // namespace KVRT
