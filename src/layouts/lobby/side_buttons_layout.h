#pragma once

#include "core/namespaces.h"
#include "layouts/tower/tower_parts.h"

namespace engine {
class Node;
}

namespace KVRT {

// The tiles down either side of the lobby's main page, and the room that a column keeps from the tower: on a screen
// too narrow for both columns beside it, the tower is drawn smaller (`FitRoom`) rather than covered.
inline constexpr Vec2 kSideTile{126, 120};
inline constexpr float kSideMargin = 4, kSideSpacing = 10;
inline constexpr float kSideRoom = kSideMargin + kSideTile.x + 2;
// Where a tile's badge stands: low enough to keep clear of the tile above it, and on the right column clear of the
// screen's edge.
inline constexpr Vec2 kSideBadgeInset{-8, -16}, kRightSideBadgeInset{-22, -8};
// The floors, with what stands at their walls.
inline constexpr float kTowerWidth = kTowerFloorSize.x + 16;
// The side buttons stand below the top bar; the gold bonus hangs between their columns, over the sky above the
// tower. The top of the building site's crane stands this high over the bottom of the page while the tower rests,
// drawn full size: on a screen too short for it below the gold bonus, the tower is drawn smaller.
inline constexpr float kSidesTop = 120, kGoldBonusDrop = 40;
inline constexpr Vec2 kGoldBonusSize{220, 84};
inline constexpr float kTopBadgeRoom = kSidesTop + kGoldBonusDrop + kGoldBonusSize.y / 2 + 8;
inline constexpr float kTowerRestTop = 1180;

class LobbyScene;
class TowerUI;

// The boosts and offers down the left side of the lobby's main page.
void AddSideButtons(engine::Node& sideButtons, LobbyScene& lobby);
// The lobby's badge and button on the tower panel.
void AddPanelParts(TowerUI& panel, LobbyScene& lobby);
// The white of a picture being taken, over the whole lobby.
void AddShutterFlash(engine::Node& canvas, LobbyScene& lobby);

} // namespace KVRT
