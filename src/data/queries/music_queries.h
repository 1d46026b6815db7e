#pragma once

#include <string_view>
#include <vector>

#include "data/tables/music_records.h"
#include "data/tables/table.h"

namespace KVRTUtility {

class MusicInfoUtility {
public:
    static const Table<MusicInfoCSVData>& MusicInfoTableData();
    static const MusicInfoCSVData* GetMusicInfoData(int index);

    // The special songs in use.
    static Rows<MusicInfoCSVData> SpecialMusicList();
    // Every song of a tower, in use or not.
    static Rows<MusicInfoCSVData> GetMusicInfoListByLevel(int level);
    static Rows<MusicInfoCSVData> GetNormalMusicInfoListByLevel(int level);
    // The songs of the player's towers whose challenge tempo lies in the range, both ends included.
    static Rows<MusicInfoCSVData> GetMusicInfoListByBpm(float startBpm, float endBpm);
    // Whether the song is in use and belongs to one of the player's towers.
    static bool isVaildMusic(int index);

    static bool CanUnlockSpecialMusicWithGold();
    static bool CanUnlockSpecialMusicWithRuby();
    // Whether some special song is still locked.
    static bool IsADPreviewMusic();

    // The stars that a whole list can earn.
    static int TotalStarCount(eStageType type);
    static int DefaultHighlightPlayCount();

    // Song indexes in list order. Only the orders by stage number drop secret songs when `isSecret` is false.
    static std::vector<int> Sort(const std::vector<int>& source, MusicSortType sortType, bool isSecret);

    // Merges downloaded rows into the table by `Index`.
    static void UpdateCSVData(std::string_view text);
    static void CheckEnumList();
};

class MusicGroupInfoUtility {
public:
    static const Table<MusicGroupCSVData>& MusicGroupInfoTableData();
    // By position, from 1.
    static const MusicGroupCSVData* GetMusicGroupInfoData(int groupIndex);

    // The song to offer next, or -1: an unplayed one first, the newest tower's before the others, else any but the
    // selected one. `isSecret` admits opened secret songs, and `secretCheck` then closed ones too.
    static int GetDefaultMusicIndex(bool isSecret = false, bool secretCheck = false);

    // Merges downloaded rows into the table by `Index`.
    static void UpdateCSVData(std::string_view text);
};

class SpecialMusicGroupUtility {
public:
    static const Table<SpecialMusicGroupCSVData>& SpecialMusicGroupInfoTableData();
    static const SpecialMusicGroupCSVData* GetSpecialMusicGroupInfo(int order);
    // The special songs earned through challenge rewards.
    static std::vector<int> GetUnLockSpecialMusicGroupInfos();
};

class MusicNoteSkinInfoUtility {
public:
    static const Table<MusicNoteSkinInfoCSVData>& MusicNoteSkinTableData();
    static const MusicNoteSkinInfoCSVData* GetMusicNoteSkin(int index);
    static const MusicNoteSkinInfoCSVData* GetMusicNoteSkinByRecipe(int recipeIndex);
};

} // namespace KVRTUtility
