// The pieces of the collection book's layout that its two files share.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"

namespace engine {
class Sprite;
}

namespace KVRT {

class CollectionDetailUI;
class CollectionListPopup;

// The badges of grades 1 to 3.
std::vector<std::shared_ptr<Sprite>> GradeSprites();
// The crafting panel, over the book's body.
CollectionDetailUI& AddCraftingPanel(Node& body, CollectionListPopup& popup);

} // namespace KVRT
