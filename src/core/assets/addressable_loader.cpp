/*
 * Turns a folder and a relative path into a full asset address, and keeps the load handles in one
 * list per group. `AddHandler` stores a handle and, when its load is done, `KeepOneHandler` thins
 * out duplicates of the same asset. `ReleaseGroup` drops a group's handles, while the list itself
 * stays for later loads.
 */
#include "core/assets/addressable_loader.h"

namespace KVRTUtility {
namespace {

struct FolderAddress {
    std::string_view prefix, suffix;
};

// In the order of `AssetFolder`.
constexpr std::array<FolderAddress, 9> kFolders{{
    {"AssetBundle/Dynamic/Atlas/", ".spriteatlas"},
    {"AssetBundle/Dynamic/AudioMixer/", ".mixer"},
    {"AssetBundle/Dynamic/Font/", ".ttf"},
    {"AssetBundle/Dynamic/Material/", ".mat"},
    {"AssetBundle/Dynamic/NoteSkillData/", ".bytes"},
    {"AssetBundle/Dynamic/Prefabs/", ".prefab"},
    {"AssetBundle/Dynamic/Sound/", ".ogg"},
    {"AssetBundle/Dynamic/Spines/", "_SkeletonData.asset"},
    {"AssetBundle/Dynamic/Textures/", ".png"},
}};

constexpr std::string_view SCENE_BUNDLE_PATH = "AssetBundle/Static/Scenes/";
constexpr std::size_t kHandlersPerGroup = 64;

std::map<AssetGroup, std::vector<AssetLoad>>& LoadedHandlers() {
    static std::map<AssetGroup, std::vector<AssetLoad>> handlers;
    return handlers;
}

// Some groups are never released, and every song loads the same assets into them again.
void KeepOneHandler(AssetGroup group, const std::shared_ptr<Asset>& asset) {
    bool seen = false;
    std::erase_if(LoadedHandlers()[group], [&](const AssetLoad& handle) {
        // `exchange` answers false for the first match, which stays, and true for the later ones,
        // which go: finished handles for A, B, A become A, B. Handles still loading are left
        // alone.
        return handle.IsDone() && handle.Result() == asset && std::exchange(seen, true);
    });
}

std::string WithoutExtension(std::string_view relativePath) {
    std::string path(relativePath);
    const std::string extension = std::filesystem::path(path).extension();
    // An empty extension would be found at the same position again and again, and the loop below
    // would not end.
    if (extension.size() < 2) return path;
    // Each occurrence goes, not just the last: "x.png/y.png" becomes "x/y".
    for (auto at = path.find(extension); at != std::string::npos; at = path.find(extension, at)) {
        path.erase(at, extension.size());
    }
    return path;
}

} // namespace

std::string AddressableLoader::GetAssetPath(std::string_view relativePath, AssetFolder folder) {
    // A negative value turns into a huge unsigned one, so this single test covers both ends of the
    // table.
    if (std::size_t(folder) >= kFolders.size()) {
        throw std::logic_error(fmt::format("Asset folder {} is not implemented", int(folder)));
    }
    const auto& [prefix, suffix] = kFolders[std::size_t(folder)];
    // For example, "Covers/a.jpg" in `Texture` gives "AssetBundle/Dynamic/Textures/Covers/a.png".
    return fmt::format("{}{}{}", prefix, WithoutExtension(relativePath), suffix);
}

std::string AddressableLoader::GetScenePath(std::string_view sceneName) {
    return fmt::format("{}{}.orrin", SCENE_BUNDLE_PATH, sceneName);
}

SceneLoad AddressableLoader::LoadScene(std::string_view sceneName, LoadSceneMode mode) {
    return Scenes::Load(GetScenePath(sceneName), mode, Scenes::Activation::Held);
}

AssetLoad AddressableLoader::AddHandler(AssetGroup group, AssetLoad handle) {
    auto& handlers = LoadedHandlers()[group];
    handlers.reserve(kHandlersPerGroup);
    handlers.push_back(handle);
    // The callback keeps the group and looks its list up afresh, so it also works after the group
    // has been released.
    handle.OnDone([group](const AssetLoad& done) { KeepOneHandler(group, done.Result()); });
    return handle;
}

void AddressableLoader::ReleaseGroup(AssetGroup group) {
    LoadedHandlers()[group].clear();
}

std::size_t AddressableLoader::HandlerCount(AssetGroup group) {
    return LoadedHandlers()[group].size();
}

} // namespace KVRTUtility
