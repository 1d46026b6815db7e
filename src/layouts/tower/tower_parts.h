#pragma once

#include "engine/scene/node.h"

namespace KVRT {

class TowerInteriorItem;
class TowerItemController;

inline constexpr Vec2 kTowerFloorSize{600, 620};

// A slot's building badge, clock, gauge and time, above its object. The time or word stands on the side of the mark
// away from the nearer wall, so that it stays on the floor.
void TowerSlotBadges(Node& slot, TowerInteriorItem& item, bool nearRightWall = false);
// The towers' pictures, whose floors the lobby draws at `towerScale` of their size, load at the detail that suits it.
void ShowTowerArtAt(float towerScale);
// The same for the scale at which the lobby draws its tower on this screen, so that what is loaded before the lobby
// opens is what it shows.
void ShowLobbyTowerArt();
// The lobby's tower: its floors in the page's scroll view, the building site, the visitors and the object preview.
void BuildTowerView(TowerItemController& tower, Node& scroll, Node& lobbyRoot);

} // namespace KVRT
