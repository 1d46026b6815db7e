#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

struct TweenState;

// The handle of a value changing over time. A tween plays from the next tween pass, also on a hidden node, and dies
// with its target or on completing. An empty or dead handle ignores every call. The default ease is OutQuad.
//
// Given a start value, a tween applies it at once; given none, it reads the current one when its delay is over.
class Tween {
public:
    Tween() = default;
    // A clone must not be able to stop the original's tween.
    Tween(const Tween& other) : _state(Handle::IsCloning() ? std::weak_ptr<TweenState>() : other._state) {}
    Tween& operator=(const Tween&) = default;

    // `apply` is handed each value; the tween dies with its owner.
    static Tween Value(float from, float to, float seconds, Action<float> apply);
    // Calls `action` after a while; dies with its owner.
    static Tween After(float seconds, Action<> action);

    static Tween Move(NodeArg target, Vec3 world, float seconds);
    static Tween MoveLocal(NodeArg target, Vec2 to, float seconds);
    static Tween MoveLocalX(NodeArg target, float to, float seconds);
    static Tween MoveLocalY(NodeArg target, float to, float seconds);
    static Tween MoveAnchored(NodeArg target, Vec2 to, float seconds);
    static Tween MoveAnchored(NodeArg target, Vec2 from, Vec2 to, float seconds);
    static Tween MoveAnchoredX(NodeArg target, float to, float seconds);
    static Tween MoveAnchoredY(NodeArg target, float to, float seconds);
    static Tween Scale(NodeArg target, Vec2 to, float seconds);
    static Tween Scale(NodeArg target, float to, float seconds) { return Scale(target, Vec2{to}, seconds); }
    static Tween Scale(NodeArg target, float from, float to, float seconds);
    static Tween Size(NodeArg target, Vec2 sizeDelta, float seconds);
    // To exactly that angle: 0 to 720 is two turns.
    static Tween Rotate(NodeArg target, float degrees, float seconds);
    static Tween RotateY(NodeArg target, float degrees, float seconds);
    // To a world position in `jumps` arcs of the given height.
    static Tween Jump(NodeArg target, Vec3 world, float height, int jumps, float seconds);
    // Through world positions on a Catmull-Rom curve, at an even speed.
    static Tween Path(NodeArg target, std::vector<Vec3> world, float seconds);
    // These swing `vibrato` times a second, ever less, and end where they began.
    static Tween PunchScale(NodeArg target, Vec2 punch, float seconds, int vibrato = 10);
    static Tween PunchPosition(NodeArg target, Vec2 punch, float seconds, int vibrato = 10);
    static Tween PunchRotation(NodeArg target, float degrees, float seconds, int vibrato = 10);
    static Tween Shake(NodeArg target, Vec2 strength, float seconds, int vibrato = 10);

    // For any component (a reference, pointer or Ref) with the matching getter and setter.
    static Tween Alpha(auto&& target, float to, float seconds) {
        return Property(
            Ref(target), [](auto& t) { return t.Alpha(); }, [](auto& t, float v) { t.SetAlpha(v); }, to, seconds);
    }
    static Tween Alpha(auto&& target, float from, float to, float seconds) {
        Ref(target)->SetAlpha(from);
        return Alpha(target, to, seconds).StartNow();
    }
    static Tween Tint(auto&& target, Color to, float seconds) {
        return Property(
            Ref(target), [](auto& t) { return t.GetColor(); }, [](auto& t, Color v) { t.SetColor(v); }, to, seconds);
    }
    static Tween Fill(auto&& target, float to, float seconds) {
        return Property(
            Ref(target), [](auto& t) { return t.FillAmount(); }, [](auto& t, float v) { t.SetFillAmount(v); }, to,
            seconds);
    }
    // Types `text` letter by letter, with its colour tags whole and closed.
    static Tween TypeText(auto&& target, std::string text, float seconds) {
        return Value(0, 1, seconds,
                     Bind(Ref(target), [text](auto& label, float t) { label.SetText(TypedPart(text, t)); }));
    }
    // Any other property: `get(target)` and `set(target, value)`.
    template <class T, class Get, class Set, class V>
    static Tween Property(Ref<T> target, Get get, Set set, V to, float seconds) {
        return Make(target, seconds, [target, get, set, to]() -> std::function<void(float)> {
            return
                [target, set, to, from = V(get(*target))](float t) { set(*target, t == 1 ? to : Lerp(from, to, t)); };
        });
    }

    // An empty sequence, linear by default. It dies with `owner`; a tween in it that loses its target is passed over.
    static Tween Sequence(Ref<Object> owner);
    // A tween handed to a sequence is played by it, with its own delay, loops and callbacks.
    Tween Append(Tween tween) const;
    Tween Join(Tween tween) const; // together with the one added last
    Tween Insert(float time, Tween tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action<> action) const;

    Tween Ease(engine::Ease ease) const;
    Tween Ease(Curve curve) const;
    Tween Delay(float seconds) const;
    Tween Loops(int count, LoopType type = LoopType::Restart) const; // -1 for ever
    Tween Unscaled(bool unscaled = true) const;
    // Stays alive at its end, to be played backward or again.
    Tween KeepAlive() const;
    Tween OnStart(Action<> action) const;
    Tween OnUpdate(Action<> action) const;
    Tween OnStep(Action<> action) const; // at the end of each loop
    Tween OnComplete(Action<> action) const;

    void Pause() const;
    void Play() const;
    void PlayForward() const;
    void PlayBackward() const;
    void Restart() const;
    // Stops where it is, with no callbacks.
    void Kill() const;
    // Jumps to the end. An endless tween has none and plays on.
    void Complete(bool withCallbacks = true) const;

    explicit operator bool() const; // alive
    bool IsPlaying() const;
    bool IsDone() const;    // dead or at its end
    float Duration() const; // of one loop

    // The tweens of one object; for a node, those of its components too.
    static void KillAllOf(Ref<Object> target);
    // Whether one of them is under way: alive, not paused and not at its end. An endless one always is.
    static bool IsMoving(const Object& target);
    static void KillAll();
    static void CompleteAll(bool withCallbacks = true);
    static std::size_t LiveCount();
    static void Reserve(std::size_t count);
    // The frame loop's tween pass.
    static void UpdateAll();

private:
    // Called once as the tween starts; answers with the function that applies an eased position.
    using Starter = std::function<std::function<void(float)>()>;

    static Tween Make(Ref<Object> target, float seconds, Starter starter);
    template <class Get, class Set, class V>
    static Tween Punch(NodeArg target, Get get, Set set, V punch, float seconds, int vibrato);
    static std::string TypedPart(const std::string& text, float share);
    Tween StartNow() const;
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> _state;
};

} // namespace engine
