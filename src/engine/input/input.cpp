/*
 * Gathers touches, wheel turns, the back key and typed text as they arrive, and shows them a frame
 * at a time. The feeding calls change only waiting state, and BeginFrame moves it into what the
 * getters read, so an event that comes during a frame shows in the next. A finger stays in
 * `fingers` from its press until the BeginFrame after the one that showed its end.
 */
#include "engine/input/input.h"

#include <limits>
#include <vector>

#include "engine/base/clock.h"
#include "engine/input/key_touch_point.h"

namespace engine {
namespace {

struct Finger {
    Input::Source source;
    Touch touch;
    // Where the feeder last put it. The touch catches up in Advance, so several moves within a
    // frame make one delta.
    Vec2 latest;
    bool announced = false;
    std::optional<TouchPhase> end;
};

std::vector<Finger> fingers;
std::vector<Touch> touches;
bool backPressed = false, backWaiting = false, backEnabled = true, multiTouchEnabled = true;
std::string typed, typedWaiting;
std::optional<Input::Wheel> wheel, wheelWaiting;
double lastTouched = 0;

Finger* HeldFinger(Input::Source source) {
    // A source can have a lifted finger still in the list beside its new press; the held one has
    // no end yet.
    const auto found = std::ranges::find_if(fingers, [&](const Finger& f) { return f.source == source && !f.end; });
    return found == fingers.end() ? nullptr : &*found;
}

// Given in the frame that first shows the finger, once the lifted ones have gone: a press right after a lift takes
// the lifted finger's number, so that a lone finger is always the first.
int FreeFingerId() {
    int id = 0;
    // With 0 and 2 taken, 0 is passed over and 1 is given.
    while (std::ranges::any_of(fingers,
                               [&](const Finger& finger) { return finger.announced && finger.touch.fingerId == id; })) {
        ++id;
    }
    return id;
}

// One mouse or one key cannot be down twice: a press that comes before its last one has shown its lift waits for it.
bool WaitsForItsLastPress(const Finger& finger) {
    return std::ranges::any_of(fingers, [&](const Finger& other) {
        return &other != &finger && other.source == finger.source && other.announced;
    });
}

Input::Source SourceOfKey(char key) {
    // Counts up from the lowest Source: 'a', which is 97, gives the minimum plus 97. Without the
    // cast a negative char would overflow below it.
    return std::numeric_limits<Input::Source>::min() + static_cast<unsigned char>(key);
}

void Advance(Finger& finger) {
    if (!finger.announced) {
        // The first showing keeps the press's own place and Began, even if the finger has since
        // moved or lifted; the next frame shows that.
        finger.touch.fingerId = FreeFingerId();
        finger.announced = true;
        return;
    }
    Touch& touch = finger.touch;
    touch.delta = finger.latest - touch.position;
    touch.position = finger.latest;
    touch.phase = finger.end.value_or(touch.delta == Vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved);
}

} // namespace

std::span<const Touch> Input::Touches() {
    return touches;
}

bool Input::BackPressed() {
    return backPressed && backEnabled;
}

bool Input::CoverBackPressed() {
    return backPressed && !backEnabled;
}

void Input::SetBackEnabled(bool enabled) {
    backEnabled = enabled;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    multiTouchEnabled = enabled;
}

const std::string& Input::TypedText() {
    return typed;
}

const std::optional<Input::Wheel>& Input::WheelTurned() {
    return wheel;
}

void Input::TurnWheel(Vec2 position, Vec2 notches) {
    if (!wheelWaiting) wheelWaiting = Wheel{position};
    wheelWaiting->position = position;
    wheelWaiting->notches += notches;
}

void Input::Press(Source source, Vec2 position) {
    if (HeldFinger(source)) return;
    if (!multiTouchEnabled && std::ranges::any_of(fingers, [](const Finger& finger) { return !finger.end; })) return;
    fingers.push_back({source, {.position = position}, position});
}

void Input::Move(Source source, Vec2 position) {
    if (Finger* finger = HeldFinger(source)) finger->latest = position;
}

void Input::Release(Source source) {
    if (Finger* finger = HeldFinger(source)) finger->end = TouchPhase::Ended;
}

void Input::CancelTouches() {
    // A press that no frame has shown yet is kept whole: it came before the pause, and is the player's.
    for (Finger& finger : fingers) {
        if (finger.announced) finger.end = finger.end.value_or(TouchPhase::Canceled);
    }
}

void Input::PressBack() {
    backWaiting = true;
}

void Input::Type(std::string_view text) {
    typedWaiting += text;
}

void Input::PressKey(char key) {
    if (const auto point = KeyTouchPoint::ScreenPointOf(key)) Press(SourceOfKey(key), *point);
}

void Input::ReleaseKey(char key) {
    Release(SourceOfKey(key));
}

bool Input::IsWaiting() {
    return backWaiting || std::ranges::any_of(fingers, [](const Finger& finger) {
               // An end that a frame has shown is already in the touch's phase, and no longer
               // waits.
               return !finger.announced || (finger.end && finger.touch.phase != *finger.end);
           });
}

void Input::BeginFrame() {
    // Before the loop, so that the fingers whose end was shown give back their numbers and let
    // their source's next press through.
    std::erase_if(fingers, [](const Finger& finger) { return finger.touch.IsOver(); });
    touches.clear();
    // In order of pressing: of two unshown presses of one source the first is announced here,
    // which makes the second wait.
    for (Finger& finger : fingers) {
        if (!finger.announced && WaitsForItsLastPress(finger)) continue;
        Advance(finger);
        touches.push_back(finger.touch);
    }
    backPressed = std::exchange(backWaiting, false);
    typed = std::exchange(typedWaiting, {});
    wheel = std::exchange(wheelWaiting, {});
    if (!touches.empty() || backPressed || !typed.empty() || wheel) lastTouched = Clock::Seconds();
}

double Input::LastTouched() {
    return lastTouched;
}

} // namespace engine
