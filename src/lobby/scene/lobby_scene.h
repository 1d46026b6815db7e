#pragma once

#include "core/scene/fade_in_out.h"
#include "core/scene/scene_base.h"
#include "ui/distant_view/distant_view.h"

namespace KVRT {

// TODO(lobby): an empty room that only uncovers itself.
class LobbyScene : public SceneBase {
public:
    LobbyScene() : SceneBase("Lobby", SceneType::Lobby) {}

    Ref<Node> BonusBoxTr() const { return {}; }
    void CheckBonusBox() {}
    void SyncSpineAnimation() {}

    void OnStart() override {
        SceneBase::OnStart();
        FadeInOut::Instance()->ForceFadeIn();
        if (const auto view = DistantView::Instance()) StartTask(view->StartAutoScroll({}));
    }
};

} // namespace KVRT
