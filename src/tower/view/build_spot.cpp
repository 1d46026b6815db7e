/*
 * Turns the mark on while its slot shows no look and off otherwise, switching only on a change.
 */
#include "tower/view/build_spot.h"

#include "tower/view/tower_interior_item.h"

namespace KVRT {

void BuildSpot::OnFrame() {
    const bool empty = slot->ShownLooks().empty();
    if (mark->IsActiveSelf() != empty) mark->SetActive(empty);
}

} // namespace KVRT
