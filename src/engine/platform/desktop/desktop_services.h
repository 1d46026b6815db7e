#pragma once

#include <string>

namespace engine {

// Installs the real clock and the real forms of the services in device.h.
void InstallDesktopServices();

// Whether `url` is a link of a kind that may be handed to the system: never a local file, a program or an option.
bool IsOpenableUrl(const std::string& url);

} // namespace engine
