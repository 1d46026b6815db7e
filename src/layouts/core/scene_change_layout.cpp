#include "layouts/core/scene_change_layout.h"

#include "layouts/kit/kit.h"

namespace KVRT {

SceneChangeParts AddSceneChange(Node& scene) {
    Node& layer = kit::Layer(scene, "SceneChange", draw_order::kFade);
    auto& loader = layer.Add<SceneLoader>();
    loader._rayCastImage = kit::Blocker(layer, "TouchGuard");

    auto& fade = layer.Add<FadeInOut>();
    fade._fadeImage = kit::Blocker(layer, "Fade");
    fade._defaultColor = kit::kInk;
    // Longer than the top bar's slide, which a scene change would cut short.
    fade._fadeDurationTime = 0.35f;
    fade._fadeOutEnd.Add(Bind(loader, &SceneLoader::SceneLoad));
    return {loader, fade};
}

} // namespace KVRT
