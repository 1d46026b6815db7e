#pragma once

#include "core/app/singletons.h"
#include "data/play_data/billing_play_data_proc.h"
#include "data/play_data/ingame_play_data_proc.h"
#include "data/play_data/lobby_play_data_proc.h"

namespace KVRT {

// The way in to every change of the player's state: `PlayDataManager::LobbyProc().PlayGameUseGold(price)`.
// For hearing of the results, see play_data_callback.h.
class PlayDataManager : public DontDestroyOnLoadObject<PlayDataManager> {
public:
    static PlayDataManager& Instance() { return InstanceOrCreate("PlayDataManager"); }

    static LobbyPlayDataProc& LobbyProc() { return Instance()._lobby; }
    static IngamePlayDataProc& IngameProc() { return Instance()._ingame; }
    static BillingPlayDataProc& BillingProc() { return Instance()._billing; }
    BasePlayData* GetPlayDataProc(MAJOR major);

    void AddPlayDataCallback(IPlayDataCallbackBase& subscriber);
    void RemovePlayDataCallback(IPlayDataCallbackBase& subscriber);
    // Drops every subscription.
    void Initialize();

private:
    LobbyPlayDataProc _lobby;
    IngamePlayDataProc _ingame;
    BillingPlayDataProc _billing;
};

} // namespace KVRT
