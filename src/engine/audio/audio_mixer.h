#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

// Scales every sound that a source routed to it starts.
struct AudioMixerGroup {
    std::string name;
    float volume = 1;
};

// A ".mixer" file: {"groups": [{"name": "Master", "volume": 1.0}]}
class AudioMixer : public Asset {
public:
    explicit AudioMixer(std::string_view json);

    // The groups whose name contains `name`.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view name) const;

private:
    std::vector<std::shared_ptr<AudioMixerGroup>> _groups;
};

} // namespace engine
