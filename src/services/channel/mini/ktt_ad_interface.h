#pragma once

#include <vector>

#include "services/channel/nib_sdk_interface.h"

namespace NibSDK {

// clang-format off
enum class KttAdType {
    Splash, Banner, Interst, Reward, HiddenVideo, NativeBig, FloatIcon, NativeLucency, NativeBanner, NativeInterst,
    NativeSplash, InterstVideo,
};
// clang-format on

// The ids to load adverts by, for the types that have any.
using AdvertIds = std::map<KttAdType, std::vector<std::string>>;

// One advert unit of a mini-game platform. The platform's subclass loads and shows, and reports through the `On` calls.
class KttAdInterface : public Object {
public:
    static constexpr auto TAG = "NIBSDK-Mini-AD:";

    // Loads an advert, and tries again every few seconds whenever it has none.
    void Init(KttAdType type);
    // Asks for the next id in turn, unless an advert is loaded or loading keeps failing.
    void loadAD(KttAdType type);
    void setGameData(Str data) { gamedata = data; }
    void RewardCallBack(Str code) const;

    virtual void OnLoad(bool loads, Str msg);
    virtual void OnShow(bool show, Str msg);
    virtual void OnClose();
    virtual void OnClick() { Report(AdParams::AD_CLICK); }
    virtual bool isLoad() const { return isload; }
    virtual void load(Str adid) = 0;
    virtual void show() {}
    virtual void show(Str msg) {}
    virtual void show(float posx, float posy) {}
    virtual void hide() = 0;

protected:
    bool isload = false, isShow = false;
    std::string adid, gamedata;
    KttAdType adtype = KttAdType::Splash;

private:
    void Report(int status) const;

    AdvertIds _advertIds;
    size_t nextnum = 0;
    int failnum = 0;
};

// A platform adapter's units.
class KttManageAdInterface {
public:
    virtual ~KttManageAdInterface() = default;
    virtual KttAdInterface& KttAd(KttAdType type) = 0;
};

} // namespace NibSDK
