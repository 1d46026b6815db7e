/*
 * Runs the song queries against five small rows and checks which songs come back and in what
 * order. SetUp refills the song and group tables and clears the player's towers; the tests then
 * add towers, stars or played songs to change the answer. The player's state and the tables are
 * shared singletons, so a test that needs other rows replaces the whole table. The last test asks
 * for theme assets that cannot be found.
 */
#include "data/queries/music_queries.h"

#include <gmock/gmock.h>

#include "data/queries/fill_table.h"
#include "data/queries/music_thema_info_utility.h"
#include "data/state/data_manager.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace KVRT {
namespace {

using namespace test;
using testing::ElementsAre;

class MusicQueries : public testing::Test {
    void SetUp() override {
        // Songs 1 to 3 differ in stage, option type or speed, 4 is not in use, and 5 has level 2,
        // which a player without a second tower lacks. Group 1 also names 99, which has no row.
        Fill(tables.MUSICINFO, "Index,Use,StageNum,Level,OptionType,ChallengeStartBpm",
             "1,true,1,1,1,100 2,true,2,1,1,120 3,true,2,1,2,121 4,false,3,1,1,100 5,true,4,2,1,100");
        Fill(tables.MUSICGROUPINFO, "Index,Use,MusicIndex", "1,true,'1,2,3,4,99' 2,true,5");
        player.TowerInfo.Clear();
    }

protected:
    PlayerInfoData& player = DataManager::PlayerInfo;
};

TEST_F(MusicQueries, SortsByNumberOrStars) {
    using enum MusicSortType;
    const std::vector<int> source{5, 2, 99, 3, 1};
    player.MusicInfo.GetOrAddMusicInfo(1).GetStar = 2;
    player.MusicInfo.GetOrAddMusicInfo(5).GetChallengeStar = 3;

    // Song 99 is dropped for want of a row. Songs 2 and 3 share stage 2, and 3 comes first
    // although the source names 2 before it. With false, the next sort leaves 3 out.
    EXPECT_THAT(MusicInfoUtility::Sort(source, StageNumberAsc, true), ElementsAre(1, 3, 2, 5));
    EXPECT_THAT(MusicInfoUtility::Sort(source, StageNumberDesc, false), ElementsAre(5, 2, 1));
    // Sorting by stars keeps song 3 even with false. Songs 2 and 3 have no stars and stand as 3, 2
    // in both directions.
    EXPECT_THAT(MusicInfoUtility::Sort(source, PointAsc, false), ElementsAre(3, 2, 1, 5));
    EXPECT_THAT(MusicInfoUtility::Sort(source, PointDesc, false), ElementsAre(5, 1, 3, 2));
    EXPECT_EQ(MusicInfoUtility::Sort(source, Max, false), source);
}

TEST_F(MusicQueries, OnlySongsOfThePlayersTowersCount) {
    // Both ends of the range count: 100 and 120 are in, 121 is out. Song 5 also has 100 but
    // belongs to a missing tower.
    EXPECT_THAT(Indexes(MusicInfoUtility::GetMusicInfoListByBpm(100, 120)), ElementsAre(1, 2));
    EXPECT_TRUE(MusicInfoUtility::isVaildMusic(3));
    EXPECT_FALSE(MusicInfoUtility::isVaildMusic(4) || MusicInfoUtility::isVaildMusic(5));
    player.TowerInfo.GetOrAddTowerInfo(2, 2);
    EXPECT_TRUE(MusicInfoUtility::isVaildMusic(5));
}

TEST_F(MusicQueries, OffersUnplayedSongsOfTheNewestTowerFirst) {
    player.TowerInfo.GetOrAddTowerInfo(2, 2);
    for (const int expected : {5, 1, 2}) {
        EXPECT_EQ(MusicGroupInfoUtility::GetDefaultMusicIndex(true, false), expected);
        player.MusicInfo.SetMusicInit(expected);
    }
    EXPECT_EQ(MusicGroupInfoUtility::GetDefaultMusicIndex(true, true), 3);

    DataManager::InGameInfo.SelectMusicIndex = 2;
    std::set<int> offered;
    // With everything eligible played, the pick is random among the songs other than the selected
    // 2; a hundred draws are meant to show both that remain.
    for (int i = 0; i < 100; ++i) offered.insert(MusicGroupInfoUtility::GetDefaultMusicIndex(true, false));
    EXPECT_THAT(offered, ElementsAre(1, 5));

    Fill(tables.MUSICGROUPINFO, "Index,Use,MusicIndex", "1,true,2");
    // The only song left is the selected one, so there is nothing to offer.
    EXPECT_EQ(MusicGroupInfoUtility::GetDefaultMusicIndex(), -1);
}

TEST_F(MusicQueries, ASpecialSongCanBeBoughtOnceWithItsOwnCurrency) {
    Fill(tables.MUSICINFO, "Index,Use,StageType,OptionType,UnlockType,UnlockCount", "7,true,2,3,3,500");
    player.SetRealRuby(1000);
    // One gold short of the 500 asked; the 1000 rubies do not help, as this song is sold for gold.
    player.SetRealGold(499);
    EXPECT_FALSE(MusicInfoUtility::CanUnlockSpecialMusicWithGold() ||
                 MusicInfoUtility::CanUnlockSpecialMusicWithRuby());
    player.SetRealGold(500);
    EXPECT_TRUE(MusicInfoUtility::CanUnlockSpecialMusicWithGold() && MusicInfoUtility::IsADPreviewMusic());
    player.SpecialMusicInfo.SetUnlockSpecialMusic(7);
    EXPECT_FALSE(MusicInfoUtility::CanUnlockSpecialMusicWithGold() || MusicInfoUtility::IsADPreviewMusic());
}

TEST_F(MusicQueries, MergesDownloadedRowsByIndex) {
    // The line after the header is not read as a row. Index 9 is new and is added at the end,
    // while index 2 replaces the stage number in its place.
    MusicInfoUtility::UpdateCSVData("Index,StageNum\na,b\n9,1\n2,40");
    const ExpectedError error("Error Updating MusicInfo");
    MusicInfoUtility::UpdateCSVData("Index,StageNum\na");

    EXPECT_THAT(Indexes(tables.MUSICINFO.All()), ElementsAre(1, 2, 3, 4, 5, 9));
    EXPECT_EQ(MusicInfoUtility::GetMusicInfoData(2)->StageNum, 40);
}

TEST(MusicThemas, AThemeWithoutRowOrAssetCompletesEmpty) {
    Fill(tables.MUSIC_THEMAINFO, "Index,FileName", "1,Missing");
    int empty = 0;
    for (const int index : {1, 2}) {
        // Index 1 has a row whose asset is missing, index 2 has no row; both must still call back,
        // with an empty asset.
        MusicThemaInfoUtility::Instance().GetIngameThema(index, [&empty](auto asset) { empty += !asset; });
    }
    RunFrames(3);
    EXPECT_EQ(empty, 2);
}

} // namespace
} // namespace KVRT
