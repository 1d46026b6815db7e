/*
 * Reads the mixer's groups from JSON and shares them by pointer, so a volume changed through one
 * search result holds for whoever has that group.
 */
#include "engine/audio/audio_mixer.h"

#include <nlohmann/json.hpp>

namespace engine {

AudioMixer::AudioMixer(std::string_view json) {
    const auto document = nlohmann::json::parse(json);
    for (const auto& group : document.at("groups")) {
        // A missing volume means 1; a missing name throws.
        _groups.push_back(std::make_shared<AudioMixerGroup>(group.at("name"), group.value("volume", 1.f)));
    }
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view name) const {
    auto found = _groups;
    std::erase_if(found, [&](const auto& group) { return group->name.find(name) == std::string::npos; });
    return found;
}

} // namespace engine
