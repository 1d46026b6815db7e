#pragma once

#include <algorithm>
#include <cmath>

#include "engine/base/math.h"

namespace engine {

// The display. Screen positions are pixels from its lower left corner.
class Screen {
public:
    // The size that every canvas is laid out for.
    static constexpr Vec2 kReferenceSize{720, 1280};

    static int Width() { return int(_size.x); }
    static int Height() { return int(_size.y); }
    static Vec2 Size() { return _size; }
    static float Dpi() { return _dpi; }
    // The part that no notch or system bar covers.
    static Rect SafeArea() { return _safeArea; }

    // Screen pixels to a canvas pixel: the reference size always fits, and the longer side gains room.
    static float CanvasScale() { return std::min(_size.x / kReferenceSize.x, _size.y / kReferenceSize.y); }
    static Vec2 CanvasSize() { return _size / CanvasScale(); }

    // Width to height: the shapes of a phone held upright.
    static constexpr float kWidest = kReferenceSize.x / kReferenceSize.y, kNarrowest = 9.f / 21;

    // For the platform. A new size is safe all over until told otherwise.
    static void SetSize(int width, int height) {
        _size = {std::max(width, 1), std::max(height, 1)};
        _safeArea = {0, 0, _size.x, _size.y};
    }
    // For a window of `width` x `height` pixels: the screen is all of it, or, outside the phone's shapes, the nearest
    // of them, centred in it. Whatever lays the game out as a window does goes through here.
    static void FitWindow(int width, int height) {
        SetSize(std::min(width, int(std::ceil(float(height) * kWidest))),
                std::min(height, int(float(width) / kNarrowest)));
    }
    static void SetDpi(float dpi) { _dpi = dpi; }
    static void SetSafeArea(Rect area) { _safeArea = area; }

private:
    static inline Vec2 _size = kReferenceSize;
    static inline Rect _safeArea{0, 0, 720, 1280};
    static inline float _dpi = 160;
};

} // namespace engine
