/*
 * Turns an address into a shared asset: a registered template or an asset that something still
 * holds is given as it is, and otherwise the bytes are read and handed to the loader whose suffix
 * fits. Asynchronous loads wait in one list until `FinishLoads` empties it, and pictures bound for
 * the device wait in others until `SendLoaded` does. All these tables have no lock of their own.
 */
#include "engine/assets/assets.h"

#include <filesystem>
#include <map>
#include <vector>

#include "engine/assets/art_detail.h"
#include "engine/assets/loaders.h"
#include "engine/base/log.h"
#include "engine/platform/display.h"
#include "engine/platform/files.h"
#include "engine/render/render_device.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// `loaded` holds weak pointers, so the table keeps no asset alive and its entries can outlast
// their assets. In `overrides` an entry without bytes means "no such file", while no entry means
// that the disk decides.
struct Library {
    std::vector<SuffixLoader> loaders = EngineLoaders();
    std::map<std::string, std::weak_ptr<Asset>, std::less<>> loaded;
    std::map<std::string, std::optional<std::string>, std::less<>> overrides;
    std::vector<AssetLoad> pending;
    std::vector<std::weak_ptr<Texture>> decodeNext;
};

// Never destroyed, so code that runs while the program exits can still reach it.
Library& TheLibrary() {
    static auto* library = new Library;
    return *library;
}

// Addresses are put together from table cells, and a table can come from a server: none may leave the content folder.
fs::path FileOf(std::string_view address) {
    // Normalised before the check, so that a climb hidden in the middle shows at the front:
    // "a/../../b" becomes "../b" and is refused.
    const auto relative = fs::path(address).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return {};
    std::error_code ignored;
    // The chosen set need not hold every file: what it lacks comes from the usual place.
    const auto reduced = Files::ContentFolder() / ArtDetail::FolderOf(relative.generic_string()) / relative;
    return fs::is_regular_file(reduced, ignored) ? reduced : Files::ContentFolder() / relative;
}

std::shared_ptr<Asset> Make(const std::string& address, std::string bytes) {
    const auto& loaders = TheLibrary().loaders;
    const auto fits = [&](const SuffixLoader& loader) { return address.ends_with(loader.suffix); };
    // Searched from the back, so a loader registered later wins over an earlier one that also
    // fits.
    const auto loader = std::find_if(loaders.rbegin(), loaders.rend(), fits);
    if (loader == loaders.rend()) return std::make_shared<TextAsset>(std::move(bytes));

    std::shared_ptr<Asset> asset;
    Guarded(address, [&] {
        asset = loader->load(address, std::move(bytes));
        if (!asset) throw std::runtime_error("the file is unusable");
    });
    return asset;
}

} // namespace

void AssetLoad::OnDone(Action<const AssetLoad&> callback) const {
    if (IsDone()) return CallGuarded(callback, *this);
    _state->finished.Add(std::move(callback));
}

std::shared_ptr<Asset> Assets::LoadAsset(std::string_view address) {
    if (auto found = Template::Find(address); found && found->Address() == address) {
        // Only an override can make `Exists` say no here, which lets a test hide a template.
        return Exists(address) ? found : nullptr;
    }

    auto& loaded = TheLibrary().loaded;
    if (const auto known = loaded.find(address); known != loaded.end()) {
        if (auto asset = known->second.lock()) return asset;
    }
    auto bytes = ReadBytes(address);
    if (!bytes) return nullptr;
    const std::string key(address);
    auto asset = Make(key, std::move(*bytes));
    // A failed asset is stored as an empty pointer, which `lock` treats like an expired one, so
    // the next call tries again.
    loaded[key] = asset;
    return asset;
}

AssetLoad Assets::LoadAsync(std::string address) {
    AssetLoad load;
    load._state->address = std::move(address);
    // The list's copy shares its state with the caller's, so the load goes on even if the caller
    // drops its own.
    TheLibrary().pending.push_back(load);
    return load;
}

std::shared_ptr<Asset> Assets::LoadAhead(std::string_view address, std::vector<std::shared_ptr<Texture>>& pictures) {
    auto*& ahead = PicturesLoadedAhead();
    // `LoadTexture` looks at this pointer. The outer value is put back on both ways out, so such
    // loads can nest. An asset that is already held runs no loader and adds no pictures.
    auto* const outer = std::exchange(ahead, &pictures);
    std::shared_ptr<Asset> asset;
    try {
        asset = LoadAsset(address);
    } catch (...) {
        ahead = outer;
        throw;
    }
    ahead = outer;
    return asset;
}

