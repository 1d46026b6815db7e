#pragma once

#include "services/channel/mini/advert_params.h"
#include "services/channel/mini/ktt_ad_interface.h"

namespace NibSDK {

// Decides from the server's configuration which mini-game adverts load, and when and which of them shows.
class KttControl : public Object {
public:
    static constexpr auto TAG = "NIBSDK-Mini-Ktt:";

    static KttControl& Instance();
    // UTC milliseconds since 1970.
    static std::int64_t getTimeLong();
    static std::vector<std::string> shuffleIds(std::vector<std::string> ids);

    void setKttManageAdInterface(std::shared_ptr<KttManageAdInterface> kttManage) { kttManageAd = kttManage; }
    // Takes a configuration that has adverts on, and starts its units.
    void analysisKttControlData(Str jsonstr);
    void Init();
    bool isAdSwitch() const { return _config.advertSwitch; }
    bool customSwitch() const { return _config.adSwitch.customSwitch; }

    // Draws the kind of the next interstitial by the configured weights.
    std::string getInterstControl() const;
    // Draws the kind that `showInterst` will show, and answers whether it is loaded.
    bool getIntersFlag();
    bool getVideoFlag() const { return IsLoaded(KttAdType::Reward); }
    bool getHiddenVideoFlag() const { return IsLoaded(KttAdType::HiddenVideo); }
    bool getBigNativeFlag() const { return IsLoaded(KttAdType::NativeBig); }
    bool getFloatIconFlag() const { return IsLoaded(KttAdType::FloatIcon); }
    bool getNativeLucencyFlag() const { return IsLoaded(KttAdType::NativeLucency); }
    bool getNativeIntersFlag() const { return IsLoaded(KttAdType::NativeInterst); }
    bool getIntersVideoFlag() const { return IsLoaded(KttAdType::InterstVideo); }

    // These three show nothing outside the configured counts and intervals.
    void showInterst(Str data);
    void showHiddenVideo(Str data);
    void showBnner(Str msg, Str data);
    void showReward(Str data) { Prepare(KttAdType::Reward, data).show(); }
    void showNativeInters(Str data) { Prepare(KttAdType::NativeInterst, data).show(); }
    void showIntersVideo(Str data) { Prepare(KttAdType::InterstVideo, data).show(); }
    void showBigNative(Str data) { Prepare(KttAdType::NativeBig, data).show(); }
    void showFloatIcon(float x, float y, Str data) { Prepare(KttAdType::FloatIcon, data).show(x, y); }
    void showNativeLucency(float x, float y, Str data) { Prepare(KttAdType::NativeLucency, data).show(x, y); }
    void showSplash(Str data) {}
    void checkBigNative() {}
    void hideBnner() { Unit(BannerType()).hide(); }
    void hideBigNative() { Unit(KttAdType::NativeBig).hide(); }
    void hideFloatIcon() { Unit(KttAdType::FloatIcon).hide(); }
    void hideNativeLucency() { Unit(KttAdType::NativeLucency).hide(); }

    AdvertParams advertParams; // as read last, also with adverts off
    AdvertIds advertIds;
    int bannerCloseNum = 0;

private:
    KttAdInterface& Unit(KttAdType type) const;
    KttAdInterface& Prepare(KttAdType type, Str data) const;
    bool IsLoaded(KttAdType type) const;
    KttAdType BannerType() const;
    void ReadAdvertIds();
    void ShowDrawnInterst(Str data);

    std::shared_ptr<KttManageAdInterface> kttManageAd;
    AdvertParams _config; // the one in force
    std::string interstFalg = "inters";
    float delayedtime = 0;
    int InStartNum = 0, VdStartNum = 0, VdCount = 0;
    std::int64_t Inlasttime = 0, Vdlasttime = 0;
};

} // namespace NibSDK
