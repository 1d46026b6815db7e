/*
 * Gives the ads wrapper its default service, with one holder for each kind of ad. A holder keeps
 * its unit id and retry count and starts its load as a task on the parent service. Whether a
 * banner is available depends on its holder being present, while interstitial and rewarded ads
 * keep the refusals inherited from `AdwickBase`.
 */
#pragma once

#include <optional>

#include "engine/base/log.h"
#include "services/ads/adwick.h"

namespace SmallKit::Adwick {

// The service for an ads mediation network. None is connected: it makes no units, so it never has an ad.
class MediationAdwick : public AdwickBase {
public:
    struct Banner {
        void ShowBanner(const std::string& placement) {}
        void HideBanner() {}

        Ref<MediationAdwick> parent;
        std::string bannerAdUnitId;
    };

    struct Interstitial {
        bool Show(const std::string& placement) { return true; }
        // The task runs on `parent`, which is empty in a default-made holder and must be set
        // before the first load.
        void LoadInterstitial(float delay) { parent->StartTask(Load(delay)); }

        Ref<MediationAdwick> parent;
        std::string adUnitId;
        int retryAttempt = 0;
    };

    class Rewarded : public Object {
    public:
        Rewarded(Ref<MediationAdwick> owner, std::string adUnit) : parent(owner), adUnitId(std::move(adUnit)) {}

        bool ShowRewardedAd(const std::string& placement) { return false; }
        void LoadRewardedAd(float delay) {
            // The flags belong to one ad. They are cleared at once, not after the delay, so the
            // result of the last ad can't count for the next.
            closed = rewaded = false;
            parent->StartTask(Load(delay));
        }
        // A network may report the reward a moment after the close.
        Routine WaitAndCheckForRewardGiven() {
            co_await Wait::Seconds(0.05f);
            // Comes before the reload, which clears both flags. A closed ad without a reward
            // reports false; closed and rewarded reports true.
            parent->RewardedAdClosedEvent(closed && rewaded);
            LoadRewardedAd(10);
        }

        Ref<MediationAdwick> parent;
        std::string adUnitId;
        int retryAttempt = 0;
        bool closed = false, rewaded = false;
    };

    static void Log(std::string_view message) { engine::Log::Info("[Mediation] {}", message); }
    static void LogError(std::string_view message) { engine::Log::Error("[Mediation] {}", message); }
    static void RunOnMainThread(const Action<>& action) { action(); }

    void Init() override {}
    bool IsBannerAdAvailable(const std::string&) override { return banner.has_value(); }
    // The result follows the holder: with `banner` empty it is false, and no ad is shown.
    bool ShowBannerAd(const std::string& placementName) override { return IsBannerAdAvailable(placementName); }

    static inline bool GDPRApplies = false;
    // An empty optional means that no unit of this kind was made.
    std::optional<Banner> banner;
    std::optional<Interstitial> interstitial;
    std::optional<Rewarded> rewarded;

private:
    static Routine Load(float delay) { co_await Wait::Seconds(delay); }
};

} // namespace SmallKit::Adwick
