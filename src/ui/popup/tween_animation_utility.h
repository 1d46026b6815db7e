#pragma once

#include "core/namespaces.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
}

namespace KVRTUtility {

// How every popup opens and closes. Without a `uiGroup` nothing happens, not even `doneCallback`.
// An `alpha` of 0 stands for `POP_MAX_ALPHA_VALUE`.
class TweenAnimationUtility {
public:
    static constexpr float OPEN_POP_DURATION_TIME = 0.15f;
    static constexpr float CLOSE_POP_DURATION_TIME = 0.15f;
    static constexpr float POP_MAX_ALPHA_VALUE = 0.6f;
    // For close buttons that appear late.
    static constexpr float CLOSE_BTN_DELAY_TIME = 1.f;
    static constexpr float CLOSE_BTN_ALPHA_DURATION_TIME = 0.2f;

    // Grows the group from nothing while the backdrop darkens.
    static Tween OpenPopUpTween(NodeArg uiGroup, Ref<Image> bg = {}, float alpha = 0, Action<> doneCallback = {},
                                float durationTime = OPEN_POP_DURATION_TIME, Ease easeType = Ease::Linear,
                                bool ignoreTimeScale = false);

    // Hides the group, at once or with `IsDealy` after `delayTime`, and fades the backdrop away. Without a backdrop it
    // is done before it returns. `doneCallback` may open the popup again.
    static Tween ClosePopUpTween(NodeArg uiGroup, Ref<Image> bg = {}, float alpha = 0, Action<> doneCallback = {},
                                 float durationTime = CLOSE_POP_DURATION_TIME, Ease easeType = Ease::Linear,
                                 bool ignoreTimeScale = false, bool IsDealy = false, float delayTime = 0);
};

} // namespace KVRTUtility
