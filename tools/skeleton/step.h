// The small language inside a skeleton's strings.
#pragma once

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace skeleton {

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// Runs `action`, and says where it failed if it does.
auto Within(std::string_view place, const auto& action) {
    try {
        return action();
    } catch (const std::exception& error) {
        Fail("{}: {}", place, error.what());
    }
}

// The trimmed, non-empty pieces between separators.
std::vector<std::string> Split(std::string_view text, char separator);

// "#RRGGBB" or "#RRGGBBAA".
std::array<float, 4> ParseColor(std::string_view text);

// Which of a repeated part's copies is being built. It settles the values that differ between them.
struct Copy {
    // "a|b|c" goes round the copies.
    std::string Choose(std::string_view text) const;
    // The same, and also "low..high" at random, or "first+step". `purpose` keeps two equal ranges independent.
    float Number(std::string_view text, std::string_view purpose) const;
    // 0 to 1; the same on every build.
    float Chance(std::string_view purpose) const;
    // In degrees: the copies divide the circle evenly, clockwise from the top.
    float Direction() const { return 90 - 360.f * index / count; }

    std::string part;
    int index = 0, count = 1;
};

// "name value value key=value".
struct Step {
    // Any number of them, divided by semicolons.
    static std::vector<Step> Parse(std::string_view text);

    std::string name;
    std::vector<std::string> values;
    std::map<std::string, std::string, std::less<>> options;
};

} // namespace skeleton
