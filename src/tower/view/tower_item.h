#pragma once

#include <vector>

#include "tower/view/tower_interior_item.h"

namespace KVRT {

// TODO(tower view): the view of one floor. So far it only lists its slots.
class TowerItem : public CommonBehaviour {
public:
    // The slot at position k has order k + 1.
    const std::vector<Ref<TowerInteriorItem>>& GetTowerInteriorItems() const { return _interiorItemList; }

    std::vector<Ref<TowerInteriorItem>> _interiorItemList;
};

} // namespace KVRT
