/*
 * Runs the cover's alpha between 0, open, and 1, covered, and calls the event lists at both ends.
 * `_isFade` is set as soon as a fade is requested and holds until its end list has run.
 */
#include "core/scene/fade_in_out.h"

#include "core/scene/scene_loader.h"
#include "engine/canvas/image.h"

namespace KVRT {

void FadeInOut::OnCreate() {
    _instance = this;
    if (_fadeImage) _fadeImage->SetColor(_defaultColor);
}

void FadeInOut::ForceFadeIn() {
    _fadeTween.Kill();
    OnFadeEnd(true);
}

void FadeInOut::SetFadeInOut(bool isFadeIn) {
    _fadeTween.Kill();
    _isFade = true;
    _fadingIn = isFadeIn;
    const float to = isFadeIn ? 0.f : 1.f;
    // Starts from the full opposite value: a fade in runs from 1 to 0, even if it replaces a
    // half-done fade out.
    _fadeTween = Tween::Alpha(_fadeImage, 1 - to, to, _fadeDurationTime)
                     .Ease(_fadeEaseType)
                     .OnStart(Bind(this, &FadeInOut::OnFadeStart, isFadeIn))
                     .OnComplete(Bind(this, &FadeInOut::OnFadeEnd, isFadeIn));
}

void FadeInOut::OnFadeStart(bool isFadeIn) {
    _fadeImage->SetEnabled(true);
    (isFadeIn ? _fadeInStart : _fadeOutStart).Execute();
}

void FadeInOut::OnFadeEnd(bool isFadeIn) {
    // Emptied before the list runs, so a tween found afterwards must be a new one. After a fade
    // out the image stays enabled and keeps the screen covered.
    _fadeTween = {};
    if (isFadeIn && _fadeImage) _fadeImage->SetEnabled(false);
    (isFadeIn ? _fadeInEnd : _fadeOutEnd).Execute();
    // The list may have begun another fade.
    _isFade = bool(_fadeTween);
}

bool IsSceneInTransition() {
    const auto fade = FadeInOut::Instance();
    const auto loader = SceneLoader::Instance();
    return (fade && fade->IsFade()) || (loader && loader->IsSceneLoad());
}

} // namespace KVRT
