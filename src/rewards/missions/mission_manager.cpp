/*
 * Settles which stamp board is in force, tells whether a reward waits, and supplies the random
 * draws that the other missions use. InitStampMission caches the board, and the completion test,
 * theme and icon all read that cache, so it has to run before them. The icon also needs the atlas
 * to be loaded.
 */
#include "rewards/missions/mission_manager.h"

#include <numeric>

#include "core/assets/addressable_loader.h"
#include "data/queries/mission_queries.h"
#include "data/queries/tower_queries.h"
#include "data/state/data_manager.h"
#include "engine/assets/atlas.h"
#include "engine/base/random.h"

namespace KVRT {
namespace {

constexpr int kRepeatingBoard = StampMissionInfoCSVData::RepeatingOrder;

MissionInfoData& missions = DataManager::MissionInfo;

// The repeating board never counts as owned, nor does one without a collection or whose collection
// has no recipe row.
bool IsPrizeOwned(const StampMissionInfoCSVData* board) {
    return board && board->Order != kRepeatingBoard && board->RewardCollection != 0 &&
           RecipeInfoUtility::GetRecipeInfoData(board->RewardCollection) &&
           DataManager::PlayerInfo.RecipeInfo.IsRecipeUnLock(board->RewardCollection);
}

} // namespace

void MissionManager::Init() {
    _isNew = false;
    InitDailyMission();
    InitStampMission();
    InitChallengeMission();
}

bool MissionManager::HasMissionNotice() {
    const auto& daily = missions.DailyMissionInfo;
    const int count = int(daily.DailyMissionInfoList().size());
    const bool stampIsDue = !missions.DailyStampGet && count > 0 && daily.GetCompleteCount() == count - 1;
    return int(missions.StampRewardInfo.StampRewardInfoList().size()) != missions.StampMissionCount ||
           missions.ChallengeMissionInfo.IsGetReward() || daily.IsGetReward() || stampIsDue;
}

void MissionManager::InitStampMission() {
    if (IsPrizeOwned(StampMissionInfoUtility::GetStampMissionInfoDatabyOrder(missions.StampMissionOrder))) {
        AddTo(missions.StampMissionOrder, 1);
        // The rewards taken belong to the board being passed; left in place, they would count
        // towards the next one in CheckStampMission.
        missions.StampRewardInfo.Clear();
        missions.StampValueClear();
    }

    // With 12 as the highest order, a stored 13 selects the repeating board while the stored order
    // stays 13.
    const bool pastTheLast = missions.StampMissionOrder > StampMissionInfoUtility::GetStampMaxOrder();
    _curStampOrder = pastTheLast ? kRepeatingBoard : missions.StampMissionOrder;
    _curStampMission = StampMissionInfoUtility::GetStampMissionInfoDatabyOrder(_curStampOrder);
    // The repeating board leaves the stored theme alone, because GetThemaName works out its own
    // from it.
    if (_curStampMission && _curStampOrder != kRepeatingBoard) {
        missions.StampThemaIndex = _curStampMission->StampThemaIndex;
    }
}

bool MissionManager::CheckStampMission() const {
    const std::size_t taken = missions.StampRewardInfo.StampRewardInfoList().size();
    // With nothing taken the answer is no, even for a board that lists no rewards.
    return taken > 0 && _curStampMission && taken == _curStampMission->Rewards.size();
}

std::string MissionManager::GetThemaName() const {
    int theme = missions.StampThemaIndex;
    if (_curStampOrder == kRepeatingBoard) {
        // The stored theme is that of the board before.
        const int last = StampMissionInfoUtility::GetStampMaxThemaIndex();
        // With 5 as the last theme, a stored 3 gives 4 and a stored 5 wraps to 1; anything above 5
        // is used as it is.
        if (theme <= last) theme = theme == last ? 1 : theme + 1;
    }
    return STAMP_PREFAB_PATH + std::to_string(theme);
}

std::shared_ptr<Sprite> MissionManager::GetStampRewardIcon() const {
    if (!_curStampMission || _curStampMission->StampThemaIndex == 0 || !_stampRewrdIconAtlas) return nullptr;
    return _stampRewrdIconAtlas->Find(_curStampMission->IconName);
}

void MissionManager::LoadStampRewardAtlasLoad() {
    _stampRewrdIconAtlas =
        AddressableLoader::Load<Atlas>(STAMP_REWARD_PATH, AssetFolder::Atlas, AssetGroup::LobbyScene);
}

std::pair<MissionType, MissionType> MissionManager::Select2Distinct(std::span<const MissionType> values) {
    if (values.size() < 2) throw std::invalid_argument("Array must contain at least two elements.");
    const int count = int(values.size());
    const int first = Random::Range(0, count);
    // The offset runs from 1 to count - 1, so it never leads back to the first position. With
    // three values and first = 2, offsets 1 and 2 give positions 0 and 1.
    const int second = (first + Random::Range(1, count)) % count;
    return {values[first], values[second]};
}

int MissionManager::GetRandomNumber(int min, int max, std::span<const int> avoid) {
    // A `max` below `min` gives an empty list, and so the answer 0.
    std::vector<int> candidates(std::max(0, max - min + 1));
    std::iota(candidates.begin(), candidates.end(), min);
    return GetRandomNumber(avoid, std::move(candidates));
}

int MissionManager::GetRandomNumber(std::span<const int> avoid, std::vector<int> candidates) {
    for (const int unwanted : avoid) std::erase(candidates, unwanted);
    // As 0 means that nothing is left, it should not be a candidate itself.
    return candidates.empty() ? 0 : candidates[Random::Range(0, int(candidates.size()))];
}

} // namespace KVRT
