#pragma once

namespace engine {
class Node;
}

namespace KVRT {

class LobbyScene;
class TowerUI;

// The boosts and offers down the left side of the lobby's main page.
void AddSideButtons(engine::Node& sideButtons, LobbyScene& lobby);
// The lobby's badge and button on the tower panel.
void AddPanelParts(TowerUI& panel, LobbyScene& lobby);
// The white of a picture being taken, over the whole lobby.
void AddShutterFlash(engine::Node& canvas, LobbyScene& lobby);

} // namespace KVRT
