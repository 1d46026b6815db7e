/*
 * Answers questions about songs, song groups and note skins by joining the CSV tables with what
 * the player has unlocked and played. The player's towers choose the groups, a group lists song
 * indexes, and the song table turns those into rows, which are passed on as pointers and not as
 * copies. Choosing the next song uses the whole chain: the towers' songs are filtered by
 * `MayOffer`, ordered by `Sort` and split by whether a play record exists.
 */
#include "data/queries/music_queries.h"

#include <tuple>

#include "core/util/list_extension.h"
#include "data/csv/csv_utility.h"
#include "data/queries/key_value_info_utility.h"
#include "data/queries/query_support.h"
#include "data/state/data_manager.h"

namespace KVRTUtility {
namespace {

using namespace queries;
using Song = MusicInfoCSVData;

constexpr int kStarsPerSong = 3;

bool IsSecret(const Song& song) {
    return song.OptionType == int(MusicOptionType::Stage_Secret);
}

// Asks only for the player's unlock state, not whether the song is of a kind that can be locked,
// so callers test the option or stage type themselves.
bool IsLocked(const Song& song) {
    return !DataManager::PlayerInfo.SpecialMusicInfo.IsUnlock(song.Index);
}

bool CanUnlockSpecialMusic(UnLockType type, int balance) {
    return std::ranges::any_of(MusicInfoUtility::SpecialMusicList(), [&](const Song* song) {
        return song->UnlockType == int(type) && song->UnlockCount <= balance && IsLocked(*song);
    });
}

int StarsOf(const Song& song) {
    const auto* record = DataManager::PlayerInfo.MusicInfo.GetMusicInfo(song.Index);
    return record ? record->GetStar + record->GetChallengeStar : 0;
}

// The songs in use of the tower's group, if that is in use.
Rows<Song> SongsOfTower(int towerIndex) {
    // The tower's index serves as the group's number. Listed indexes without a row, or whose song
    // is out of use, are skipped; the rest keep the group's order.
    Rows<Song> songs;
    const auto* group = MusicGroupInfoUtility::GetMusicGroupInfoData(towerIndex);
    if (!group || !group->Use) return songs;
    for (const int index : group->MusicIndex) {
        if (const Song* song = MusicInfoUtility::GetMusicInfoData(index); song && song->Use) songs.push_back(song);
    }
    return songs;
}

// A secret song needs `isSecret` and then either `secretCheck` or a play record whose
// `RemainAdCount` is 0 or less; without a record it stays closed. Other songs pass unless they are
// `Stage_Special` and still locked.
bool MayOffer(const Song& song, bool isSecret, bool secretCheck) {
    if (IsSecret(song)) {
        const auto* record = DataManager::PlayerInfo.MusicInfo.GetMusicInfo(song.Index);
        return isSecret && (secretCheck || (record && record->RemainAdCount <= 0));
    }
    return song.OptionType != int(MusicOptionType::Stage_Special) || !IsLocked(song);
}

template <class T>
void MergeRows(Table<T>& table, std::string_view text, std::string_view tableName) {
    try {
        if (!table.IsLoaded()) throw CSVError("The table is not loaded");
        // The text is parsed before the first merge, so a parse error leaves the table as it was.
        for (T& row : CSVUtility::DeserializeList<T>(text)) table.Merge(std::move(row));
    } catch (const CSVError& error) {
        Log::Error("Error Updating {}: Data = {}, Error = {}", tableName, text, error.what());
    }
}

} // namespace

const Table<Song>& MusicInfoUtility::MusicInfoTableData() {
    return Tables().MUSICINFO;
}

const Song* MusicInfoUtility::GetMusicInfoData(int index) {
    return ByIndex(MusicInfoTableData(), index);
}

Rows<Song> MusicInfoUtility::SpecialMusicList() {
    return MusicInfoTableData().Where(
        [](const Song& song) { return song.Use && song.StageType == int(eStageType::Special); });
}

Rows<Song> MusicInfoUtility::GetMusicInfoListByLevel(int level) {
    return MusicInfoTableData().Where(&Song::Level, level);
}

Rows<Song> MusicInfoUtility::GetNormalMusicInfoListByLevel(int level) {
    return MusicInfoTableData().Where([&](const Song& song) {
        return song.Use && song.Level == level && song.OptionType == int(MusicOptionType::Stage_Normal);
    });
}

Rows<Song> MusicInfoUtility::GetMusicInfoListByBpm(float startBpm, float endBpm) {
    Rows<Song> songs;
    for (const auto& tower : DataManager::PlayerInfo.TowerInfo.TowerInfoList()) {
        for (const Song* song : GetMusicInfoListByLevel(tower.Index)) {
            if (song->Use && song->ChallengeStartBpm >= startBpm && song->ChallengeStartBpm <= endBpm)
                songs.push_back(song);
        }
    }
    return songs;
}

bool MusicInfoUtility::isVaildMusic(int index) {
    // Membership is read from the groups and not from the songs' `Level`, unlike in
    // `GetMusicInfoListByBpm`.
    return std::ranges::any_of(DataManager::PlayerInfo.TowerInfo.TowerInfoList(), [&](const auto& tower) {
        return std::ranges::count(SongsOfTower(tower.Index), index, &Song::Index) > 0;
    });
}

bool MusicInfoUtility::CanUnlockSpecialMusicWithGold() {
    return CanUnlockSpecialMusic(UnLockType::Gold, DataManager::PlayerInfo.Gold());
}

bool MusicInfoUtility::CanUnlockSpecialMusicWithRuby() {
    return CanUnlockSpecialMusic(UnLockType::Ruby, DataManager::PlayerInfo.Ruby());
}

bool MusicInfoUtility::IsADPreviewMusic() {
    return std::ranges::any_of(SpecialMusicList(), [](const Song* song) {
        return song->OptionType == int(MusicOptionType::Stage_Special) && IsLocked(*song);
    });
}

int MusicInfoUtility::TotalStarCount(eStageType type) {
    const auto songs =
        MusicInfoTableData().Where([&](const Song& song) { return song.Use && song.StageType == int(type); });
    // Locked songs count too: 20 songs in use give 3 * 20 = 60.
    return kStarsPerSong * int(songs.size());
}

int MusicInfoUtility::DefaultHighlightPlayCount() {
    return KeyValueInfoUtility::GetValue<int>("SPECIAL_HIGHLIGHT_COUNT");
}

std::vector<int> MusicInfoUtility::Sort(const std::vector<int>& source, MusicSortType sortType, bool isSecret) {
    using enum MusicSortType;
    const bool byPoints = sortType == PointAsc || sortType == PointDesc;
    // Other sort types hand the list back as it came, with unknown indexes and secret songs still
    // in it.
    if (!byPoints && sortType != StageNumberAsc && sortType != StageNumberDesc) return source;
    // The factor -1 turns the order around for the first key only; 64 bits hold the product for
    // any int.
    const std::int64_t direction = sortType == PointDesc || sortType == StageNumberDesc ? -1 : 1;

    Rows<Song> songs;
    for (const int index : source) {
        const Song* song = GetMusicInfoData(index);
        if (song && (byPoints || isSecret || !IsSecret(*song))) songs.push_back(song);
    }
    // Ties go by ascending stage number, then by the higher option type, and full ties keep their
    // order in `source`. With `PointDesc`, songs of (5 stars, stage 2), (3, 1) and (5, 1) get the
    // first keys -5, -3 and -5, which gives (5, 1), (5, 2), (3, 1).
    std::ranges::stable_sort(songs, {}, [&](const Song* song) {
        return std::tuple(direction * (byPoints ? StarsOf(*song) : song->StageNum), song->StageNum,
                          -std::int64_t(song->OptionType));
    });

    std::vector<int> sorted;
    for (const Song* song : songs) sorted.push_back(song->Index);
    return sorted;
}

void MusicInfoUtility::UpdateCSVData(std::string_view text) {
    MergeRows(Tables().MUSICINFO, text, "MusicInfo");
}

void MusicInfoUtility::CheckEnumList() {
    DropUnknown<InstrumentType>(Tables().MUSICINFO, &Song::instrumentType, "MusicInfo RemoveAt : ");
}

const Table<MusicGroupCSVData>& MusicGroupInfoUtility::MusicGroupInfoTableData() {
    return Tables().MUSICGROUPINFO;
}

const MusicGroupCSVData* MusicGroupInfoUtility::GetMusicGroupInfoData(int groupIndex) {
    return MusicGroupInfoTableData().ByNumber(groupIndex);
}

int MusicGroupInfoUtility::GetDefaultMusicIndex(bool isSecret, bool secretCheck) {
    const auto& player = DataManager::PlayerInfo;
    const auto& towers = player.TowerInfo.TowerInfoList();
    // The last tower in the player's list counts as the newest. Comparing addresses works because
    // `towers` refers to the very list being walked, and `back()` is not reached when it is empty.
    std::vector<int> newest, older;
    for (const auto& tower : towers) {
        for (const Song* song : SongsOfTower(tower.Index)) {
            if (MayOffer(*song, isSecret, secretCheck))
                (&tower == &towers.back() ? newest : older).push_back(song->Index);
        }
    }

    std::vector<int> played;
    for (const auto& candidates : {newest, older}) {
        // Songs with the fewest stars come first, and the first one without a play record ends the
        // search, so `older` matters only when the newest tower has none. `isSecret` has no effect
        // on this order; `MayOffer` has already filtered the secret songs.
        for (const int index : MusicInfoUtility::Sort(candidates, MusicSortType::PointAsc, isSecret)) {
            if (!player.MusicInfo.ContainsMusicInfo(index)) return index;
            played.push_back(index);
        }
    }

    // Reached only when all candidates have been played. The selected song is taken out of the
    // draw, and if it was the only entry the answer is -1.
    const int selected = DataManager::InGameInfo.SelectMusicIndex;
    if (const auto found = std::ranges::find(played, selected); selected > 0 && found != played.end())
        played.erase(found);
    if (played.empty()) return -1;
    const int position = Random::Range(0, int(played.size()) - 1);
    return ListExtension::Shuffle(played)[position];
}

void MusicGroupInfoUtility::UpdateCSVData(std::string_view text) {
    MergeRows(Tables().MUSICGROUPINFO, text, "MusicGroup");
}

const Table<SpecialMusicGroupCSVData>& SpecialMusicGroupUtility::SpecialMusicGroupInfoTableData() {
    return Tables().SPECIAL_MUSICGROUP;
}

const SpecialMusicGroupCSVData* SpecialMusicGroupUtility::GetSpecialMusicGroupInfo(int order) {
    return SpecialMusicGroupInfoTableData().Find(&SpecialMusicGroupCSVData::Order, order);
}

std::vector<int> SpecialMusicGroupUtility::GetUnLockSpecialMusicGroupInfos() {
    std::vector<int> songs;
    for (const auto* group : SpecialMusicGroupInfoTableData()) {
        // The comparison is strict: with a last order of 3, groups of order 1 and 2 are included
        // and group 3 is not.
        if (group->Order < DataManager::MissionInfo.ChallengeMissionGetRewardLastOrder) {
            songs.insert(songs.end(), group->MusicIndex.begin(), group->MusicIndex.end());
        }
    }
    return songs;
}

const Table<MusicNoteSkinInfoCSVData>& MusicNoteSkinInfoUtility::MusicNoteSkinTableData() {
    return Tables().MUSIC_NOTESKININFO;
}

const MusicNoteSkinInfoCSVData* MusicNoteSkinInfoUtility::GetMusicNoteSkin(int index) {
    return ByIndex(MusicNoteSkinTableData(), index);
}

const MusicNoteSkinInfoCSVData* MusicNoteSkinInfoUtility::GetMusicNoteSkinByRecipe(int recipeIndex) {
    return MusicNoteSkinTableData().Find(&MusicNoteSkinInfoCSVData::RecipeIndex, recipeIndex);
}

} // namespace KVRTUtility
