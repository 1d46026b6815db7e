#pragma once

#include <optional>
#include <vector>

#include "core/app/common_behaviour.h"
#include "core/scene/appear_disappear_object.h"
#include "engine/canvas/graphic.h"
#include "engine/tween/tween.h"

namespace KVRT {

enum class MoveObjectState { None, Appear, Disappear };
enum class AlphaObjectState { None, FadeIn, FadeOut };

// A panel that slides between the place its layout gave it and a place out of the way.
class AppearDisappearMoveObject : public CommonBehaviour, public IAppearDisappearObject {
public:
    // As an `actionTime`, stands for `_defaultMoveTime`.
    static constexpr float kDefaultTime = -1;

    // A request for the state it has is dropped, and its callback with it. One for the other state during a slide is
    // made when the slide ends, and the last request wins: a panel asked back while it left must not stay away.
    void AppearAction(float actionTime = kDefaultTime, float delayTime = 0, Action<> doneCallback = {},
                      AlphaObjectState objAlphaState = AlphaObjectState::None);
    void DisAppearAction(float actionTime = kDefaultTime, float delayTime = 0, Action<> doneCallback = {},
                         AlphaObjectState objAlphaState = AlphaObjectState::None);
    // Ends a running slide at once, with its callback.
    void FinishSlide() { _slide.Complete(); }
    // Without moving.
    void SetState(MoveObjectState state);
    void TestAppearAction();
    void TestDisAppearAction();

    bool IsAction() const { return _isAction && !WasCutOff(); }
    bool IsAppear() const { return _state == MoveObjectState::Appear; }
    float DuRationTime() const { return _defaultMoveTime; }
    Ease TweenType() const { return _tweenType; }

    float DurationTime() const override { return _defaultMoveTime; }
    bool IsMoving() const override { return IsAction(); }
    void AddInterface() override;
    void RemoveInterface() override;
    void DisAppear(bool isUnconditional) override { DisAppearAction(); }

    void OnCreate() override;
    void OnFrame() override { SettleIfCutOff(); }
    void OnDestroy() override { RemoveInterface(); }

    Vec2 _disAppearPosition{0}; // from its place to where it slides out
    Ease _tweenType = Ease::Linear;
    float _defaultMoveTime = 0.2f;
    bool _startDisAppear = false;
    std::vector<Ref<Graphic>> _fadeImage;
    std::vector<Ref<Node>> _directOnOffObj; // switched at the start of a slide
    bool _ignoreTimeScale = false;
    float _testDelayTime = 0;

private:
    struct Destination {
        Vec2 position;
        std::optional<float> alpha;
    };
    struct Request {
        MoveObjectState state;
        float seconds, delay;
        Action<> done;
        AlphaObjectState fade;
    };

    void TakeOrigin();
    void Slide(MoveObjectState state, float seconds, float delay, Action<> done, AlphaObjectState fade);
    void Arrive(const Action<>& done);
    void SnapTo(const Destination& destination);
    // A scene change kills every tween, also those of a panel that outlives the scene.
    bool WasCutOff() const { return _destination && !_slide; }
    void SettleIfCutOff();

    std::optional<Vec2> _originePos; // anchored, so that it holds when the screen changes shape
    std::optional<Destination> _destination;
    std::optional<Request> _next; // the last request during a slide
    Tween _slide;
    bool _isAction = false;
    MoveObjectState _state = MoveObjectState::None;
};

} // namespace KVRT
