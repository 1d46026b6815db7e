#pragma once

#include <string>

#include "core/app/common_behaviour.h"
#include "engine/tween/tween.h"

namespace KVRT::UI {

// Types a fixed string into the text on its node, again and again, pausing while it is disabled.
class TextTypingAnimation : public CommonBehaviour {
public:
    void OnCreate() override;
    void OnEnable() override { _textTween.Play(); }
    void OnDisable() override { _textTween.Pause(); }
    void OnDestroy() override { _textTween.Kill(); }

    std::string _targetStr;
    float _durationTime = 1.2f;
    int _loopCount = -1; // for ever
    Ease _easeType = Ease::Linear;

private:
    Tween _textTween;
};

} // namespace KVRT::UI
