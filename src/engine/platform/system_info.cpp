#include "engine/platform/system_info.h"

#include <sys/utsname.h>

namespace engine {
namespace {

utsname Identify() {
    utsname system{};
    uname(&system);
    return system;
}

} // namespace

std::string SystemInfo::OperatingSystem() {
    const utsname system = Identify();
    return std::string(system.sysname) + " " + system.release;
}

std::string SystemInfo::DeviceModel() {
    return Identify().machine;
}

} // namespace engine
