/*
 * Holds the engine's table from suffix to loader and the functions in it, each of which makes one
 * kind of asset from a file's bytes. Clips and pictures are also passed on for decoding, either at
 * once or to whichever collector is active at the time.
 */
#include "engine/assets/loaders.h"

#include "engine/assets/art_detail.h"
#include "engine/assets/atlas.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/platform/display.h"
#include "engine/platform/files.h"
#include "engine/platform/picture.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/text/font.h"

namespace engine {
namespace {

std::shared_ptr<Asset> LoadClip(const std::string& address, std::string bytes) {
    auto clip = std::make_shared<AudioClip>(address, std::move(bytes));
    // While a group is open the clip is only collected, and is prepared when the group is.
    if (auto* together = ClipsLoadedTogether::Current()) {
        together->Add(clip);
    } else {
        AudioDevice::Instance().Prepare(*clip);
    }
    return clip;
}

std::shared_ptr<Asset> LoadMixer(const std::string&, std::string bytes) {
    return std::make_shared<AudioMixer>(bytes);
}

std::shared_ptr<Asset> LoadFont(const std::string& address, std::string) {
    // The font gets the file's path and not the bytes, so bytes given by `Assets::Override` do not
    // reach it.
    return std::make_shared<Font>(Files::ContentFolder() / address);
}

std::shared_ptr<Asset> LoadTexture(const std::string& address, std::string bytes) {
    auto texture = OpenPng(address, std::move(bytes));
    // With no watched display the picture is not decoded ahead or queued.
    if (!texture || !Display::Instance().IsWatched()) return texture;
    if (auto* ahead = PicturesLoadedAhead()) {
        texture->DecodeAhead();
        ahead->push_back(texture);
    } else {
        Assets::SendSoon(texture);
    }
    return texture;
}

std::shared_ptr<Asset> LoadAtlas(const std::string& address, std::string bytes) {
    return std::make_shared<Atlas>(address, bytes);
}

std::shared_ptr<Asset> LoadSkeleton(const std::string& address, std::string bytes) {
    return SkeletonData::Make(address, bytes);
}

} // namespace

// A reference to the pointer, so that `Assets::LoadAhead` can swap in its own list and put the old
// one back.
std::vector<std::shared_ptr<Texture>>*& PicturesLoadedAhead() {
    static std::vector<std::shared_ptr<Texture>>* pictures = nullptr;
    return pictures;
}

std::vector<std::weak_ptr<Texture>>& PicturesToSend() {
    static auto* pictures = new std::vector<std::weak_ptr<Texture>>;
    return *pictures;
}

std::shared_ptr<Sprite> WholeSprite(const std::shared_ptr<Asset>& texture) {
    const auto picture = AssetAs<Texture>(texture);
    // Each call makes a new sprite, but they share the texture.
    return picture ? std::make_shared<Sprite>(picture, ArtDetail::TexelsPerPixel()) : nullptr;
}

std::vector<SuffixLoader> EngineLoaders() {
    // `RegisterLoader` adds behind these, and the search runs from the back, so a loader
    // registered later can replace one of them.
    return {
        {".ogg", LoadClip},    {".mixer", LoadMixer},       {".ttf", LoadFont},
        {".png", LoadTexture}, {".spriteatlas", LoadAtlas}, {"_SkeletonData.asset", LoadSkeleton},
    };
}

} // namespace engine
