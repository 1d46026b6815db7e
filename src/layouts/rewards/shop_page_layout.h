// The lobby's shop page.
#pragma once

#include "layouts/kit/kit.h"

namespace engine {
class SkeletonGraphic;
}

namespace KVRT {

class ShopScrollController;
struct LobbyScrollItemInfo;

struct ShopPageParts {
    ShopScrollController& list;
    SkeletonGraphic& keeper;
};

// Builds the shop into the pager's page and its scroll view.
ShopPageParts AddShopPage(const LobbyScrollItemInfo& page);

} // namespace KVRT
