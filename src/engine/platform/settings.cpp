/*
 * Loads two layers of JSON settings, each once on first use, and looks keys up in them. The merged
 * layer answers Find and takes what Set changes. The shipped layer stays untouched, so that
 * Settings::Read can fall back to it.
 */
#include "engine/platform/settings.h"

#include <set>

#include "engine/base/log.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

using nlohmann::json;

json ReadLayer(const std::filesystem::path& folder) {
    const auto file = folder / "settings.json";
    // A file that cannot be read counts as an empty object, without a warning.
    auto layer = json::parse(Files::Read(file).value_or("{}"), nullptr, false);
    if (layer.is_object()) return layer;
    Log::Warning("{} is not a JSON object; ignoring it", file.string());
    return json::object();
}

const json& ShippedLayer() {
    static const json shipped = ReadLayer(Files::ContentFolder());
    return shipped;
}

json& All() {
    static json settings = [] {
        auto merged = ShippedLayer();
        // Nested objects merge key by key: {"a":{"x":1,"y":2}} patched with {"a":{"x":3}} keeps y.
        // A null in the patch removes the key.
        merged.merge_patch(ReadLayer(Files::DataFolder()));
        return merged;
    }();
    return settings;
}

const json& At(const json& settings, const std::string& key) {
    static const json missing;
    const json::json_pointer path("/" + key);
    // Checked first because a const lookup must not meet an absent key; the static null keeps the
    // returned reference valid.
    return settings.contains(path) ? settings[path] : missing;
}

} // namespace

const json& Settings::Find(const std::string& key) {
    return At(All(), key);
}

const json& Settings::Shipped(const std::string& key) {
    return At(ShippedLayer(), key);
}

void Settings::WarnOnce(const std::string& key, const json& value, const std::string& expected, bool secret) {
    static std::set<std::string> warned;
    // One warning per key for the whole run, even if a later value is wrong differently.
    if (!warned.insert(key).second) return;
    if (secret) {
        Log::Warning("The setting \"{}\" should be {}; using the shipped value", key, expected);
    } else {
        Log::Warning("The setting \"{}\" is {}, but should be {}; using the shipped value", key, value.dump(),
                     expected);
    }
}

void Settings::Set(const std::string& key, json value) {
    All()[json::json_pointer("/" + key)] = std::move(value);
}

} // namespace engine
