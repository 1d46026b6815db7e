#pragma once

#include "core/app/common_behaviour.h"
#include "core/scene/pop_up.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace KVRT {

// Asks whether to leave a paused song.
class InGameQuitPopup : public CommonBehaviour, public IPopUp {
public:
    void Open(Action<> quit, Action<> cancel);
    void OnClickQuit() { Answer(_quit); }
    void OnClickCancel() { Answer(_cancel); }
    void ClosePopUp(bool isUnconditional) override { OnClickCancel(); }

    Ref<Node> _group;
    Ref<Image> _bg;
    Ref<Text> _costText;
    float _bgAlpha = 0.8f;

private:
    void Answer(Action<> action);

    Action<> _quit, _cancel;
    bool _isClicked = false;
    Tween _transition;
};

} // namespace KVRT
