/*
 * Reads the level table by level and turns earned experience into levels. The getters share
 * `OfLevel`, and `AddExp` climbs with `GetNextExp` up to `GetMaxLV`.
 */
#include "data/queries/player_level_utility.h"

#include "data/queries/query_support.h"

namespace KVRTUtility {
namespace {

using namespace queries;

int OfLevel(int level, int PlayerLevelCSVData::*column) {
    return ValueOf(Tables().PLAYERLEVELINFO.Find(&PlayerLevelCSVData::Level, level), column);
}

} // namespace

const Table<PlayerLevelCSVData>& PlayerLevelUtility::PlayerLevelTableData() {
    return Tables().PLAYERLEVELINFO;
}

int PlayerLevelUtility::GetNextExp(int level) {
    return OfLevel(level, &PlayerLevelCSVData::NextLevelUpExp);
}

int PlayerLevelUtility::GetMaxAp(int level) {
    return OfLevel(level, &PlayerLevelCSVData::MaxAp);
}

int PlayerLevelUtility::GetRewardAp(int level) {
    return OfLevel(level, &PlayerLevelCSVData::RewardAp);
}

int PlayerLevelUtility::GetRewardCoin(int level) {
    return OfLevel(level, &PlayerLevelCSVData::RewardCoin);
}

// Takes the last row, so the table must list its levels in ascending order.
int PlayerLevelUtility::GetMaxLV() {
    return ValueOf(PlayerLevelTableData().Last(), &PlayerLevelCSVData::Level);
}

// Without rows `GetMaxLV` gives 0, and level 0 must not pass for the highest.
bool PlayerLevelUtility::IsMaxLevel(int level) {
    return level != 0 && level == GetMaxLV();
}

PlayerLevelUtility::Progress PlayerLevelUtility::AddExp(int level, std::int64_t exp, std::int64_t add) {
    const int maxLevel = GetMaxLV();
    // With 80 held, 50 added and 100 needed at level 1, the player reaches level 2 with 30.
    for (exp += add; level < maxLevel; ++level) {
        const int need = GetNextExp(level);
        // Without this stop, a level with no requirement would be passed for free.
        if (need == 0) return {level, 0};
        if (exp < need) return {level, exp};
        exp -= need;
    }
    return {maxLevel, 0};
}

} // namespace KVRTUtility
