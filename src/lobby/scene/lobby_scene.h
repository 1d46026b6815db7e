#pragma once

#include "core/scene/fade_in_out.h"
#include "core/scene/scene_base.h"

namespace KVRT {

// TODO(lobby): an empty room that only uncovers itself.
class LobbyScene : public SceneBase {
public:
    LobbyScene() : SceneBase("Lobby", SceneType::Lobby) {}

    void OnStart() override {
        SceneBase::OnStart();
        FadeInOut::Instance()->ForceFadeIn();
    }
};

} // namespace KVRT
