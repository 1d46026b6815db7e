#pragma once

#include <string>
#include <string_view>

#include "core/namespaces.h"
#include "engine/base/callback.h"
#include "engine/routine/routine.h"

namespace KVRTUtility {

// Service settings: shipped with the game, and replaceable by a copy from the content server.
class PreferenceDataUtility {
public:
    // Offline or with `isResource` the shipped table is read without a wait. A failed download keeps the old table.
    static Routine PreferenceDataLoad(bool isResource, Action<std::string> errorCallback, Action<> successCallback);

    // For bool and std::string; false or empty for a missing key.
    template <class T>
    static T GetValue(std::string_view key);

    static bool IsInspect();
    static std::string InspectMessage();
    static std::string NewVersionMessage();
    // Whether this build is older than the lowest version that may still run.
    static bool IsUnderVersion();
    static std::string MarketUrl();
    static bool IsLiveAD();

    static std::string BuildDefine() { return "GLOBAL_BUILD"; }
    static std::string PlatformName() { return "Android"; }
    static std::string CDNServerURL(bool isTest = false);
};

} // namespace KVRTUtility
