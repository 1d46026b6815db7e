/*
 * Walks a node tree and gathers the textures of its skeletons into one set, so a texture shared by
 * several appears once.
 */
#include "engine/skeleton/skeleton_pictures.h"

#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_graphic.h"

namespace engine {

std::set<std::shared_ptr<Texture>> SkeletonPictures(const Node& root) {
    std::set<std::shared_ptr<Texture>> pictures;
    for (const auto& spine : root.GetAllInChildren<SkeletonGraphic>(Search::All)) {
        // A graphic without data adds nothing.
        if (spine->Data()) pictures.merge(spine->Data()->Pictures());
    }
    return pictures;
}

} // namespace engine
