#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/assets/asset_folder.h"
#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"

namespace KVRTUtility {

// Loads by folder and relative path, and holds each asset in a group until that group is released.
class AddressableLoader {
public:
    // The path's own extension gives way to the folder's.
    static std::string GetAssetPath(std::string_view relativePath, AssetFolder folder);
    static std::string GetScenePath(std::string_view sceneName);

    // Null when it cannot be loaded.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view relativePath, AssetFolder folder, AssetGroup group) {
        return AddHandler(group, Assets::LoadNow(GetAssetPath(relativePath, folder))).template Result<T>();
    }

    // A routine can `co_await` the result. `loadedCallback` runs only on success.
    template <class T>
    static AssetLoad LoadAsync(std::string_view relativePath, AssetFolder folder, AssetGroup group,
                               Action<std::shared_ptr<T>> loadedCallback = {}) {
        const AssetLoad load = AddHandler(group, Assets::LoadAsync(GetAssetPath(relativePath, folder)));
        load.OnDone([loadedCallback](const AssetLoad& done) {
            if (auto asset = done.Result<T>()) loadedCallback(std::move(asset));
        });
        return load;
    }

    // Its activation is held back until the caller allows it.
    static SceneLoad LoadScene(std::string_view sceneName, LoadSceneMode mode);

    static AssetLoad AddHandler(AssetGroup group, AssetLoad handle);
    static void ReleaseGroup(AssetGroup group);
    static std::size_t HandlerCount(AssetGroup group);
};

} // namespace KVRTUtility
