#pragma once

#include "engine/canvas/canvas.h"
#include "ui/popup/tween_animation_utility.h"

namespace KVRT {

// An offer's way out appears a moment after the offer, so that a tap meant for the song cannot dismiss it.
inline Tween FadeInCloseButton(Ref<CanvasGroup> button, Action<> shown) {
    return Tween::Alpha(button, 0, 1, TweenAnimationUtility::CLOSE_BTN_ALPHA_DURATION_TIME)
        .Delay(TweenAnimationUtility::CLOSE_BTN_DELAY_TIME)
        .OnComplete(std::move(shown));
}

} // namespace KVRT
