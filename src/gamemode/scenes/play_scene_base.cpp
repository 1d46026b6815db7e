/*
 * Puts away the lobby's top bar, background and tower pictures, and fades the screen in.
 */
#include "gamemode/scenes/play_scene_base.h"

#include "core/scene/fade_in_out.h"
#include "tower/model/tower_manager.h"
#include "ui/distant_view/distant_view.h"
#include "ui/top_bar/common_top_ui_popup.h"

namespace KVRT {

void PlaySceneBase::HideLobbyFurniture() {
    if (const auto topBar = CommonTopUIPopup::Instance()) topBar->DisappearTopUI();
    if (const auto background = DistantView::Instance()) {
        background->CloseBG();
        background->UnloadPictures();
    }
    if (const auto towers = DontDestroyOnLoadObject<TowerManager>::Instance()) towers->KeepAllPicturesAsFiles();
}

// `FadeIn` only starts the fade; waiting for its duration lets a caller that awaits this go on
// once it has run.
Routine PlaySceneBase::FadeIn() {
    FadeInOut::Instance()->FadeIn();
    co_await Wait::Seconds(FadeInOut::Instance()->_fadeDurationTime);
}

} // namespace KVRT
