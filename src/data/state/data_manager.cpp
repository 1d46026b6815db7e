/*
 * Defines the player's shared state and looks after the lobby reward's time and the scroll
 * positions. The state objects are static and reachable without Instance, while the positions and
 * the time belong to the single instance.
 */
#include "data/state/data_manager.h"

#include "data/queries/key_value_info_utility.h"
#include "engine/platform/preferences.h"

namespace KVRT {
namespace {

constexpr const char* kScrollKey = "SP_Music_Stage";
constexpr float kScrollTop = 1;
constexpr int kLobbyRewardTutorialPhase = 14;

} // namespace

PlayerInfoData DataManager::PlayerInfo;
InGamePlayData DataManager::InGameInfo;
BonusBoxInfoData DataManager::BonusBoxInfo;
ShopInfoData DataManager::ShopInfo;
MissionInfoData DataManager::MissionInfo;
ShopInduceInfoData DataManager::ShopInduceInfo;

DataManager& DataManager::Instance() {
    static DataManager instance;
    return instance;
}

void DataManager::Init() {
    // Overwrites every position, so LoadScrollPos has to come after Init for a stored one to last.
    MusicScrollPos.fill(kScrollTop);
    if (PlayerInfo.TutorialInfo.IsTutorialPhaseComplete(kLobbyRewardTutorialPhase)) InitNextLobbyRewardUseTime();
}

void DataManager::InitNextLobbyRewardUseTime() {
    const char* key = PlayerInfo.IsVip() ? "VIP_APPEAR_UFO_TIME" : "APPEAR_UFO_TIME";
    NextLobbyRewardUseTime = GameClock::Now().AddSeconds(KeyValueInfoUtility::GetValue<int>(key));
}

void DataManager::LoadScrollPos() {
    // The present position doubles as the default, for when none is stored.
    MusicScrollPos[SP_Music_Stage] = Preferences::Instance().GetFloat(kScrollKey, MusicScrollPos[SP_Music_Stage]);
}

void DataManager::SaveScrollPos() const {
    Preferences::Instance().SetFloat(kScrollKey, MusicScrollPos[SP_Music_Stage]);
}

void DataManager::DeleteAllScrollPosData() {
    Preferences::Instance().DeleteAll();
    // The positions in memory go back too, or the next SaveScrollPos would store the old one
    // again.
    MusicScrollPos.fill(kScrollTop);
}

} // namespace KVRT
