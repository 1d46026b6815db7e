#pragma once

#include "core/scene/fade_in_out.h"
#include "core/scene/scene_loader.h"

namespace KVRT {

// Orders on `SortingLayer::Top`. Whatever a scene change should cover stays below the first.
constexpr int kFadeOrder = 9000;
constexpr int kMessageBoxOrder = 9100;
constexpr int kToastOrder = 9200;
constexpr int kLoadingBlockOrder = 9300;

struct SceneChangeParts {
    SceneLoader& loader;
    FadeInOut& fade;
};

// Gives a managed scene its loader and its cover, wired so that the end of a fade-out loads the target.
// The scene opens covered: its start calls `FadeIn` or `ForceFadeIn`.
SceneChangeParts AddSceneChange(Node& scene);

} // namespace KVRT
