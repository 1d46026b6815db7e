#include "engine/platform/settings.h"

#include "engine/base/log.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

using nlohmann::json;

json ReadSettings() {
    auto settings = json::object();
    for (const auto& folder : {Files::ContentFolder(), std::filesystem::path(Files::DataFolder())}) {
        const auto file = folder / "settings.json";
        const auto layer = json::parse(Files::Read(file).value_or("{}"), nullptr, false);
        if (layer.is_object()) {
            settings.merge_patch(layer);
        } else {
            Log::Warning("{} is not a JSON object; ignoring it", file.string());
        }
    }
    return settings;
}

json& All() {
    static json settings = ReadSettings();
    return settings;
}

} // namespace

const json& Settings::Find(const std::string& key) {
    static const json missing;
    const json::json_pointer path("/" + key);
    return All().contains(path) ? All()[path] : missing;
}

void Settings::Set(const std::string& key, json value) {
    All()[json::json_pointer("/" + key)] = std::move(value);
}

} // namespace engine
