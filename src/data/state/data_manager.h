#pragma once

#include <array>

#include "data/state/box_info_data.h"
#include "data/state/game_clock.h"
#include "data/state/in_game_play_data.h"
#include "data/state/mission_info_data.h"
#include "data/state/player_info_data.h"
#include "data/state/shop_info_data.h"

namespace KVRT {

// Unscoped, because its values index `MusicScrollPos`.
enum ScrollPos { SP_Music_Stage, SP_Music_Special, SP_Music_Like, SP_Scroll_Max };

// Holds the player's state for the whole run. Loading a save overwrites these objects in place.
class DataManager {
public:
    static DataManager& Instance();

    static PlayerInfoData PlayerInfo;
    static InGamePlayData InGameInfo;
    static BonusBoxInfoData BonusBoxInfo;
    static ShopInfoData ShopInfo;
    static MissionInfoData MissionInfo;
    static ShopInduceInfoData ShopInduceInfo;

    // Of the music lists: 1 is the top, 0 the bottom.
    std::array<float, SP_Scroll_Max> MusicScrollPos{1, 1, 1};
    // From when the UFO may appear.
    DateTime NextLobbyRewardUseTime;

    // Once, after the save is loaded.
    void Init();
    void InitNextLobbyRewardUseTime();
    void LoadScrollPos();
    void SaveScrollPos() const;
    // Empties the whole preferences store.
    void DeleteAllScrollPosData();
    void Clear() {}
};

} // namespace KVRT
