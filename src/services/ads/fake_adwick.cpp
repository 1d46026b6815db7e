/*
 * Plays ads as placeholder objects on screen and reports their closing like a real service.
 * `FakeAdwick` asks the controller to show an ad, the controller's close methods raise its events,
 * and the handlers added in `Init` turn those into the service's own events.
 */
#include "services/ads/fake_adwick.h"

#include "engine/canvas/text.h"
#include "engine/scene/template.h"

namespace SmallKit::Adwick {

// One screen serves both kinds of ad. Text and buttons are set before the screen is activated, so
// it doesn't appear with those of the previous ad.
void FakeAdsController::ShowFullScreen(const char* text, bool rewarded) {
    TextFullScreen->SetText(text);
    ButtonCloseRewarded->SetActive(rewarded);
    ButtonWatchVideo->SetActive(rewarded);
    ButtonCloseInterstitial->SetActive(!rewarded);
    FullScrrenAd->SetActive(true);
}

void FakeAdsController::CloseInterstitial() {
    // The listeners run while the ad is still on screen, and it is hidden once they have returned.
    OnInterstitialClosed();
    FullScrrenAd->SetActive(false);
}

void FakeAdsController::CloseRewardedVideo(bool watched) {
    OnRewardedVideoClosed(watched);
    FullScrrenAd->SetActive(false);
}

void FakeAdwick::Init() {
    AdwickBase::Init();
    // A controller that is already in the scenes is reused. Otherwise the template is built first,
    // because the handlers below are added to its instance.
    if (!Scenes::FindByType<FakeAdsController>()) Template::Find(FakeAdsController::kAddress)->Instantiate();
    FakeAdsController::Instance().OnInterstitialClosed.Add(Bind(this, &FakeAdwick::HandleFullScreeenAdClosed));
    FakeAdsController::Instance().OnRewardedVideoClosed.Add(Bind(this, &FakeAdwick::HandleRewardedAdClosed));
}

bool FakeAdwick::ShowBannerAd(const std::string&) {
    FakeAdsController::Instance().ShowBannerAd();
    return true;
}

bool FakeAdwick::ShowInterstitialAd(const std::string&) {
    FakeAdsController::Instance().ShowInterstitial();
    return true;
}

bool FakeAdwick::ShowRewardedAd(const std::string&) {
    FakeAdsController::Instance().ShowRewardedVideo();
    return true;
}

} // namespace SmallKit::Adwick
