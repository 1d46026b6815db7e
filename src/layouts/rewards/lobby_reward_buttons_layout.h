#pragma once

namespace engine {
class Node;
}

namespace KVRT {

class LobbyScene;

// The gift box, daily gift and wheel buttons, down the right side of the lobby's main page.
void AddRewardButtons(engine::Node& sideButtons, LobbyScene& lobby);

} // namespace KVRT
