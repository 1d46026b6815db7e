#pragma once

#include <string_view>

#include "services/config/afar.h"

namespace KVRTUtility {

// The remote records. There is no server to fetch them from: they are those under "remoteConfig" in the settings, by
// class name, and none is shipped, so every reader needs a behaviour for having none.
class ConfigUtility {
public:
    template <class T>
    static T* Get() {
        for (const auto& record : Records()) {
            if (auto* found = dynamic_cast<T*>(record.get())) return found;
        }
        return nullptr;
    }

    // Makes a record of the named class from a JSON object and initialises it.
    static void Add(std::string_view className, std::string_view json);

private:
    static CorvinaFramework::Afar::AfarSettings::Records& Records();
};

} // namespace KVRTUtility
