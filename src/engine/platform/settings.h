#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// The build's configuration: content/settings.json, with any settings.json of the data folder merged over it.
// A key is a name or a path into nested objects, such as "channel/appId".
class Settings {
public:
    // Null when there is no such key.
    static const nlohmann::json& Find(const std::string& key);

    template <class T>
    static T Get(const std::string& key, T fallback = {}) {
        const auto& value = Find(key);
        return value.is_null() ? fallback : value.get<T>();
    }
    static std::string Text(const std::string& key) { return Get<std::string>(key); }

    // For this run only.
    static void Set(const std::string& key, nlohmann::json value);
};

} // namespace engine
