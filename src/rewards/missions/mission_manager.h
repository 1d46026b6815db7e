#pragma once

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/app/singletons.h"
#include "data/tables/mission_records.h"
#include "data/tables/mission_types.h"
#include "data/tables/table.h"

namespace engine {
class Sprite;
class Atlas;
} // namespace engine

namespace KVRT {

enum class MissionState { None, Progress, CompleteWait, Complete };

// Draws the missions and judges them. Their state is all in `DataManager::MissionInfo`.
class MissionManager : public DontDestroyOnLoadObject<MissionManager> {
public:
    static constexpr const char* STAMP_REWARD_PATH = "IconAtlas/Icon_StampReward";
    static constexpr const char* STAMP_PREFAB_PATH = "StampPrefabs/StampThema_";

    static MissionManager& Instance() { return InstanceOrCreate("MissionManager"); }

    // Renews whatever is due, except the marble board.
    void Init();

    // Raised when missions are drawn, and lowered by the screen that shows the badge.
    bool IsNew() const { return _isNew; }
    bool IsDailyNew() const { return _isDailyNew; }
    bool IsChallengeNew() const { return _isChallengeNew; }
    void SetIsNew(bool value) { _isNew = value; }
    void SetIsDailyNew(bool value) { _isDailyNew = value; }
    void SetIsChallengeNew(bool value) { _isChallengeNew = value; }

    // Draws the day's missions and saves, if the day has turned over.
    void InitDailyMission(bool isForce = false);
    // Completes every open mission of that type whose rule holds, and answers whether there was one. `isAction`
    // says that the player has just done the thing, and then a completion is broadcast. The caller saves.
    bool CheckDailyMission(MissionType type, int value, bool isAction, int towerIndex = 0);
    // Judges each of today's missions anew, with no action; whether any completed. The caller saves.
    bool CheckDailyMissions();
    // The type's counter. A simple type has none: it is done or not.
    int GetDailyMissionValue(MissionType type, bool& isSimple) const;
    // Adds one of the given rows for each of the two types.
    void SetDailyMissionTypeList(const Rows<MissionInfoCSVData>& rows, MissionType first, MissionType second);

    // Settles which stamp board is in force.
    // Whether anything waits to be taken: a stamp for its slot, a daily or challenge reward, or the day's stamp.
    static bool HasMissionNotice();

    void InitStampMission();
    const StampMissionInfoCSVData* CurStampMissionData() const { return _curStampMission; }
    // Whether every reward of the board is taken.
    bool CheckStampMission() const;
    std::string GetThemaName() const;
    std::shared_ptr<Sprite> GetStampRewardIcon() const;
    void LoadStampRewardAtlasLoad();
    void ReleaseAtlas() { _stampRewrdIconAtlas.reset(); }

    void InitChallengeMission();
    // Whether every challenge's song can be played.
    bool CheckChallengeMission() const;
    // Completes the song's challenge if its goal is reached, and answers whether that happened now. The caller saves.
    bool CheckChallengeMission(int musicIndex);
    // New songs and goals for the open challenges. The caller saves.
    void RefreshChallengeMission();

    // Lays out a new board if the last is finished. Does nothing until the first tower is complete.
    void InitMarbleMission();
    bool CheckMarbleMusicMission() const;
    void RefreshMarbleMusicMission();

    // Two entries at different positions.
    static std::pair<MissionType, MissionType> Select2Distinct(std::span<const MissionType> values);
    // One of `min` to `max` inclusive, or of `candidates`, that is not to be avoided; 0 when none is left.
    static int GetRandomNumber(int min, int max, std::span<const int> avoid);
    static int GetRandomNumber(std::span<const int> avoid, std::vector<int> candidates);

private:
    int _curStampOrder = 0;
    const StampMissionInfoCSVData* _curStampMission = nullptr;
    std::shared_ptr<Atlas> _stampRewrdIconAtlas;
    bool _isNew = false;
    bool _isDailyNew = false;
    bool _isChallengeNew = false;
};

} // namespace KVRT
