// Which picture a node shows, such as the sign on a button that changes with the player's state, or a part of a
// skeleton in the skin it wears.

#include "driver/words.h"
#include "engine/assets/atlas.h"
#include "engine/canvas/image.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_graphic.h"

namespace driver {
namespace {

// A part drawn at its setup in the skin worn; `picture` is named with its atlas or without it.
bool SkeletonShows(const engine::Skeleton& skeleton, std::string_view picture) {
    const auto& data = skeleton.Data();
    if (!data) return false;
    const auto skin = data->FindSkin(skeleton.Skin()).value_or(0);
    const std::string_view name = picture.substr(picture.find('/') + 1);
    for (const engine::SkeletonPart& part : data->Parts()) {
        if (part.hidden || part.looks.empty()) continue;
        const auto& look = part.looks[part.looks.size() == 1 ? 0 : skin];
        for (const std::string& shown : look.pictures) {
            if (shown == picture || shown == name) return true;
        }
    }
    return false;
}

void ExpectPicture(Arguments& in) {
    engine::Node& node = NodeNamed(in.Word());
    const std::string picture = in.Word();
    if (const auto skeleton = node.Get<engine::SkeletonGraphic>()) {
        if (!SkeletonShows(*skeleton, picture)) {
            Fail("{} does not show {} in its skin {}", node.Path(), picture, skeleton->Skin());
        }
        return;
    }
    const auto image = node.Get<engine::Image>();
    if (!image) Fail("{} shows no picture", node.Path());
    if (image->GetSprite() != engine::LoadSprite(picture)) Fail("{} does not show {}", node.Path(), picture);
}

const Word kExpectPicture{"expect picture", "NODE PICTURE", ExpectPicture};

} // namespace
} // namespace driver
