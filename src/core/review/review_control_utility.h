#pragma once

#include <string>
#include <string_view>

#include "core/namespaces.h"
#include "engine/base/callback.h"
#include "engine/routine/routine.h"

namespace KVRTUtility {

// A small table that tells a store-review build from the live one, and the content server's paths for either.
class ReviewControlUtility {
public:
    static std::string PlatformName();
    static std::string BuildDefine();
    static std::string CDNServerURL(bool isTest = false);
    static std::string GetCatalogPath(bool isTest);

    // From the server or, offline, the shipped copy. A failed download keeps the old table.
    static Routine ReviewControlDataLoad(Action<std::string> errorCallback = {});

    // For bool, int, float, double and std::string; zero or empty for a missing key.
    template <class T>
    static T GetValue(std::string_view key);
    static bool IsTestEnverment();
};

} // namespace KVRTUtility
