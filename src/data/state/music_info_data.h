#pragma once

#include <vector>

#include "data/state/record_list.h"
#include "engine/base/date_time.h"

namespace KVRT::GameData {

// The player's bests and choices for one song.
struct MusicInfo {
    int MusicIndex = 0;
    int GetStar = 0;
    int GetChallengeStar = 0;
    int ChallengeScore = 0;
    int MaxScore = 0;
    bool IsLike = false;
    bool IsBonus = false;
    int RemainAdCount = 3; // ads still to watch before a secret song opens
    bool IsPlay = false;
    int ThemaIndex = 0; // 0: none
    int NoteSkinIndex = 0;
};

class MusicInfoData : public RecordList<MusicInfo, &MusicInfo::MusicIndex> {
public:
    const std::deque<MusicInfo>& MusicInfoList() const { return _records; }

    bool ContainsMusicInfo(int musicIndex) const { return Find(musicIndex); }
    MusicInfo* GetMusicInfo(int musicIndex) { return Find(musicIndex); }
    MusicInfo& GetOrAddMusicInfo(int musicIndex);

    void SetMusicInit(int musicIndex) { GetOrAddMusicInfo(musicIndex); }
    void SetMusicLike(int musicIndex, bool isLike) { GetOrAddMusicInfo(musicIndex).IsLike = isLike; }
    void SetRemainAdCount(int musicIndex, int count) { GetOrAddMusicInfo(musicIndex).RemainAdCount = count; }
    void SetThemaInfo(int musicIndex, int themaIndex) { GetOrAddMusicInfo(musicIndex).ThemaIndex = themaIndex; }
    void SetNoteSkineInfo(int musicIndex, int skinIndex) { GetOrAddMusicInfo(musicIndex).NoteSkinIndex = skinIndex; }
    // Stars and scores only ever rise; the rest is replaced.
    void SetMusicInfo(int musicIndex, int getStar, int getChallengeStar, int challengeScore, int maxScore, bool isLike,
                      bool isBonus, bool isPlay, int themaIndex, int noteSkinIndex);
};

// A special song is either bought or heard in a few free highlight plays a day.
struct SpecialMusicInfo {
    int MusicIndex = 0;
    bool IsUnlock = false;
    int HighlightPlayCount = 0;
    DateTime NextHighlightPlayTime;

    // Refills the plays once their wait is over.
    bool IsValidHighlightPlay();
    TimeSpan NextHighlightPlayRemaindTime() const;
};

class SpecialMusicInfoData : public RecordList<SpecialMusicInfo, &SpecialMusicInfo::MusicIndex> {
public:
    using SpecialMusicInfo = GameData::SpecialMusicInfo;

    const std::deque<SpecialMusicInfo>& SpecialMusicInfoList() const { return _records; }
    std::vector<SpecialMusicInfo*> UnLockSpecialMusicInfoList();

    bool ContainsMusicInfo(int musicIndex) const { return Find(musicIndex); }
    bool IsUnlock(int musicIndex) const { return Read(&SpecialMusicInfo::IsUnlock, musicIndex); }
    SpecialMusicInfo* GetSpecialMusicInfo(int musicIndex) { return Find(musicIndex); }
    SpecialMusicInfo& GetOrAddSpecialMusicInfo(int musicIndex) { return FindOrAppend(musicIndex); }
    bool IsValidHighlightPlay(int musicIndex);

    void SetSpecialMusic(int musicIndex, bool isUnlock, int playCount, DateTime nextPlayTime);
    void SetUnlockSpecialMusic(int musicIndex) { FindOrAppend(musicIndex).IsUnlock = true; }
    void SetHighlightPlayCount(int musicIndex, int count) { FindOrAppend(musicIndex).HighlightPlayCount = count; }
    // Uses up the plays of an existing record until then.
    void SetHighlightNextPlayTime(int musicIndex, DateTime nextPlayTime);
};

} // namespace KVRT::GameData
