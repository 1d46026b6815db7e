#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/base/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Positions are screen pixels from the lower left corner.
struct Touch {
    int fingerId = 0; // the lowest number free in the frame that first shows it: a lone finger is always 0
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0};

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// What the player does in this frame. However short a touch is, it has a frame of Began and a later one of Ended, and
// one source's touches (a mouse, a key) follow one another, each starting after the last has ended.
class Input {
public:
    static std::span<const Touch> Touches();
    static bool BackPressed();
    // While something outside the game covers it, the back key is not the game's: it is that cover's.
    static void SetBackEnabled(bool enabled);
    static bool CoverBackPressed();
    // While off, a finger that lands while another is down is ignored for as long as it stays down.
    static void SetMultiTouchEnabled(bool enabled);
    // UTF-8, with '\b' for backspace and '\n' for return.
    static const std::string& TypedText();
    // A mouse wheel's turn in this frame, in notches (up and right are positive), and where the pointer was.
    struct Wheel {
        Vec2 position{0}, notches{0};
    };
    static const std::optional<Wheel>& WheelTurned();

    // Fed by the window, the driver and tests; it shows in the next frame. `source` is whatever tells one of the
    // feeder's fingers from another.
    using Source = std::int64_t;
    static void Press(Source source, Vec2 position);
    static void Move(Source source, Vec2 position);
    static void Release(Source source);
    // Cancels what the frames have shown; a press that no frame has shown yet is kept.
    static void CancelTouches();
    static void PressBack();
    static void Type(std::string_view text);
    static void TurnWheel(Vec2 position, Vec2 notches);
    // A letter in lower case, or a digit; it touches the screen where a `KeyTouchPoint` says.
    static void PressKey(char key);
    static void ReleaseKey(char key);

    // Whether a touch has begun or ended, or the back key been pressed, since this frame began: the next frame
    // should then come at once.
    static bool IsWaiting();
    // The `Clock` time of the last frame that had a finger down or the back key pressed.
    static double LastTouched();

    // Called by the application.
    static void BeginFrame();
};

} // namespace engine
