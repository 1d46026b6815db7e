#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {

// The build's configuration: content/settings.json, with any settings.json of the data folder merged over it.
// A key is a name or a path into nested objects, such as "channel/appId".
class Settings {
public:
    // Null when there is no such key.
    static const nlohmann::json& Find(const std::string& key);

    // A value of another type than T falls back to the shipped one, then to `fallback`, with one warning.
    template <class T>
    static T Get(const std::string& key, T fallback = {}) {
        return Read<T>(
            key, fallback, [](const T&) { return true; }, Expected<T>());
    }
    // The same for a number, which must also lie in [low, high].
    template <class T>
        requires std::is_arithmetic_v<T>
    static T Get(const std::string& key, T fallback, T low, T high) {
        return Read<T>(
            key, fallback, [&](const T& value) { return value >= low && value <= high; },
            fmt::format("{} from {} to {}", Expected<T>(), low, high));
    }
    static std::string Text(const std::string& key) { return Get<std::string>(key); }
    // A secret, such as a key: a text that `check` accepts, else the shipped one, with one warning that does not
    // show what the setting holds.
    template <class Check>
    static std::string Secret(const std::string& key, Check check, const std::string& expected) {
        return Read<std::string>(key, {}, check, expected, true);
    }

    // For this run only.
    static void Set(const std::string& key, nlohmann::json value);

private:
    // The value as shipped in the content folder; null when it has no such key.
    static const nlohmann::json& Shipped(const std::string& key);
    static void WarnOnce(const std::string& key, const nlohmann::json& value, const std::string& expected, bool secret);

    template <class T>
    static bool Holds(const nlohmann::json& value) {
        if constexpr (std::same_as<T, bool>) {
            return value.is_boolean();
        } else if constexpr (std::integral<T>) {
            if (value.is_number_unsigned()) return std::in_range<T>(value.get<std::uint64_t>());
            return value.is_number_integer() && std::in_range<T>(value.get<std::int64_t>());
        } else if constexpr (std::floating_point<T>) {
            return value.is_number() && std::isfinite(value.get<double>()) &&
                   std::abs(value.get<double>()) <= double(std::numeric_limits<T>::max());
        } else if constexpr (std::same_as<T, std::string>) {
            return value.is_string();
        } else {
            try {
                (void)value.get<T>();
                return true;
            } catch (const nlohmann::json::exception&) {
                return false;
            }
        }
    }

    template <class T>
    static std::string Expected() {
        if constexpr (std::same_as<T, bool>)
            return "true or false";
        else if constexpr (std::integral<T>)
            return "a whole number";
        else if constexpr (std::floating_point<T>)
            return "a number";
        else if constexpr (std::same_as<T, std::string>)
            return "a text";
        else
            return "another kind of value";
    }

    template <class T, class Check>
    static T Read(const std::string& key, const T& fallback, Check check, const std::string& expected,
                  bool secret = false) {
        const auto good = [&](const nlohmann::json& value) { return Holds<T>(value) && check(value.get<T>()); };
        const auto& value = Find(key);
        if (value.is_null()) return fallback;
        if (good(value)) return value.get<T>();
        WarnOnce(key, value, expected, secret);
        const auto& shipped = Shipped(key);
        return !shipped.is_null() && good(shipped) ? shipped.get<T>() : fallback;
    }
};

} // namespace engine
