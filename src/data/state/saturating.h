#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

namespace KVRT {

// Balances and counters have no cap of their own, so their arithmetic stops at the ends of `int`.
constexpr int Saturate(std::int64_t value) {
    return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Toward zero. What is not a number gives 0.
constexpr int TruncateToInt(double value) {
    return value == value ? Saturate(std::int64_t(std::clamp(value, -1e18, 1e18))) : 0;
}

constexpr int SaturatingSum(std::same_as<int> auto... terms) {
    return Saturate((std::int64_t(terms) + ...));
}

constexpr void AddTo(int& counter, int amount) {
    counter = SaturatingSum(counter, amount);
}

} // namespace KVRT
