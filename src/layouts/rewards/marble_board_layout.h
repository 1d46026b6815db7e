#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace KVRT {

class LobbyScene;
class MarbleMissionController;
struct LobbyScrollItemInfo;

// The lobby's mission button, with the way to the marble page beside it.
void AddMissionButtons(Node& sideButtons, LobbyScene& lobby);
// Fills the lobby's third page with the marble board.
MarbleMissionController& AddMarbleBoard(const LobbyScrollItemInfo& page);

} // namespace KVRT
