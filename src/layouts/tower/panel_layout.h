#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace KVRT {

class LobbyScene;
class TowerUI;

// The height of the lobby's action panel above the screen's bottom edge.
constexpr float kPanelHeight = 228;

// The tower's action panel and its sheet, on the lobby's main page.
TowerUI& AddTowerPanel(Node& page, LobbyScene& lobby);

} // namespace KVRT
