#include "engine/assets/loaders.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/platform/files.h"
#include "engine/text/font.h"

namespace engine {
namespace {

std::shared_ptr<Asset> LoadClip(const std::string& address, std::string bytes) {
    auto clip = std::make_shared<AudioClip>(address, std::move(bytes));
    AudioDevice::Instance().Prepare(*clip);
    return clip;
}

std::shared_ptr<Asset> LoadMixer(const std::string&, std::string bytes) {
    return std::make_shared<AudioMixer>(bytes);
}

std::shared_ptr<Asset> LoadFont(const std::string& address, std::string) {
    return std::make_shared<Font>(Files::ContentFolder() / address);
}

} // namespace

std::vector<SuffixLoader> EngineLoaders() {
    return {
        {".ogg", LoadClip},
        {".mixer", LoadMixer},
        {".ttf", LoadFont},
    };
}

} // namespace engine
