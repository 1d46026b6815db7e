/*
 * Reads the ad ids from the settings, installs one ads service and passes that service's events on
 * to the static events of `Adwick`. The first `Init` decides which service is used, and later ones
 * change nothing. Consent updates and banner hides that come before it are dropped, not kept for
 * later.
 */
#include "services/ads/adwick.h"

#include "engine/base/log.h"
#include "engine/platform/settings.h"
#include "engine/scene/node.h"
#include "services/ads/mediation_adwick.h"

namespace SmallKit::Adwick {

std::string AdwickData::ApplicationId() {
    return Settings::Text("ads/applicationId");
}

std::string AdwickData::MediationId() {
    return Settings::Text("ads/mediationId");
}

std::string AdwickData::AdUnitId(AdType type) {
    // In the order of `AdType`, whose value is the index: `Rewarded` is 2 and reads
    // "ads/rewardedUnitId".
    constexpr const char* kKeys[] = {"ads/bannerUnitId", "ads/interstitialUnitId", "ads/rewardedUnitId"};
    return Settings::Text(kKeys[int(type)]);
}

void AdwickBase::OnCreate() {
    GetNode().KeepAcrossScenes();
}

void AdwickBase::Init() {
    Log::Info("Initialized AdwickBase. No ads service seems to be implemented");
}

void Adwick::Init() {
    // Tested before the node is made, so that a repeated call leaves no second "Adwick" node
    // behind.
    if (!adService) Init(Node::Create("Adwick").Add<MediationAdwick>());
}

void Adwick::Init(AdwickBase& service) {
    if (adService) return;
    adService = service;
    // Runs before the relays below are added, so an event that the service raises inside its own
    // `Init` is not passed on.
    service.Init();
    service.RewardedAdClosedEvent.Add([](bool finished) { RewardedAdClosedEvent(finished); });
    service.InterstitialAdClosedEvent.Add([] { InterstitialAdClosedEvent(); });
    service.BannerAdLoadedEvent.Add([] { BannerAdLoadedEvent(); });
    service.InterstitialAdLoadedEvent.Add([] { InterstitialAdLoadedEvent(); });
    service.RewardedAdLoadedEvent.Add([] { RewardedAdLoadedEvent(); });
}

void Adwick::UpdateConsent(bool isConsent) {
    if (adService) adService->UpdateConsent(isConsent);
}

void Adwick::HideBannerAd() {
    if (adService) adService->HideBannerAd();
}

} // namespace SmallKit::Adwick
