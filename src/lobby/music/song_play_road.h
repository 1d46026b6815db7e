#pragma once

#include <optional>

#include "core/app/common_behaviour.h"
#include "data/state/game_mode_type.h"
#include "services/ads/ad_result_queue.h"

namespace engine {
class ScrollRect;
}

namespace KVRT {

struct MusicInfoCSVData;

// A tap on a song's row. It holds values, because the row may show another song before the play begins.
struct SongTap {
    const MusicInfoCSVData* song = nullptr;
    bool fromLikedList = false;
    Vec2 rowPosition{0}; // where the coins fly
    Ref<ScrollRect> list;
};

// Everything between a tap in a song list and the play scene: offers, ads and the payment. The lobby has one, which
// follows one tap at a time and ignores others meanwhile.
class SongPlayRoad : public CommonBehaviour {
public:
    static constexpr float kPaymentDelay = 3.5f;
    static constexpr int kAdPlayRuby = 200;

    // The open scene's, made on demand.
    static SongPlayRoad& Instance();

    // For gold.
    void OnClickPlay(const SongTap& tap);
    // For a video, or in the channel edition for the rubies that stand for it, or for nothing where no video is
    // needed: the highlight of a special song, or one play of a secret song.
    void OnClickPlayAD(const SongTap& tap);
    // For a video: one play of a secret song.
    void OnClickAdVideo(const SongTap& tap);

    void OnFrame() override;

private:
    struct Trip : SongTap {
        GameModeType mode = GameModeType::ClearMode;
        int cost = 0;
        bool isSpecial = false; // a special-chance offer was accepted
        bool isPrepaid = false; // the play that the video pays for is counted
    };
    using Step = void (SongPlayRoad::*)();

    bool IsBusy() const;
    bool Begin(const SongTap& tap);
    void Abandon() { _trip.reset(); }

    void OfferSpecialChance(Step next);
    void PlayInterstitalAD();
    void PayRubies(SongTap tap);
    void Unlock(const SongTap& tap, int rubies);
    bool RecordPlay(int rubies);
    void WatchVideo(const SongTap& tap);
    void PlayRewardAdVideo(ADManager::RewardAdType type, bool withoutVideo);
    void OnVideoError();
    void PlayAdResultProc(ADManager::AdResutInfo result);

    bool IsPaidByVideo() const;
    void InGamePlayProc();
    void Pay();
    void PlaySecretMusic();
    void AdProcPlayMusic(bool ishighlight);
    void Depart(bool ishighlight, const std::string& location);

    static inline Ref<SongPlayRoad> _instance;

    std::optional<Trip> _trip; // stays set once the scene is on its way out
    AdResultQueue _adResultQueue;
};

} // namespace KVRT
