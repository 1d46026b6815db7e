#pragma once

#include <string>

namespace engine {

// What the game runs on, in words for a support request.
class SystemInfo {
public:
    static std::string OperatingSystem(); // "Linux 6.1.0"
    static std::string DeviceModel();     // on a desktop, its architecture
};

} // namespace engine