bool Assets::SendToDevice(Texture& picture) {
    if (!picture.IsDecoded()) return false;
    // Without a watched display there is nothing to send to, and a decoded picture counts as sent.
    return !Display::Instance().IsWatched() || Display::Instance().Device().PrepareAhead(picture);
}

void Assets::SendLoaded() {
    // A picture that went within the frame is not waited for.
    for (const auto& loaded : std::exchange(PicturesToSend(), {})) {
        if (const auto picture = loaded.lock(); picture && Display::Instance().IsWatched()) {
            Display::Instance().Device().Prepare(*picture);
        }
    }
    // Their copies' room is readied beside them, so that the frame which sends them does not fault it in.
    for (const auto& next : std::exchange(TheLibrary().decodeNext, {})) {
        // Checked again, since the picture may have reached the device or been let go after it was
        // queued.
        if (const auto picture = next.lock(); picture && !picture->deviceCopy) {
            picture->DecodeAhead();
            Display::Instance().Device().Expect(*picture);
        }
    }
}

void Assets::DecodeNext(const std::shared_ptr<Texture>& picture) {
    if (picture->deviceCopy || !Display::Instance().IsWatched()) return;
    TheLibrary().decodeNext.push_back(picture);
}

void Assets::SendSoon(const std::shared_ptr<Texture>& picture) {
    if (picture->deviceCopy || !Display::Instance().IsWatched()) return;
    picture->DecodeAhead();
    PicturesToSend().push_back(picture);
}

AssetLoad Assets::LoadNow(std::string address) {
    AssetLoad load;
    load._state->address = std::move(address);
    Finish(load);
    return load;
}

void Assets::Finish(const AssetLoad& load) {
    auto& state = *load._state;
    state.asset = LoadAsset(state.address);
    state.done = true;
    // The result is set before the callbacks run, so they can read it. Clearing them afterwards
    // frees whatever they captured, which may be this very load.
    state.finished(load);
    state.finished.Clear();
}

void Assets::FinishLoads() {
    // The list is taken out first: a callback may start another load, which then waits for the
    // next call instead of changing the list being walked.
    for (const AssetLoad& load : std::exchange(TheLibrary().pending, {})) Finish(load);
}

std::vector<std::string> Assets::HeldAddresses() {
    std::vector<std::string> held;
    for (const auto& [address, asset] : TheLibrary().loaded) {
        if (!asset.expired()) held.push_back(address);
    }
    return held;
}

bool Assets::Exists(std::string_view address) {
    const auto& overrides = TheLibrary().overrides;
    if (const auto found = overrides.find(address); found != overrides.end()) return found->second.has_value();
    return Template::Find(address) || Files::Exists(FileOf(address));
}

std::optional<std::string> Assets::ReadBytes(std::string_view address) {
    const auto& overrides = TheLibrary().overrides;
    if (const auto found = overrides.find(address); found != overrides.end()) return found->second;
    return Files::Read(FileOf(address));
}

void Assets::RegisterLoader(std::string suffix, Loader loader) {
    TheLibrary().loaders.push_back({std::move(suffix), std::move(loader)});
}

void Assets::Override(std::string address, std::optional<std::string> bytes) {
    // Those who hold the old asset keep it; the next load makes a new one.
    TheLibrary().loaded.erase(address);
    TheLibrary().overrides[std::move(address)] = std::move(bytes);
}

std::string Assets::AddressWithStem(const std::string& stem) {
    for (const char* extension : {".csv", ".json", ".txt", ".tsv", ".bytes", ".asset", ".prefab", ".png", ".ogg"}) {
        const std::string address = stem + extension;
        // An override counts even when it says "no such file", so the search stops at that address
        // and does not go on to another extension.
        if (TheLibrary().overrides.contains(address) || Exists(address)) return address;
    }
    const auto file = FileOf(stem);
    std::error_code ignored;
    // Other extensions are found by looking through the folder. A folder that cannot be read gives
    // no entries, and the bare stem is returned.
    for (const auto& entry : fs::directory_iterator(file.parent_path(), ignored)) {
        if (entry.path().stem() == file.filename()) return stem + entry.path().extension().string();
    }
    return stem;
}

} // namespace engine
