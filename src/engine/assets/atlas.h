#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

// Sprites that share a few textures. Holding any one of them keeps the whole atlas loaded.
class Atlas : public Asset, public std::enable_shared_from_this<Atlas> {
public:
    // From the index that the art builder writes. Throws when it is damaged or a page is missing.
    Atlas(const std::string& address, std::string_view index);

    // By its folder below content/art/atlas: "Kit", "IconAtlas/Icon_Tower". Null when there is none.
    static std::shared_ptr<Atlas> Load(std::string_view path);
    // Copies of a few of its pictures, each in a texture of its own, read from its pages without loading the atlas:
    // its pages never go to the graphics device, and a copy decodes its page only when first drawn. Those it lacks are
    // left out.
    static std::vector<std::shared_ptr<Sprite>> Copies(std::string_view path, std::span<const std::string_view> names);

    // Null when it has no such sprite; `Get` also logs that as an error.
    std::shared_ptr<Sprite> Find(std::string_view name);
    std::shared_ptr<Sprite> Get(std::string_view name);
    std::vector<std::string> SpriteNames() const;

private:
    using PageSource = std::function<std::shared_ptr<Texture>(const std::string& address)>;
    Atlas(const std::string& address, std::string_view index, const PageSource& pages);

    std::string _address;
    std::map<std::string, Sprite, std::less<>> _sprites;
};

// A sprite by atlas and name: "Kit/panel". A miss is logged as an error and gives null.
std::shared_ptr<Sprite> LoadSprite(std::string_view path);
// The same, in a texture of its own (`Atlas::Copies`): for a lasting control that shows one picture of an atlas that
// only another screen needs whole.
std::shared_ptr<Sprite> CopySprite(std::string_view path);

} // namespace engine
