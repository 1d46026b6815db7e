#pragma once

namespace engine {
class Node;
}

namespace KVRT {

class LobbyScene;

// The boosts and offers down the left side of the lobby's main page.
void AddSideButtons(engine::Node& sideButtons, LobbyScene& lobby);
// Badges on the tower panel's own buttons.
void AddPanelBadges(engine::Node& page, LobbyScene& lobby);
// The white of a picture being taken, over the whole lobby.
void AddShutterFlash(engine::Node& canvas, LobbyScene& lobby);

} // namespace KVRT
