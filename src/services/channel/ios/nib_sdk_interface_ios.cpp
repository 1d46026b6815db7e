/*
 * Holds the requests that need more than a plain hand-over: conversion to JSON, a check or a
 * choice by number.
 */
#include "services/channel/ios/nib_sdk_interface_ios.h"

#include "engine/base/json_record.h"
#include "services/channel/channel_json.h"

namespace NibSDK {

void NibSDKInterfaceIOS::submitExtraData(const NIBUserExtraData& userExtraData) {
    _ios->submitExtraData(Dump(ToJson(userExtraData)));
}

void NibSDKInterfaceIOS::Pay(const std::optional<NIBPayParams>& payParams) {
    // The order is dereferenced only after checkPayParams accepts it.
    if (checkPayParams(payParams)) _ios->NibSDKPay(Dump(ToJson(*payParams)));
}

void NibSDKInterfaceIOS::CentermutualPush(int valueType) {
    // Values other than 1, 2 and 3 do nothing.
    if (valueType == 1) _ios->GameCenterMutualPush();
    if (valueType == 2) _ios->GameOverMutualPush();
    if (valueType == 3) _ios->HiddenMutualPush();
}

void NibSDKInterfaceIOS::Unhandled(std::string_view request) {
    // This one request also reaches the base class, before the log line.
    if (request == "requestDeviceID") NIBSDKInterfaceManager::Unhandled(request);
    Log::Info("NibSDK: {} does nothing on iOS", request);
}

} // namespace NibSDK
