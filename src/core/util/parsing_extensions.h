#pragma once

#include <string_view>

#include "core/namespaces.h"

namespace KVRT {

class ParsingExtensions {
public:
    // For bool, the fixed-width integers, float and double. `fallback` when the whole text is no such value.
    template <class T>
    static T Parse(std::string_view text, T fallback);
};

} // namespace KVRT
