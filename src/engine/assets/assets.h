#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/callback.h"

namespace engine {

// A file's bytes as they are: what any address without a loader of its own gives.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string text) : _text(std::move(text)) {}
    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

class Sprite;
class Texture;

// A sprite of the whole of a texture that was drawn at the art's default scale; null for any other asset.
std::shared_ptr<Sprite> WholeSprite(const std::shared_ptr<Asset>& texture);

// Null when the asset is no `T`. A picture file serves as a `Sprite` as well as a `Texture`.
template <class T>
std::shared_ptr<T> AssetAs(const std::shared_ptr<Asset>& asset) {
    if constexpr (std::is_same_v<T, Sprite>) {
        return WholeSprite(asset);
    } else {
        return std::dynamic_pointer_cast<T>(asset);
    }
}

// A load that ends at the start of the next frame; a routine can `co_await` it. It holds the asset from then on.
class AssetLoad {
public:
    bool IsDone() const { return _state->done; }
    bool Succeeded() const { return _state->asset != nullptr; }
    template <class T = Asset>
    std::shared_ptr<T> Result() const {
        return AssetAs<T>(_state->asset);
    }
    // Also when it failed; at once if it is done already.
    void OnDone(Action<const AssetLoad&> callback) const;

private:
    friend class Assets;
    struct State {
        std::string address;
        bool done = false;
        std::shared_ptr<Asset> asset;
        Event<const AssetLoad&> finished;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

// Assets by address, which is a path below the content folder. An asset is loaded once for all who hold it.
class Assets {
public:
    // Makes an asset of a file's bytes. It throws, or answers null, when they are unusable; that is logged.
    using Loader = std::function<std::shared_ptr<Asset>(const std::string& address, std::string bytes)>;

    // Null when there is no such asset or it is not a `T`. A registered `Template` is found under its address.
    template <class T = Asset>
    static std::shared_ptr<T> Load(std::string_view address) {
        return AssetAs<T>(LoadAsset(address));
    }
    static AssetLoad LoadAsync(std::string address);
    // As `Load`, but the pictures that a window would send to the graphics device as they load are decoded on other
    // threads and added to `pictures` instead, for the caller to send when it will (`SendToDevice`).
    static std::shared_ptr<Asset> LoadAhead(std::string_view address, std::vector<std::shared_ptr<Texture>>& pictures);
    // Sends a picture loaded ahead to the device once its pixels are made; false until it is there, which may take the
    // device more than one call.
    static bool SendToDevice(Texture& picture);
    // Sends the pictures that this frame's loads are decoding to the device, once they are made. A frame calls it
    // before it draws: in the meantime its other work goes on.
    static void SendLoaded();
    // Decodes a picture on another thread, and sends it with those when it has no copy on the device.
    static void SendSoon(const std::shared_ptr<Texture>& picture);
    // Decodes a picture on another thread once this frame has sent its own, for a later frame to send, and has the
    // device ready its room: the pixels of those and of this one are not in memory at once.
    static void DecodeNext(const std::shared_ptr<Texture>& picture);
    // A load that is done already.
    static AssetLoad LoadNow(std::string address);

    static bool Exists(std::string_view address);
    static std::optional<std::string> ReadBytes(std::string_view address);

    // For addresses that end in `suffix`. The engine's own kinds are listed in loaders.cpp.
    static void RegisterLoader(std::string suffix, Loader loader);

    // For tests: other bytes for an address from now on or, given nothing, no such file.
    static void Override(std::string address, std::optional<std::string> bytes);

    // Called by the application every frame.
    static void FinishLoads();

    // The addresses of the assets that something holds now, for a look at what memory holds.
    static std::vector<std::string> HeldAddresses();

private:
    friend class Resources;
    static std::shared_ptr<Asset> LoadAsset(std::string_view address);
    static void Finish(const AssetLoad& load);
    static std::string AddressWithStem(const std::string& stem);
};

// The built-in assets below "Resources/", by path without an extension: "CSVData/MusicInfo".
class Resources {
public:
    template <class T = Asset>
    static std::shared_ptr<T> Load(std::string_view path) {
        return Assets::Load<T>(AddressOf(path));
    }
    static std::optional<std::string> Text(std::string_view path) { return Assets::ReadBytes(AddressOf(path)); }

    // For tests, as `Assets::Override`.
    static void Override(std::string_view path, std::optional<std::string> bytes) {
        Assets::Override(AddressOf(path), std::move(bytes));
    }

private:
    static std::string AddressOf(std::string_view path) {
        return Assets::AddressWithStem("Resources/" + std::string(path));
    }
};

} // namespace engine
