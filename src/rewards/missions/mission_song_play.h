#pragma once

#include <string>

#include "core/namespaces.h"
#include "data/state/game_mode_type.h"
#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "services/ads/ad_result_queue.h"

namespace KVRT {

struct MusicInfoCSVData;

// How a mission starts its song: for gold once the coins have flown, or through the secret-song popup for a video.
// The missions' screens share these so that each pays and leaves the lobby alike.
class MissionSongPlay {
public:
    static constexpr float kPaymentDelay = 3.5f;

    struct Song {
        int index = 0;
        bool toChallenge = false; // a challenge play switches the mode once it is paid
        bool isMarble = false;
        std::string location; // for the analytics
    };

    // A secret song with video plays left opens through its popup and not for gold.
    static bool IsAdPlayType(const MusicInfoCSVData* song);
    static int PlayCost(GameModeType mode);

    // While the scene changes, starts nothing and answers false; with too little gold, asks to go to the gold shop
    // and answers false. Otherwise flies the coins to `coinsTo` and pays `kPaymentDelay` seconds later; then the top
    // bar's gold counter leaves for the song. `refused` runs when the payment fails, so the caller can free its guard.
    static bool PlayForGold(const Song& song, Vec2 coinsTo, Action<> refused);
    // Pays now and selects the song, as the end of a gold play; false when the payment is refused or the scene has
    // begun to change.
    static bool PayAndSelect(const Song& song, int cost);
    // One play of a secret song for a video; `closed` runs when its popup goes, whatever was chosen.
    static void PlayByVideo(const Song& song, Action<> closed);
    // Leaves for the song without payment.
    static void PlayFree(const Song& song);
    static void AskForGoldShop();
    // Asks whether to watch a video for new songs; a watched one arrives in `results`. `release` runs on every other
    // way out, and once the video has closed.
    static void OfferNewSongs(ADManager::RewardAdType type, AdResultQueue& results, Action<> release);
};

} // namespace KVRT
