#include "engine/assets/loaders.h"

#include <cstring>

#include "engine/assets/atlas.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/platform/files.h"
#include "engine/platform/picture.h"
#include "engine/skeleton/skeleton_data.h"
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

std::shared_ptr<Asset> LoadTexture(const std::string&, std::string bytes) {
    const auto picture = Picture::Decode(bytes);
    if (!picture) return nullptr;
    auto texture = std::make_shared<Texture>(picture->width, picture->height);
    std::memcpy(texture->Edit().data(), picture->rgba.data(), picture->rgba.size());
    return texture;
}

std::shared_ptr<Asset> LoadAtlas(const std::string& address, std::string bytes) {
    return std::make_shared<Atlas>(address, bytes);
}

std::shared_ptr<Asset> LoadSkeleton(const std::string& address, std::string bytes) {
    return std::make_shared<SkeletonData>(address, bytes);
}

} // namespace

std::shared_ptr<Sprite> WholeSprite(const std::shared_ptr<Asset>& texture) {
    constexpr float kTexelsPerPixel = 2;
    const auto picture = AssetAs<Texture>(texture);
    return picture ? std::make_shared<Sprite>(picture, kTexelsPerPixel) : nullptr;
}

std::vector<SuffixLoader> EngineLoaders() {
    return {
        {".ogg", LoadClip},    {".mixer", LoadMixer},       {".ttf", LoadFont},
        {".png", LoadTexture}, {".spriteatlas", LoadAtlas}, {"_SkeletonData.asset", LoadSkeleton},
    };
}

} // namespace engine
