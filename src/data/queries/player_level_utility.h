/*
 * Declares the lookups by player level and the sum that carries experience over into higher
 * levels.
 */
#pragma once

#include <cstdint>

#include "data/tables/service_records.h"
#include "data/tables/table.h"

namespace KVRTUtility {

// An unknown level answers 0.
class PlayerLevelUtility {
public:
    static const Table<PlayerLevelCSVData>& PlayerLevelTableData();
    static int GetNextExp(int level);
    static int GetMaxAp(int level);
    static int GetRewardAp(int level);
    static int GetRewardCoin(int level);
    static int GetMaxLV();
    static bool IsMaxLevel(int level);

    struct Progress {
        int level = 0;
        // Counted from the start of `level`, not over the player's lifetime; it is 0 at the
        // highest level.
        std::int64_t exp = 0;
        bool operator==(const Progress&) const = default;
    };
    static Progress AddExp(int level, std::int64_t exp, std::int64_t add);
};

} // namespace KVRTUtility
