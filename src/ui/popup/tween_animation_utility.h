#pragma once

#include <memory>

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

// A popup's open or close that ends even when its tween is killed. A scene's end kills every tween, also those of the
// popups that outlive the scene: their owner calls `Settle` in `OnFrame`, which does what the killed tween would have
// done at its end, or a half-closed popup's backdrop would hold every touch and a half-open one would never fill in.
class PopupTransition {
public:
    // As `TweenAnimationUtility`'s; a move still under way is dropped, `done` and all.
    void Open(NodeArg uiGroup, Ref<Image> bg, float alpha, Action<> done = {}, bool ignoreTimeScale = false);
    void Close(NodeArg uiGroup, Ref<Image> bg, float alpha, Action<> done = {}, bool ignoreTimeScale = false);
    // Finishes a move whose tween was killed before its end.
    void Settle();
    bool IsMoving() const;

private:
    struct Move;
    void Start(std::shared_ptr<Move> move, bool ignoreTimeScale);

    std::shared_ptr<Move> _move;
    Tween _tween;
};

} // namespace KVRTUtility
