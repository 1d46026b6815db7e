#include "tower/view/build_spot.h"

#include <algorithm>

#include "tower/view/tower_interior_item.h"

namespace KVRT {

void BuildSpot::OnFrame() {
    const auto shows = [](const TowerInteriorSpineInfo& look) {
        return look.InteriorObj && look.InteriorObj->IsActiveSelf();
    };
    const bool empty = !shows(slot->_defaultInfo) && std::ranges::none_of(slot->_spineInfoList, shows);
    if (mark->IsActiveSelf() != empty) mark->SetActive(empty);
}

} // namespace KVRT
