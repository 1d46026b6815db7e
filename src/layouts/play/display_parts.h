// Pieces that the play screen and its popups share.
#pragma once

#include "engine/skeleton/skeleton_graphic.h"
#include "layouts/kit/kit.h"
#include "ui/widgets/text_count_animation.h"

namespace KVRT::play_field {

// A skeleton that lets touches through.
SkeletonGraphic& Figure(NodeArg parent, std::string name, std::string_view path, kit::Place place,
                        std::string startingAnimation = {});
// A number that swells a little whenever it counts. Its text is a child, so that the swelling is its own.
TextCountAnimation& Counter(NodeArg parent, std::string name, kit::Place place, kit::TextStyle style, float seconds);

} // namespace KVRT::play_field
