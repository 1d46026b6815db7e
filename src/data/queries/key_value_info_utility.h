#pragma once

#include <string>
#include <string_view>

#include "core/namespaces.h"

namespace KVRTUtility {

// The game's tunable values.
class KeyValueInfoUtility {
public:
    // For int, float, double and std::string. Zero or empty until all tables are loaded, and for a key that is missing
    // or does not parse.
    template <class T>
    static T GetValue(std::string_view key);
};

} // namespace KVRTUtility
