/*
 * Flashes the image white on enabling, fades it out, then reports completion and hides the node.
 */
#include "core/view/screen_shot_ef.h"

#include "engine/canvas/image.h"

namespace KVRT {

void ScreenShotEf::OnEnable() {
    _bg->SetColor(Color::White());
    _fade.Kill();
    _fade = Tween::Alpha(_bg, 0, _duration).OnComplete(Bind(this, &ScreenShotEf::Finish));
}

void ScreenShotEf::Finish() {
    _completeEvent.Execute();
    SetActive(false);
}

} // namespace KVRT
