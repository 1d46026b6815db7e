#pragma once

#include "core/scene/fade_in_out.h"
#include "core/scene/scene_loader.h"

namespace KVRT {

struct SceneChangeParts {
    SceneLoader& loader;
    FadeInOut& fade;
};

// Gives a managed scene its loader and its cover, wired so that the end of a fade-out loads the target.
// The scene opens covered: its start calls `FadeIn` or `ForceFadeIn`.
SceneChangeParts AddSceneChange(Node& scene);

} // namespace KVRT
