#pragma once

#include <string>

#include "core/namespaces.h"

namespace KVRT {

// Tables write a line break as a backslash and an "n".
inline std::string WithLineBreaks(std::string text) {
    for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
    return text;
}

} // namespace KVRT
