#pragma once

#include "engine/scene/node.h"

namespace KVRT {

class TowerInteriorItem;
class TowerItemController;

inline constexpr Vec2 kTowerFloorSize{600, 620};

// A slot's building badge, clock, gauge and time, above its object.
void TowerSlotBadges(Node& slot, TowerInteriorItem& item);
// The lobby's tower: its floors in the page's scroll view, the building site, the visitors and the object preview.
void BuildTowerView(TowerItemController& tower, Node& scroll, Node& lobbyRoot);

} // namespace KVRT
