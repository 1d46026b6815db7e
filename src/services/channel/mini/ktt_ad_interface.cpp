/*
 * Keeps one advert unit supplied and passes its events on. `Init` copies the ids that `KttControl`
 * holds at that moment, loads at once and starts a timer that calls `loadAD` again. The platform's
 * subclass does the work in `load` and answers through `OnLoad`, `OnShow` and `OnClose`, which
 * keep `isload` and `failnum`, the two values that decide whether the next call asks for an
 * advert.
 */
#include "services/channel/mini/ktt_ad_interface.h"

#include "services/channel/game_setting.h"
#include "services/channel/mini/channel_analytics.h"
#include "services/channel/mini/http_request.h"
#include "services/channel/mini/ktt_control.h"
#include "services/channel/nib_sdk_manager.h"

namespace NibSDK {
namespace {

constexpr float kRetrySeconds = 5;
constexpr int kMaxFailures = 10;

const char* PlatformName() {
    const GameSetting& setting = GameSetting::Instance();
    return setting.IsWeiXin() ? "weixin" : setting.IsTiKTok() ? "tiktok" : "default";
}

} // namespace

void KttAdInterface::Init(KttAdType type) {
    adtype = type;
    _advertIds = KttControl::Instance().advertIds;
    loadAD(type);
    HttpRequest::Instance().setDelayTime(kRetrySeconds, -1, Bind(this, &KttAdInterface::loadAD, type));
}

void KttAdInterface::loadAD(KttAdType type) {
    // The timer goes on for ever, so this check is what ends the requests after ten failures in a
    // row. `OnShow` and `OnClose` reset the count.
    if (isload || failnum >= kMaxFailures) return;
    // The hidden video shares the rewarded one's ids, one step ahead.
    const bool hidden = type == KttAdType::HiddenVideo;
    if (const auto& ids = _advertIds[hidden ? KttAdType::Reward : type]; !ids.empty()) {
        // With three ids and `nextnum` at 2, a rewarded video takes ids[2] and a hidden one
        // ids[0].
        adid = ids[(nextnum + hidden) % ids.size()];
        load(adid);
    }
    ++nextnum;
}

void KttAdInterface::RewardCallBack(Str code) const {
    NibSDKManager::_nibSDKInterface().OnRewardVideo(code);
}

void KttAdInterface::OnLoad(bool loads, Str msg) {
    isload = loads;
    failnum = loads ? 0 : failnum + 1;
    Report(loads ? AdParams::AD_LOAD_SUCCESS : AdParams::AD_LOAD_FAILED);
}

void KttAdInterface::OnShow(bool show, Str msg) {
    isShow = show;
    failnum = 0;
    Report(show ? AdParams::AD_SHOW_SUCCESS : AdParams::AD_SHOW_FAILED);
}

void KttAdInterface::OnClose() {
    failnum = 0;
    // Cleared before `loadAD`, which returns at once while `isload` is set.
    isload = isShow = false;
    loadAD(adtype);
    Report(AdParams::AD_CLOSE);
}

// The unit's type goes out as it is, although `AdParams` numbers some types differently.
void KttAdInterface::Report(int status) const {
    try {
        const AdParams report{PlatformName(), adid, std::to_string(int(adtype)), int(adtype), status, "", gamedata};
        if (auto* delegate = NibSDKManager::_nibSDKInterface().AdResultFor(report.adType)) (*delegate)(report);
        if (report.adType == AdParams::AD_TYPE_BANNER && status == AdParams::AD_CLOSE) {
            ++KttControl::Instance().bannerCloseNum;
        }
        AnalyticsManager::Instance().TrackAdEvent(report);
    } catch (const std::exception& error) {
        Log::Error("NIBSDK-Mini-SDK  AdCallback:{}", error.what());
    }
}

} // namespace NibSDK
