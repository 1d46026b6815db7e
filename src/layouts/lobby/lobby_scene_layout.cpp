// TODO(lobby): the pages, buttons and popups.
#include "layouts/core/scene_change_layout.h"
#include "layouts/kit/kit.h"
#include "lobby/scene/lobby_scene.h"

namespace KVRT {
namespace {

void BuildLobby(Node& root) {
    root.Add<LobbyScene>();
    AddSceneChange(root);
}

const kit::SceneLayout kLobby{"Lobby", BuildLobby};

} // namespace
} // namespace KVRT
