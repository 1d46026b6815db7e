// Settings for one run, as a settings.json in the data folder would give them: each member of the file's top-level
// objects replaces that key.

#include <nlohmann/json.hpp>

#include "driver/words.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"

namespace driver {
namespace {

void ApplySettings(const std::filesystem::path& file) {
    const auto text = engine::Files::Read(file);
    if (!text || !nlohmann::json::accept(*text)) Fail("cannot read the settings {}", file.string());
    const auto settings = nlohmann::json::parse(*text);
    for (const auto& [group, members] : settings.items()) {
        if (!members.is_object()) {
            engine::Settings::Set(group, members);
            continue;
        }
        for (const auto& [name, value] : members.items()) engine::Settings::Set(group + "/" + name, value);
    }
}

const FileOption kSettings{"--settings", ApplySettings};

} // namespace
} // namespace driver
