/*
 * Turns the tower and special group tables into flat rows for the song lists. Both builders work
 * group by group: AddSongs appends a row for each usable song from a template row, then a line row
 * closes the group. Stage also records a shortcut for each tower and sorts its rows, while Special
 * keeps the table's order.
 */
#include "lobby/music/music_list_rows.h"

#include "data/queries/language_utility.h"
#include "data/queries/music_queries.h"
#include "data/queries/tower_queries.h"
#include "data/state/data_manager.h"

namespace KVRT {
namespace {

using Position = MusicScrollItemInfo::GroupPositionType;

// Each song's row is a copy of `group`, completed.
void AddSongs(std::vector<MusicScrollItemInfo>& rows, const MusicScrollItemInfo& group, const std::string& nameKey,
              const std::vector<int>& songs) {
    const int count = int(songs.size());
    for (int place = 0; place < count; ++place) {
        const MusicInfoCSVData* song = MusicInfoUtility::GetMusicInfoData(songs[place]);
        if (!song || !song->Use) continue;
        // The reference holds only until the next row is added, which may move the vector's
        // storage.
        MusicScrollItemInfo& row = rows.emplace_back(group);
        row.MusicIndex = song->Index;
        row.Type = ListTypeOf(*song);
        // Top is tested first, so a group of one song is Top and not Bottom; three usable songs
        // give Top, Center, Bottom.
        row.PositionType = place == 0 ? Position::Top : place == count - 1 ? Position::Bottom : Position::Center;
        row.GroupCount = count;
        row.towerName = LanguageUtility::GetDescription(nameKey);
        row.musicInfo = song;
    }
}

const TowerInfo* FirstFloorOf(int towerIndex) {
    PlayerInfoData& player = DataManager::PlayerInfo;
    // Searches upwards from floor 1, so a tower built on floors 2 and 5 answers with 2. Null means
    // the player has not built it, which Stage treats as locked.
    for (int floor = 1; floor <= player.FloorLevel; ++floor) {
        if (const TowerInfo* record = player.TowerInfo.GetTowerInfo(towerIndex, floor)) return record;
    }
    return nullptr;
}

const MusicGroupCSVData* UsedGroupOf(int towerIndex) {
    // The table is searched first, so a tower without a music group is left out before its data is
    // asked for.
    if (!MusicGroupInfoUtility::MusicGroupInfoTableData().Find(&MusicGroupCSVData::Index, towerIndex)) return nullptr;
    const MusicGroupCSVData* group = MusicGroupInfoUtility::GetMusicGroupInfoData(towerIndex);
    return group && group->Use ? group : nullptr;
}

} // namespace

MusicListRows MusicListRows::Stage() {
    MusicListRows list;
    const auto& towers = TowerInfoUtility::TowerInfoTableData();
    // Locked towers are numbered past the table's size: with 8 towers they get 9, 10 and so on in
    // table order. Each group thus has its own level, and its rows stay together in the sort.
    int lockLevel = towers.Count() + 1;
    for (const TowerInfoCSVData* tower : towers) {
        const MusicGroupCSVData* group = UsedGroupOf(tower->Index);
        if (!group) continue;
        const TowerInfo* floor = FirstFloorOf(tower->Index);
        const MusicScrollItemInfo line{.GroupIndex = tower->Index,
                                       .towerLevel = floor ? floor->FloorIndex : lockLevel++,
                                       .isUnLock = floor != nullptr};
        AddSongs(list.rows, line, tower->TowerName, group->MusicIndex);
        // The template itself serves as the closing line, since its type is Line by default. It
        // carries the same level and lock state as the songs, so it sorts along with them.
        list.rows.push_back(line);
        list.shortCuts.push_back({tower->Index, line.towerLevel, line.isUnLock});
    }
    // False sorts before true, so unlocked towers come first, by floor. Rows of one tower have
    // equal keys, and the stable sort keeps its songs in order with the line after them.
    std::ranges::stable_sort(list.rows, {}, [](const auto& row) { return std::pair{!row.isUnLock, row.towerLevel}; });
    return list;
}

MusicListRows MusicListRows::Special() {
    MusicListRows list;
    for (const SpecialMusicGroupCSVData* group : SpecialMusicGroupUtility::SpecialMusicGroupInfoTableData()) {
        // Groups open in order: with 3 as the last rewarded order, groups 1 to 3 are open and 4 is
        // locked.
        const bool isOpen = DataManager::MissionInfo.ChallengeMissionGetRewardLastOrder >= group->Order;
        AddSongs(list.rows, {.GroupIndex = group->Order, .isUnLock = isOpen}, group->GroupName, group->MusicIndex);
        list.rows.push_back({.GroupIndex = group->Order});
    }
    return list;
}

} // namespace KVRT
