#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/namespaces.h"

namespace KVRT {

// JSON arrays of any record that converts to and from JSON. An empty array is nothing, in both directions.
class JsonHelper {
public:
    static std::string FixJson(std::string_view array) { return "{\"items\":" + std::string(array) + "}"; }

    template <class T>
    static std::optional<std::vector<T>> FromJson(std::string_view json) {
        if (json.empty() || json == "[]") return {};
        return nlohmann::ordered_json::parse(FixJson(json)).at("items").template get<std::vector<T>>();
    }

    template <class T>
    static std::optional<std::string> ToListJson(const std::vector<T>& list) {
        if (list.empty()) return {};
        return nlohmann::ordered_json(list).dump();
    }
};

} // namespace KVRT
