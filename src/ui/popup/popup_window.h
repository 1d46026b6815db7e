#pragma once

#include "core/app/common_behaviour.h"
#include "core/scene/pop_up.h"
#include "ui/popup/tween_animation_utility.h"

namespace engine {
class Image;
}

namespace KVRT {

// The usual popup: it grows from nothing over a darkening backdrop, is on the scene's popup stack while it shows, and
// closes at the back key. One built on it only adds its rules, and calls `Show` and `Hide`.
class PopupWindow : public CommonBehaviour, public IPopUp {
public:
    WIRED(_group, _bg)
    // The back key, or the scene closing everything.
    void ClosePopUp(bool isUnconditional) override { Hide(); }
    bool IsOpen() const { return _isOpen; }
    // Finishes an open or close whose tween a scene's end killed: one built on this calls it from its own.
    void OnFrame() override { _transition.Settle(); }

    Ref<Node> _group; // what grows and shrinks
    Ref<Image> _bg;   // the backdrop
    float _bgAlpha = 0.8f;

protected:
    // Over a paused song, scaled time stands still.
    explicit PopupWindow(bool unscaled = false) : _unscaled(unscaled) {}

    void Show();
    // `closed` runs once it is gone. Hiding a closed popup does nothing.
    void Hide(Action<> closed = {});

private:
    PopupTransition _transition;
    bool _isOpen = false, _unscaled;
};

} // namespace KVRT
