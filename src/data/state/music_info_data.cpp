/*
 * Keeps the player's record for each song and the timed free plays of special songs. Records are
 * found by song index, and a missing one is either created or ignored, depending on the method.
 * For a special song, SetHighlightNextPlayTime starts the wait by emptying the plays, and
 * IsValidHighlightPlay ends it by refilling them.
 */
#include "data/state/music_info_data.h"

#include "data/queries/key_value_info_utility.h"
#include "data/queries/music_queries.h"
#include "data/state/timers.h"

namespace KVRT::GameData {

MusicInfo& MusicInfoData::GetOrAddMusicInfo(int musicIndex) {
    if (MusicInfo* music = Find(musicIndex)) return *music;
    MusicInfo& music = Append(musicIndex);
    // A new record takes its ad count from the settings; an existing one keeps what the player has
    // left.
    music.RemainAdCount = KeyValueInfoUtility::GetValue<int>("SECRET_BOX_AD_COUNT");
    return music;
}

void MusicInfoData::SetMusicInfo(int musicIndex, int getStar, int getChallengeStar, int challengeScore, int maxScore,
                                 bool isLike, bool isBonus, bool isPlay, int themaIndex, int noteSkinIndex) {
    MusicInfo& music = GetOrAddMusicInfo(musicIndex);
    // Takes the better of the two: 3 stored stars and 2 incoming ones stay 3.
    music.GetStar = std::max(music.GetStar, getStar);
    music.GetChallengeStar = std::max(music.GetChallengeStar, getChallengeStar);
    music.ChallengeScore = std::max(music.ChallengeScore, challengeScore);
    music.MaxScore = std::max(music.MaxScore, maxScore);
    music.IsLike = isLike;
    music.IsBonus = isBonus;
    // Uses the merged best, so it must follow the line that raises MaxScore. A stored best of 1200
    // marks the song as played even if isPlay is false.
    music.IsPlay = isPlay || music.MaxScore > 0;
    music.ThemaIndex = themaIndex;
    music.NoteSkinIndex = noteSkinIndex;
}

// Changes state although it reads like a query. With no plays left and a wait until 10:00, it
// fails at 10:00 sharp and refills just after.
bool SpecialMusicInfo::IsValidHighlightPlay() {
    if (HighlightPlayCount > 0) return true;
    if (NextHighlightPlayTime >= GameClock::Now()) return false;
    HighlightPlayCount = MusicInfoUtility::DefaultHighlightPlayCount();
    return true;
}

TimeSpan SpecialMusicInfo::NextHighlightPlayRemaindTime() const {
    return TimeLeftUntil(NextHighlightPlayTime);
}

std::vector<SpecialMusicInfo*> SpecialMusicInfoData::UnLockSpecialMusicInfoList() {
    std::vector<SpecialMusicInfo*> unlocked;
    for (SpecialMusicInfo& music : _records) {
        // These point into the list itself, so they are valid only as long as the records are.
        if (music.IsUnlock) unlocked.push_back(&music);
    }
    return unlocked;
}

bool SpecialMusicInfoData::IsValidHighlightPlay(int musicIndex) {
    SpecialMusicInfo* music = Find(musicIndex);
    // A song without a record has no limit and may be played.
    return !music || music->IsValidHighlightPlay();
}

void SpecialMusicInfoData::SetSpecialMusic(int musicIndex, bool isUnlock, int playCount, DateTime nextPlayTime) {
    FindOrAppend(musicIndex) = {musicIndex, isUnlock, playCount, nextPlayTime};
}

void SpecialMusicInfoData::SetHighlightNextPlayTime(int musicIndex, DateTime nextPlayTime) {
    if (SpecialMusicInfo* music = Find(musicIndex)) {
        // Needed for the wait to count, since the check accepts any play left before it looks at
        // the time.
        music->HighlightPlayCount = 0;
        music->NextHighlightPlayTime = nextPlayTime;
    }
}

} // namespace KVRT::GameData
