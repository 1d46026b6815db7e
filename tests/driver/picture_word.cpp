// Which picture a node shows, such as the sign on a button that changes with the player's state.

#include "driver/words.h"
#include "engine/assets/atlas.h"
#include "engine/canvas/image.h"

namespace driver {
namespace {

void ExpectPicture(Arguments& in) {
    engine::Node& node = NodeNamed(in.Word());
    const std::string picture = in.Word();
    const auto image = node.Get<engine::Image>();
    if (!image) Fail("{} shows no picture", node.Path());
    if (image->GetSprite() != engine::LoadSprite(picture)) Fail("{} does not show {}", node.Path(), picture);
}

const Word kExpectPicture{"expect picture", "NODE PICTURE", ExpectPicture};

} // namespace
} // namespace driver
