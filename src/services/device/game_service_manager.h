#pragma once

#include <cstdint>
#include <string>

#include "core/app/singletons.h"

namespace KVRT {

// Leaderboards and achievements. This edition has no service for them, so nothing is reported.
class GameServiceManager : public DontDestroyOnLoadObject<GameServiceManager> {
public:
    enum class GameServiceType { None, Achievements, LeaderBoard };
    enum class LeaderBoardType { MaxStar, MaxScore, MaxFloor };

    static constexpr auto GLOBAL_LEADERBOARD_ID = "GameServiceInfo_Leaderboard";
    static constexpr auto GLOBAL_LEADERBOARD_ID_SCORE = "GameServiceInfo_Leaderboard_Score";
    static constexpr auto GLOBAL_LEADERBOARD_ID_TOPFLOOR = "GameServiceInfo_Leaderboard_TopFloor";

    static GameServiceManager& Instance() { return InstanceOrCreate("GameServiceManager"); }

    bool IsAvailable() const { return false; }
    void OpenGameServiceUI(GameServiceType type) const;
    void ShowAchievementsUI() {}
    void ShowLeaderBoardUI() {}
    void CompleteAchievement(const std::string& globalID) {}
    void UpdateAchievements(int nos = 0) {}
    void UpdateLeaderBoard(LeaderBoardType type, std::int64_t value) {}
    // Drops the rows of the GameServiceInfo table whose achievement type this build does not know.
    void CheckEnumList() const;
};

} // namespace KVRT
