/*
 * Prepares one looping typing tween over an emptied text and leaves it paused until the node is
 * enabled.
 */
#include "ui/widgets/text_typing_animation.h"

#include "engine/canvas/text.h"

namespace KVRT::UI {

void TextTypingAnimation::OnCreate() {
    const auto text = GetComponent<Text>();
    text->SetText("");
    _textTween = Tween::TypeText(text, _targetStr, _durationTime).Ease(_easeType).Loops(_loopCount).KeepAlive();
    _textTween.Pause();
}

} // namespace KVRT::UI
