/*
 * Plays songs through InGameResult and compares the announced gold and tickets, the kept records
 * and the saved player with fixed numbers. Play hands in a result, Receive copies the announced
 * InGameResultData into the fixture's members, and the tests read those members or the broadcast
 * log straight afterwards, because the announcement arrives before Play returns. The constructor
 * writes its table rows and tuning values before TowerManager loads.
 */
#include "data/player_fixture.h"
#include "tower/model/tower_manager.h"

namespace KVRT {
namespace {

using testing::ElementsAre;

class SongResult : public PlayerFixture, public Object, public IPlayDataCallbackBase {
protected:
    SongResult() {
        tables.MUSICINFO.Replace({{.Index = 1}, {.Index = 2}});
        tables.TOWERCOSTINFO.Replace({{.FloorLevel = 1, .GoodsLimit = 300, .ChallengeGoodsLimit = 350}});
        // A floor of three places, so that whether its last object is bought can be asked.
        tables.TOWERINFO.Replace({{.Index = 1, .PrefabName = "Floor_Cafe"}});
        tables.TOWERINTERIORINFO.Replace({{.Index = 11, .TowerIndex = 1, .Order = 1},
                                          {.Index = 12, .TowerIndex = 1, .Order = 2},
                                          {.Index = 13, .TowerIndex = 1, .Order = 3}});
        Tune("RESULT_STAR_GOLD_BONUS", 10);
        Tune("RESULT_STAR_ACCUMULTATE_BONUS_CONSTANT", 8);
        Tune("RESULT_OBJECT_ACCUMULTATE_BONUS_CONSTANT", 20);
        Tune("OBJECT_RESULT_BONUS_LIMIT_GOLD", 36);
        player.RealGold = player.RealTicket = 0;
        Clock::Advance(1);
        bool loaded = false;
        // Loading ends in a callback, so the constructor waits for it; the flag is a local
        // captured by reference and has to outlive that call.
        TowerManager::Instance().Initialize([&loaded] { loaded = true; });
        EXPECT_TRUE(test::RunUntil([&] { return loaded; }, 1));
        AddPlayDataBaseCallback();
    }

    PlayDataCallbacks DeclaredCallbacks() const override { return {{INGAME::GAME_RESULT, &SongResult::Receive}}; }
    void Receive(const InGameResultData& result) {
        echo = {result.musicIndex, result.score, result.getStar, result.isHighLightPlay, result.collectedBonusBox};
        gold = {result.getGold, result.getBonusGold, result.getStarGold, result.getTotalStarGold,
                result.getTotalInteriorGold};
        ticket = {result.getTicket, result.getBonusTicket};
        newRecord = result.isNewRecord;
    }

    // Returns 0 for a result that is taken and -1 for a song without a row. The fixed 4 comes back
    // as collectedBonusBox, the 6 as getBonusGold unless the play is a highlight.
    int Play(int score, int stars, int song = 1, bool highlight = false) {
        return int(PlayDataManager::IngameProc().InGameResult(song, score, stars, 6, highlight, 4));
    }
    void SetSlot(int order, TowerInteriorState state) {
        player.TowerInteriorInfo.SetSelectType(1, 1, order, TowerInteriorType::TypeA);
        player.TowerInteriorInfo.SetState(1, 1, order, state);
    }

