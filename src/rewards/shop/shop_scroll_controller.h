#pragma once

#include "core/app/common_behaviour.h"
#include "data/tables/shop_types.h"

namespace KVRT {

// TODO(shop): the list of goods. No layout places one yet, so the pager never turns to its page.
class ShopScrollController : public CommonBehaviour {
public:
    void LoadData(ShopLocationType shopType, bool isAnimation) {}
    void SetNpcSpeach() {}
};

} // namespace KVRT
