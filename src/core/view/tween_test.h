/*
 * Types a sentence into a text and keeps the tween, so that later calls can reverse it or wait for
 * it.
 */
#pragma once

#include "core/namespaces.h"
#include "engine/canvas/text.h"
#include "engine/tween/tween.h"

namespace KVRT {

// A developer's screen for trying the tweens out.
class TweenTest : public Component {
public:
    void OnStart() override {
        constexpr auto kSentence = "Every tap plays a note, and every note adds a floor to the tower.";
        _typing = Tween::TypeText(_text, kSentence, 5).Ease(Ease::Linear).KeepAlive();
    }

    void ToggleDirection() {
        _backward = !_backward;
        // The flag has just flipped, so the first call plays backward.
        _backward ? _typing.PlayBackward() : _typing.PlayForward();
    }

    static void CompleteAndClear() {
        Tween::CompleteAll();
        Tween::KillAll();
    }

    Routine BlushWhenTyped() {
        // OnStart has to run first, since it makes the tween awaited here.
        co_await _typing;
        _text->SetColor(Color::White());
        Tween::Tint(_text, Color{1, 0, 0, 1}, 1).Delay(0.2f);
    }

    Ref<Text> _text;

private:
    Tween _typing;
    bool _backward = false;
};

} // namespace KVRT
