/*
 * Checks payment parameters, maps advert types to their delegates, and generates a refusing body
 * for each request in NIB_SDK_REQUESTS. Such a body calls the virtual Unhandled, which throws
 * unless a subclass overrides it, and then returns an empty result.
 */
#include "services/channel/nib_sdk_interface.h"

#include <stdexcept>

#include "engine/base/log.h"

namespace NibSDK {
namespace {

const char* FaultOf(const NIBPayParams& payParams) {
    // Tested in order, so only the first empty field is named.
    if (payParams.productId.empty()) return "支付失败，产品id为空";
    if (payParams.productName.empty()) return "支付失败，产品名称为空";
    if (payParams.productDesc.empty()) return "支付失败，产品描述为空";
    return nullptr;
}

template <class T>
T Nothing() {
    // T() is valid for void too, so one macro body serves requests with and without a result: a
    // bool gives false, an int 0.
    return T();
}

} // namespace

bool NibSDKInterface::checkPayParams(const std::optional<NIBPayParams>& payParams) {
    const char* fault = payParams ? FaultOf(*payParams) : "支付失败，支付的信息 NIBPayParams 为空";
    if (!fault) return true;

    Log::Info("{}", fault);
    // The failure is reported before this returns, so a caller that gets false only has to stop.
    OnPayResult(kPayFailure, payParams ? payParams->productId : "", "");
    if (payParams) Log::Info("支付失败，请检查必传参数是否正确");
    return false;
}

Action<const AdParams&>* NibSDKInterface::AdResultFor(int adType) {
    switch (adType) {
        case AdParams::AD_TYPE_SPLASH: return &OnSplashResult;
        case AdParams::AD_TYPE_BANNER: return &OnBannerResult;
        case AdParams::AD_TYPE_INTERSTITIAL: return &OnIntersResult;
        case AdParams::AD_TYPE_VIDEO: return &OnVideoResult;
        case AdParams::AD_TYPE_NATIVEBIG: return &OnNativeResult;
        case AdParams::AD_TYPE_FLOAT_ICON: return &OnFloatIconResult;
        case AdParams::AD_TYPE_NATIVE_LUCENCY: return &OnNativeLucencyResult;
        default: return nullptr;
    }
}

#define X(result, name, parameters, arguments)       \
    result NIBSDKInterfaceManager::name parameters { \
        Unhandled(#name);                            \
        return Nothing<result>();                    \
    }
NIB_SDK_REQUESTS(X)
#undef X

void NIBSDKInterfaceManager::OpenURL(Str urlStr) {
    Unhandled("OpenURL");
}

void NIBSDKInterfaceManager::Unhandled(std::string_view request) {
    throw std::logic_error(fmt::format("{} is not implemented on this channel", request));
}

} // namespace NibSDK
