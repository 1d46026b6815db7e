#pragma once

#include <map>
#include <memory>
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

    // Null when it has no such sprite; `Get` also logs that as an error.
    std::shared_ptr<Sprite> Find(std::string_view name);
    std::shared_ptr<Sprite> Get(std::string_view name);
    std::vector<std::string> SpriteNames() const;

private:
    std::string _address;
    std::map<std::string, Sprite, std::less<>> _sprites;
};

// A sprite by atlas and name: "Kit/panel". A miss is logged as an error and gives null.
std::shared_ptr<Sprite> LoadSprite(std::string_view path);

} // namespace engine