    std::vector<int> echo, gold, ticket;
    bool newRecord = false;
    BroadcastLog log;
};

TEST_F(SongResult, IsGrantedAndSavedBeforeItIsAnnounced) {
    // One slot complete and one not leaves the floor unfinished, which is what lets this result
    // pay tickets.
    SetSlot(1, TowerInteriorState::BatchComplete);
    SetSlot(2, TowerInteriorState::None);
    player.MusicInfo.SetMusicLike(1, true);
    player.AddTicketBoostTime(10);

    EXPECT_EQ(Play(1001, 3), 0);
    EXPECT_EQ(log.Take(), "save game0");
    EXPECT_THAT(echo, ElementsAre(1, 1001, 3, false, 4));
    // 1001 points give 41 gold, one for each 25 begun, and three stars give 30 at the tuned 10 a
    // star.
    EXPECT_THAT(gold, ElementsAre(41, 6, 30, 5, 28));
    EXPECT_THAT(ticket, ElementsAre(3, 1));

    const LocalPlayerInfoData saved = OnDisk();
    // The balance started at 0, so it equals the five parts together: 41 + 6 + 30 + 5 + 28 = 110.
    EXPECT_EQ(saved.RealGold, 110);
    EXPECT_EQ(saved.RealTicket, 4);
    EXPECT_EQ(saved.SavedBonusBoxInfo.boxesCollected, 4);
    EXPECT_EQ(saved.TotalMusicPlayed, 1);
    EXPECT_EQ(saved.MissionInfo.MusicPlayedCount, 1);
    const LocalMusicInfo& song = saved.MusicInfo._musicInfos.at(0);
    EXPECT_TRUE(song.IsLike && song.IsBonus && song.IsPlay);
}

TEST_F(SongResult, ScoreGoldRoundsUpToTheModesLimit) {
    // 7475 / 25 is exactly 299, while 10'000 would give 400 and is held at the GoodsLimit of 300.
    for (const auto& [score, expected] : {std::pair{0, 0}, {1, 1}, {25, 1}, {26, 2}, {7475, 299}, {10'000, 300}}) {
        Play(score, 0);
        EXPECT_EQ(gold.at(0), expected) << score;
    }
    player.CurrGameMode = GameModeType::ChallengeMode;
    Play(std::numeric_limits<int>::max(), 0);
    EXPECT_EQ(gold.at(0), 350);
}

TEST_F(SongResult, BonusesNeedThreeStarsAndTicketsAnUnfinishedFloor) {
    for (const int order : {1, 2, 3}) SetSlot(order, TowerInteriorState::BatchComplete);
    Play(0, 2);
    // Two stars still earn 2 * 10 gold, but both accumulated bonuses stay at 0. The third star in
    // the next play opens them, with the interior part at its tuned limit of 36.
    EXPECT_THAT(gold, ElementsAre(0, 6, 20, 0, 0));
    Play(0, 3, 2);
    EXPECT_THAT(gold, ElementsAre(0, 6, 30, 6, 36));
    EXPECT_THAT(ticket, ElementsAre(0, 0));
}

TEST_F(SongResult, EachModeKeepsItsOwnRecord) {
    const auto isRecord = [&](GameModeType mode, int score, int stars) {
        player.CurrGameMode = mode;
        Play(score, stars);
        return newRecord;
    };
    EXPECT_FALSE(isRecord(GameModeType::ClearMode, 0, 0));
    EXPECT_TRUE(isRecord(GameModeType::ClearMode, 500, 3));
    // An equal score is no record, and its single star must not replace the three already kept.
    EXPECT_FALSE(isRecord(GameModeType::ClearMode, 500, 1));
    EXPECT_TRUE(isRecord(GameModeType::ChallengeMode, 100, 2));
    const MusicInfo& song = *player.MusicInfo.GetMusicInfo(1);
    EXPECT_THAT((std::array{song.MaxScore, song.GetStar, song.ChallengeScore, song.GetChallengeStar}),
                ElementsAre(500, 3, 100, 2));
}

TEST_F(SongResult, AHighlightOrAnUnknownSongChangesNothing) {
    EXPECT_EQ(Play(900, 3, 99), -1);
    EXPECT_EQ(log.Take(), "");
    EXPECT_EQ(Play(900, 3, 1, true), 0);
    // A highlight is announced but not saved, so no save stands before the game code.
    EXPECT_EQ(log.Take(), "game0");
    EXPECT_THAT(echo, ElementsAre(1, 900, 3, true, 4));
    EXPECT_THAT(gold, testing::Each(0));
    EXPECT_EQ(player.Gold() + player.TotalMusicPlayed + DataManager::BonusBoxInfo.BoxesCollected, 0);
    EXPECT_TRUE(player.MusicInfo.MusicInfoList().empty());
}

} // namespace
} // namespace KVRT
