#include "core/util/group_digits.h"

#include <cstdint>
#include <cstdlib>

#include <fmt/format.h>

namespace KVRT {

std::string GroupDigits(int value) {
    // Widened first, since the most negative int has no positive counterpart.
    const auto size = std::uint64_t(std::abs(std::int64_t(value)));
    return fmt::format("{}{}", value < 0 ? "-" : "", fmt::group_digits(size));
}

} // namespace KVRT
