#pragma once

namespace engine {
class Node;
}

namespace KVRT {

class LobbyScene;

// The boosts and offers down the left side of the lobby's main page.
void AddSideButtons(engine::Node& sideButtons, LobbyScene& lobby);

} // namespace KVRT
