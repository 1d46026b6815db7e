/*
 * Reads a JSON index into named sprites that point into shared page textures. `Load` goes through
 * the shared asset table and its pages take the ordinary route to the device, while `Copies`
 * builds a short-lived atlas from pages opened directly and keeps only separate copies of the
 * sprites asked for. The two free functions split a path into atlas and sprite name and choose
 * between these ways.
 */
#include "engine/assets/atlas.h"

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/platform/picture.h"

namespace engine {

Atlas::Atlas(const std::string& address, std::string_view index)
    : Atlas(address, index, [](const std::string& page) { return Assets::Load<Texture>(page); }) {}

Atlas::Atlas(const std::string& address, std::string_view index, const PageSource& pageSource) : _address(address) {
    const auto json = nlohmann::json::parse(index);
    // Pages lie beside the index: "a/b/Kit.spriteatlas" gives "a/b/". Without a slash, `npos + 1`
    // wraps to 0 and the folder is empty.
    const std::string folder = address.substr(0, address.rfind('/') + 1);

    std::vector<std::shared_ptr<Texture>> pages;
    // The order matters, because each sprite names its page by its place in this list.
    for (const std::string page : json.at("pages")) {
        pages.push_back(pageSource(folder + page));
        if (!pages.back()) throw std::runtime_error("the page " + page + " is missing");
    }
    for (const auto& [name, entry] : json.at("sprites").items()) {
        const auto &pixels = entry.at("pixels"), &size = entry.at("size"), &border = entry.at("border");
        Sprite sprite(pages.at(entry.at("page")), {pixels.at(0), pixels.at(1), pixels.at(2), pixels.at(3)});
        sprite.name = name;
        sprite.size = {size.at(0).get<float>(), size.at(1).get<float>()};
        // The index lists borders as left, top, right, bottom, which is not the order of the
        // fields here.
        sprite.border = {.left = border.at(0), .right = border.at(2), .top = border.at(1), .bottom = border.at(3)};
        _sprites.emplace(name, std::move(sprite));
    }
}

std::shared_ptr<Atlas> Atlas::Load(std::string_view path) {
    return Assets::Load<Atlas>(fmt::format("AssetBundle/Dynamic/Atlas/{}.spriteatlas", path));
}

std::vector<std::shared_ptr<Sprite>> Atlas::Copies(std::string_view path, std::span<const std::string_view> names) {
    const std::string address = fmt::format("AssetBundle/Dynamic/Atlas/{}.spriteatlas", path);
    const auto index = Assets::ReadBytes(address);
    if (!index) return {};
    std::vector<std::shared_ptr<Sprite>> copies;
    try {
        // This page source passes by the asset table and the `.png` loader, so no page is shared
        // or queued for the device.
        const Atlas atlas(address, *index, [](const std::string& page) {
            auto bytes = Assets::ReadBytes(page);
            return bytes ? OpenPng(page, std::move(*bytes)) : nullptr;
        });
        for (const std::string_view name : names) {
            // Looked up in the map and not with `Find`, which needs an atlas owned by a
            // `shared_ptr`; this one is a local.
            if (const auto found = atlas._sprites.find(name); found != atlas._sprites.end()) {
                copies.push_back(found->second.OnItsOwn());
            }
        }
    } catch (const std::exception& error) {
        Log::Error("Cannot read {}: {}", address, error.what());
    }
    return copies;
}

std::shared_ptr<Sprite> Atlas::Find(std::string_view name) {
    const auto found = _sprites.find(name);
    if (found == _sprites.end()) return nullptr;
    // The pointer leads to the sprite but owns the atlas. That works because map entries stay
    // where they are and `_sprites` does not change after construction.
    return {shared_from_this(), &found->second};
}

std::shared_ptr<Sprite> Atlas::Get(std::string_view name) {
    auto sprite = Find(name);
    if (!sprite) Log::Error("No picture \"{}\" in {}", name, _address);
    return sprite;
}

std::vector<std::string> Atlas::SpriteNames() const {
    std::vector<std::string> names;
    for (const auto& [name, sprite] : _sprites) names.push_back(name);
    return names;
}

std::shared_ptr<Sprite> LoadSprite(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // Split at the last slash, as an atlas path may have its own: "IconAtlas/Icon_Tower/gold" is
    // "gold" in "IconAtlas/Icon_Tower". A path without a slash names no atlas and is a miss.
    const auto atlas = slash == path.npos ? nullptr : Atlas::Load(path.substr(0, slash));
    auto sprite = atlas ? atlas->Find(path.substr(slash + 1)) : nullptr;
    if (!sprite) Log::Error("No picture \"{}\"", path);
    return sprite;
}

std::shared_ptr<Sprite> CopySprite(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == path.npos ? path : path.substr(slash + 1);
    const auto copies = slash == path.npos ? std::vector<std::shared_ptr<Sprite>>{}
                                           : Atlas::Copies(path.substr(0, slash), std::span(&name, 1));
    if (copies.empty()) Log::Error("No picture \"{}\"", path);
    return copies.empty() ? nullptr : copies.front();
}

} // namespace engine
