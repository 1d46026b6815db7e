/*
 * Turns a finished song into records, gold, tickets and boxes, and handles paid continues and the
 * use of challenge items. `InGameResult` checks the song and the floor, lets `Settle` change and
 * save the player's state, then broadcasts the earnings. `Settle` depends on its order: old totals
 * are read first, the play is recorded next, and the rewards are worked out from the updated
 * state. The current game mode decides which score, stars and gold limit apply.
 */
#include "data/play_data/ingame_play_data_proc.h"

#include <cmath>

#include "data/play_data/trade.h"
#include "data/queries/bonus_box_utility.h"
#include "data/queries/key_value_info_utility.h"
#include "data/queries/language_utility.h"
#include "data/queries/music_queries.h"
#include "data/queries/tower_queries.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "gamemode/clock/guitar_game_mode_utililty.h"
#include "rewards/channel/yaro_static_manager.h"
#include "rewards/missions/mission_manager.h"
#include "services/analytics/event_senders.h"
#include "services/device/game_service_manager.h"
#include "tower/model/tower_manager.h"
#include "ui/popup/message_box_utility.h"

namespace KVRT {
namespace {

// The number of stars from which a play earns the interior and total star gold and marks the
// song's bonus.
constexpr int kFullStars = 3;
constexpr float kGoldPerPoint = 0.04f;

// The zero defaults also serve as the result of a highlight play, which earns nothing.
struct Earnings {
    int scoreGold = 0, bonusGold = 0, starGold = 0, totalStarGold = 0, interiorGold = 0;
    int tickets = 0, bonusTickets = 0;
    bool isNewRecord = false;
};

bool IsChallengeMode() {
    return DataManager::PlayerInfo.CurrGameMode == GameModeType::ChallengeMode;
}

// Rounds up, then applies the floor's limit for the current mode: 1010 points give 40.4, so 41
// gold, or 30 under a limit of 30. A score of at least 1 earns 1 gold or more even if the limit is
// 0.
int ScoreGold(int score, const TowerCostInfoCSVData& limits) {
    const int gold = std::min(int(std::ceil(float(score) * kGoldPerPoint)),
                              IsChallengeMode() ? limits.ChallengeGoodsLimit : limits.GoodsLimit);
    return score >= 1 ? std::max(1, gold) : gold;
}

// Grows with the square root of the completed objects: 8 objects and a factor of 10 give sqrt(9) *
// 10 = 30 gold, before the limit. Fewer than three stars or no objects give 0.
int InteriorGold(int stars) {
    const int objects = TowerManager::Instance().GetTotalCompleteItemCount();
    const int factor = KeyValueInfoUtility::GetValue<int>("RESULT_OBJECT_ACCUMULTATE_BONUS_CONSTANT");
    const int gold =
        stars >= kFullStars && objects >= 1 ? TruncateToInt(std::sqrt(float(objects + 1)) * float(factor)) : 0;
    return std::min(gold, KeyValueInfoUtility::GetValue<int>("OBJECT_RESULT_BONUS_LIMIT_GOLD"));
}

int TotalStarGold(int stars) {
    // Held in 64 bits so that the product below cannot overflow an int before `Saturate` cuts it
    // down.
    const std::int64_t total = DataManager::PlayerInfo.TotalAllGetStarCount();
    if (stars < kFullStars || total < 1) return 0;
    const int factor = KeyValueInfoUtility::GetValue<int>("RESULT_STAR_ACCUMULTATE_BONUS_CONSTANT");
    // The factor is under the root here, unlike in `InteriorGold`: 24 stars and a factor of 4 give
    // sqrt(4 * 25) = 10 gold.
    return TruncateToInt(std::sqrt(float(Saturate(factor * (total + 1)))));
}

// Answers whether the score is a new best of the current mode.
bool RecordPlay(int musicIndex, int score, int stars) {
    MusicInfoData& songs = DataManager::PlayerInfo.MusicInfo;
    // A copy, so that the comparison at the end still sees the old best after `SetMusicInfo` has
    // run.
    const MusicInfo before = songs.GetOrAddMusicInfo(musicIndex);
    const bool challenge = IsChallengeMode();
    // Uses the better of the old and new stars, so a song that once had three keeps its bonus
    // after a one-star play.
    const bool isBonus = std::max(stars, challenge ? before.GetChallengeStar : before.GetStar) >= kFullStars;

    DataManager::MissionInfo.IncreaseMusicPlayed();
    DataManager::PlayerInfo.IncreaseTotalMusicPlayer();
    songs.SetMusicInfo(musicIndex, challenge ? 0 : stars, challenge ? stars : 0, challenge ? score : 0,
                       challenge ? 0 : score, before.IsLike, isBonus, true, before.ThemaIndex, before.NoteSkinIndex);
    // Strictly greater: equalling the old best is no new record.
    return score > (challenge ? before.ChallengeScore : before.MaxScore);
}

// Sends the new total, not the gain: a rise from 12 to 14 reports 14, while staying at 12 reports
// nothing.
void ReportIfRisen(GameServiceManager::LeaderBoardType board, int before, int now) {
    if (now >= 1 && now > before) GameServiceManager::Instance().UpdateLeaderBoard(board, now);
}

Earnings Settle(int musicIndex, int score, int stars, int bonusGold, int boxes, const TowerCostInfoCSVData& limits) {
    PlayerInfoData& player = DataManager::PlayerInfo;
    // Both totals must be read before `RecordPlay`, or the comparison with the later ones would
    // never show a rise.
    const int starsBefore = player.TotalAllGetStarCount();
    const int bestBefore = player.TotalModeMaxScore();

    const bool isNewRecord = RecordPlay(musicIndex, score, stars);
    FTUEAnalyticsEvents::LogLevelEnd();

    // Built after `RecordPlay`, so `TotalStarGold` works with the updated star total. A ticket
    // boost adds one ticket and does not multiply: three stars give 3 + 1 = 4, or just the 1 when
    // `IsLastInteriorItemCheckForGetTicket` answers true.
    const Earnings earned{
        .scoreGold = ScoreGold(score, limits),
        .bonusGold = bonusGold,
        .starGold = Saturate(std::int64_t(stars) * KeyValueInfoUtility::GetValue<int>("RESULT_STAR_GOLD_BONUS")),
        .totalStarGold = TotalStarGold(stars),
        .interiorGold = InteriorGold(stars),
        .tickets = TowerManager::Instance().IsLastInteriorItemCheckForGetTicket() ? 0 : stars,
        .bonusTickets = player.IsVaildTicketBoost() ? 1 : 0,
        .isNewRecord = isNewRecord,
    };
    // The sum saturates, so several large amounts cannot wrap round to a negative one.
    player.AddGold(
        SaturatingSum(earned.scoreGold, earned.bonusGold, earned.starGold, earned.totalStarGold, earned.interiorGold));
    player.AddTicket(SaturatingSum(earned.tickets, earned.bonusTickets));
    BonusBoxUtility::AddBoxes(boxes);

    ReportIfRisen(GameServiceManager::LeaderBoardType::MaxStar, starsBefore, player.TotalAllGetStarCount());
    ReportIfRisen(GameServiceManager::LeaderBoardType::MaxScore, bestBefore, player.TotalModeMaxScore());
    MissionManager::Instance().CheckDailyMission(MissionType::GetStar, stars, true);
    // Comes after all the changes above, so that one save covers the record, the goods, the boxes
    // and the mission.
    OffLineDataManager::Instance().SaveGameData();
    return earned;
}

} // namespace

PlayDataResult IngamePlayDataProc::InGameResult(int musicIndex, int score, int getStar, int getBonus,
                                                bool isHighLightPlay, int collectedBonusBox) {
    const TowerCostInfoCSVData* limits = TowerCostInfoUtility::GetTowerCostInfo(DataManager::PlayerInfo.FloorLevel);
    // Checked before anything changes: an unknown song or a floor without limits fails with no
    // reward and no broadcast.
    if (!MusicInfoUtility::GetMusicInfoData(musicIndex) || !limits) return PlayDataResult::Failed;

    const Earnings earned =
        isHighLightPlay ? Earnings() : Settle(musicIndex, score, getStar, getBonus, collectedBonusBox, *limits);
    // Sent before the plain result, so the figures are out by the time result subscribers hear of
    // the end. A highlight play still reports its score and stars, with zero earnings.
    SendParameterCallback(INGAME::GAME_RESULT, {InGameResultData{
                                                   .musicIndex = musicIndex,
                                                   .score = score,
                                                   .getStar = getStar,
                                                   .getGold = earned.scoreGold,
                                                   .getBonusGold = earned.bonusGold,
                                                   .getStarGold = earned.starGold,
                                                   .getTotalStarGold = earned.totalStarGold,
                                                   .getTotalInteriorGold = earned.interiorGold,
                                                   .getTicket = earned.tickets,
                                                   .getBonusTicket = earned.bonusTickets,
                                                   .isNewRecord = earned.isNewRecord,
                                                   .isHighLightPlay = isHighLightPlay,
                                                   .collectedBonusBox = collectedBonusBox,
                                               }});
    return PlayDataResultProcess(INGAME::GAME_RESULT);
}

PlayDataResult IngamePlayDataProc::InGameUseGoodsContinue(int continueCount) {
    const int price = GuitarGameModeUtililty::ContinueNeedGoods(continueCount);
    // A price of zero or less counts as a failure, not as a free continue, and shows no message.
    if (price <= 0) return PlayDataResult::Failed;
    // The song goes on only in memory, so the rubies are the whole of what a kill can find on disk.
    if (Trade(INGAME::GAME_CONTINUE_USE_GOODS).Pay(Currency::Ruby, price).Make() != PlayDataResult::Success) {
        MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription("PURCHASE_ERROR_07"));
        // Differs from `Failed` in that the player has already been shown a message.
        return PlayDataResult::ContinueRefused;
    }
    YaroStaticManager::YaroChangeGemEvent();
    return PlayDataResult::Success;
}

// A false `flag` is broadcast as the refusal. Kinds other than the four below are not broadcast;
// the caller just gets the result back.
PlayDataResult IngamePlayDataProc::ChallengeItemUse(RewardType rewardType, bool flag) {
    const PlayDataResult result = SuccessIf(flag);
    switch (rewardType) {
        case RewardType::SuperRecoveryPotion: return PlayDataResultProcess(INGAME::USE_SUPERRECOVERY_POTION, result);
        case RewardType::BombRemovalItem: return PlayDataResultProcess(INGAME::USE_BOMBREMOVAL, result);
        case RewardType::SlowdownItem: return PlayDataResultProcess(INGAME::USE_SLOWDOWN, result);
        case RewardType::EnduranceItem: return PlayDataResultProcess(INGAME::USE_ENDURANCE, result);
        default: return result;
    }
}

} // namespace KVRT
