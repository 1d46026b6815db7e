#pragma once

#include <vector>

#include "engine/assets/assets.h"

namespace engine {

struct SuffixLoader {
    std::string suffix;
    Assets::Loader load;
};

// Where a window's pictures go as they load, instead of to the graphics device: empty for the device.
std::vector<std::shared_ptr<Texture>>*& PicturesLoadedAhead();
// Pictures loaded this frame, decoding on other threads while the frame goes on; `Assets::SendLoaded` sends them.
std::vector<std::weak_ptr<Texture>>& PicturesToSend();

// The kinds of asset that the engine knows. Where two suffixes fit an address, the later one is used.
std::vector<SuffixLoader> EngineLoaders();

} // namespace engine
