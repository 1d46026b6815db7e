#pragma once

#include <string>

#include "core/namespaces.h"

namespace KVRT {

// Thousands separated by commas, with a minus sign when negative: "1,240", "-2,147,483,648".
std::string GroupDigits(int value);

} // namespace KVRT
