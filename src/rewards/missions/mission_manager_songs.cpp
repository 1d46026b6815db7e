// The missions that ask for a score on a song: the week's challenges and the marble board's.
#include "data/queries/key_value_info_utility.h"
#include "data/queries/mission_queries.h"
#include "data/queries/music_queries.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/base/random.h"
#include "rewards/missions/mission_manager.h"
#include "tower/model/tower_manager.h"

namespace KVRT {
namespace {

// Raises the top of a level's ratio range: 0.5 to 0.7 is drawn as 0.5 to 0.8.
constexpr float kExtraScoreRatio = 0.1f;
constexpr int kGoalStep = 10;

MissionInfoData& missions = DataManager::MissionInfo;

std::deque<ChallengeMissionInfo>& Challenges() {
    return missions.ChallengeMissionInfo.ChallengeMissionInfoList();
}

std::vector<int> ChallengeSongs() {
    std::vector<int> songs;
    for (const ChallengeMissionInfo& challenge : Challenges()) songs.push_back(challenge.MusicIndex);
    return songs;
}

// Unlocked special songs that have a table row and are in use; they widen both the pool for draws
// and the test of what can be played.
Rows<MusicInfoCSVData> EarnedSpecialSongs() {
    Rows<MusicInfoCSVData> songs;
    for (const int index : SpecialMusicGroupUtility::GetUnLockSpecialMusicGroupInfos()) {
        const MusicInfoCSVData* song = MusicInfoUtility::GetMusicInfoData(index);
        if (song && song->Use) songs.push_back(song);
    }
    return songs;
}

bool IsPlayable(int musicIndex) {
    return MusicInfoUtility::isVaildMusic(musicIndex) ||
           std::ranges::count(EarnedSpecialSongs(), musicIndex, &MusicInfoCSVData::Index) > 0;
}

// Null when the player has no other song of that tempo.
const MusicInfoCSVData* DrawSong(float minBpm, float maxBpm, std::span<const int> avoid) {
    std::vector<int> candidates;
    for (const auto* song : MusicInfoUtility::GetMusicInfoListByBpm(minBpm, maxBpm)) candidates.push_back(song->Index);
    for (const auto* song : EarnedSpecialSongs()) {
        // Special songs are placed by their starting tempo in the challenge, with both limits
        // included.
        if (song->ChallengeStartBpm >= minBpm && song->ChallengeStartBpm <= maxBpm) candidates.push_back(song->Index);
    }
    // An answer of 0 means that every candidate was avoided or that there was none.
    const int index = MissionManager::GetRandomNumber(avoid, std::move(candidates));
    return index == 0 ? nullptr : MusicInfoUtility::GetMusicInfoData(index);
}

int GoalScore(const MusicInfoCSVData& song, float ratio) {
    // The integer division drops the last digit: half of 12350 is 6175, which gives a goal of
    // 6170.
    return TruncateToInt(ratio * float(song.TotalScore)) / kGoalStep * kGoalStep;
}

std::optional<ChallengeMissionInfo> DrawChallenge(const ChallengeMissionInfoCSVData& level,
                                                  std::span<const int> avoid) {
    const MusicInfoCSVData* song = DrawSong(level.MinBpm, level.MaxBpm, avoid);
    if (!song) return {};
    return ChallengeMissionInfo{
        .MusicIndex = song->Index,
        .MissionLevel = level.Level,
        .GoalScore = GoalScore(*song, Random::Range(level.MinScoreRatio, level.MaxScoreRatio + kExtraScoreRatio)),
        .RewardIndex = MissionRewardInfoUtility::GetMissionRewardInfoIndexbyGrade(level.RewardGrade),
    };
}

void DrawMarbleSong(std::span<const int> avoid) {
    const int maxBpm = KeyValueInfoUtility::GetValue<int>("SPECAIL_CHALLENGE_MISSION_MAX_BPM");
    // When no song fits, the old song, goal and score all stay. Otherwise the score returns to 0,
    // so that points from the old song do not count towards the new goal.
    if (const MusicInfoCSVData* song = DrawSong(0, float(maxBpm), avoid)) {
        const float ratio = KeyValueInfoUtility::GetValue<float>("SPECAIL_CHALLENGE_MISSION_SCORERATIO");
        missions.SetMarbleMusicMission(song->Index, GoalScore(*song, ratio));
        missions.SetMarbleMusicMissionScore(0);
    }
}

} // namespace

void MissionManager::InitChallengeMission() {
    if (missions.RefreshChallengeMission()) {
        // The old week's songs must be gone before the draw, or they would be avoided in the new
        // one.
        missions.ChallengeMissionInfo.Clear();
        missions.ChallengeRefreshTime = GameClock::Now().AddDays(MissionInfoData::kChallengeDays);
        missions.ChallengeMissionGetReward = false;
        for (const ChallengeMissionInfoCSVData* level : ChallengeMissionInfoUtility::ChallengeTableData()) {
            for (int count = 0; count < level->MusicCount; ++count) {
                // The songs are listed anew for each draw, so one just added, at this level or an
                // earlier one, is not drawn again.
                const auto challenge = DrawChallenge(*level, ChallengeSongs());
                // Another try at this level would find the same empty pool. A level that asks for
                // 3 songs where 2 fit gets 2, and the next level goes on with its own tempo range.
                if (!challenge) break;
                Challenges().push_back(*challenge);
            }
        }
        _isNew = _isChallengeNew = true;
        OffLineDataManager::Instance().SaveGameData();
    }
    // Checked even when the week has not turned over, since a stored song may no longer be
    // playable.
    if (!CheckChallengeMission()) RefreshChallengeMission();
}

bool MissionManager::CheckChallengeMission() const {
    // One unplayable song makes this false; an empty list passes.
    return std::ranges::all_of(ChallengeSongs(), IsPlayable);
}

bool MissionManager::CheckChallengeMission(int musicIndex) {
    ChallengeMissionInfo* challenge = missions.ChallengeMissionInfo.GetMissionInfo(musicIndex);
    // Reaching the goal exactly is enough. A challenge that is no longer open answers false, so
    // its completion is not reported twice.
    if (!challenge || !challenge->IsOpen() || challenge->CurScore < challenge->GoalScore) return false;
    challenge->IsComplete = true;
    return true;
}

void MissionManager::RefreshChallengeMission() {
    // Every open challenge is redrawn, including those whose song can still be played.
    for (ChallengeMissionInfo& challenge : Challenges()) {
        const auto* level = ChallengeMissionInfoUtility::GetChallengeMissionInfoDataByLevel(challenge.MissionLevel);
        if (!challenge.IsOpen() || !level) continue;
        // The song is the record's key, and a later record keeps its own if it finds no other: leave those alone too.
        std::vector<int> taken = ChallengeSongs();
        // Its own song is taken off the list and may be drawn again, while those of the others
        // stay barred: with songs 4, 7 and 9, redrawing 7 avoids 4 and 9.
        taken.erase(std::ranges::find(taken, challenge.MusicIndex));
        challenge = DrawChallenge(*level, taken).value_or(challenge);
    }
}

void MissionManager::InitMarbleMission() {
    if (!TowerManager::Instance().IsCompleteTower(1)) return;
    // An unfinished board is left as it stands; only its song is looked at below.
    if (missions.MarbleMissionComplete) {
        for (const MarbleMissionInfoCSVData* cell : MarbleMissionInfoUtility::MarbleMissionTableData()) {
            missions.MarbleMissionInfo.SetMarbleMission(cell->Index, cell->MarbleEventType, cell->RewardType,
                                                        cell->RewardValue, false);
        }
        // Lowered along with the new layout, or the next call would lay the board out again and
        // lose the progress on it.
        missions.MarbleMissionComplete = false;
        missions.CurMarbleIndex = 0;
        // The week's challenge songs are avoided, so the board asks for a different one.
        DrawMarbleSong(ChallengeSongs());
        OffLineDataManager::Instance().SaveGameData();
    }
    if (!CheckMarbleMusicMission()) RefreshMarbleMusicMission();
}

bool MissionManager::CheckMarbleMusicMission() const {
    return IsPlayable(missions.MarbleMissionMusicIndex);
}

void MissionManager::RefreshMarbleMusicMission() {
    std::vector<int> avoid = ChallengeSongs();
    // The present song is barred as well. If nothing else fits it stays, and the next
    // InitMarbleMission tries again.
    avoid.push_back(missions.MarbleMissionMusicIndex);
    DrawMarbleSong(avoid);
    OffLineDataManager::Instance().SaveGameData();
}

} // namespace KVRT
