#pragma once

#include "core/app/common_behaviour.h"
#include "core/view/event_delegate_list.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
}

namespace KVRT {

// The scene's full-screen cover. A scene opens covered and uncovers itself; the end of a fade-out loads the next one.
class FadeInOut : public CommonBehaviour {
public:
    // The open scene's; empty between scenes.
    static Ref<FadeInOut> Instance() { return _instance; }

    // Each replaces a fade that is still running.
    void FadeIn() { SetFadeInOut(true); }
    void FadeOut() { SetFadeInOut(false); }
    // Uncovers at once.
    void ForceFadeIn();
    bool IsFade() const { return _isFade; }
    bool IsFadingOut() const { return _isFade && !_fadingIn; }

    void OnCreate() override;

    Ref<Image> _fadeImage;
    float _fadeDurationTime = 2;
    Color _defaultColor = Color::Black();
    Ease _fadeEaseType = Ease::Linear;
    EventDelegateList _fadeInStart, _fadeInEnd, _fadeOutStart, _fadeOutEnd;

private:
    void SetFadeInOut(bool isFadeIn);
    void OnFadeStart(bool isFadeIn);
    void OnFadeEnd(bool isFadeIn);

    static inline Ref<FadeInOut> _instance;

    Tween _fadeTween;
    bool _isFade = false, _fadingIn = false;

    WIRED(_fadeImage)
};

// Whether the open scene is fading or has begun to load the next.
bool IsSceneInTransition();

} // namespace KVRT
