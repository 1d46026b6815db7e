// The game's colours and text styles. Sizes are pixels of the 720 x 1280 canvas.
#pragma once

#include <optional>

#include "core/namespaces.h"
#include "engine/canvas/align.h"

namespace KVRT::kit {

constexpr Color kInk = Color::Hex(0x2B2350);
constexpr Color kSoftInk = Color::Hex(0x6A6291); // second-rank text on cream or white
constexpr Color kWhite = Color::White();
constexpr Color kCream = Color::Hex(0xFFF8EC);
constexpr Color kSand = Color::Hex(0xEFE4D0); // tracks and wells on cream
constexpr Color kCoral = Color::Hex(0xFF6B6B);
constexpr Color kMint = Color::Hex(0x3DD6B0);
constexpr Color kSun = Color::Hex(0xFFC845);
constexpr Color kViolet = Color::Hex(0x7B61FF);
constexpr Color kSky = Color::Hex(0x4DB8FF);

// Nothing pressable is smaller to the finger, whatever its picture.
constexpr float kTouchSize = 80;

// A button's colour. Mint goes ahead, Sun spends or rewards, Sky plays a video, Coral closes or warns, Quiet declines.
enum class Tone { Mint, Violet, Coral, Sun, Sky, Quiet, Ink, Off };

struct TextStyle {
    float size = 28;
    Color color = kInk;
    Align align = Align::Center;
    std::optional<Color> outline;
    // Whether it shrinks when its words would not fit the rectangle.
    bool fit = true;

    constexpr TextStyle Sized(float value) const { return {value, color, align, outline, fit}; }
    constexpr TextStyle Colored(Color value) const { return {size, value, align, outline, fit}; }
    constexpr TextStyle Aligned(Align value) const { return {size, color, value, outline, fit}; }
    constexpr TextStyle Left() const { return Aligned(Align::Left); }
    constexpr TextStyle Right() const { return Aligned(Align::Right); }
    constexpr TextStyle Outlined(Color value = kInk) const { return {size, color, align, value, fit}; }
    constexpr TextStyle Unfitted() const { return {size, color, align, outline, false}; }
};

// On cream or white.
constexpr TextStyle kHeading{36};
constexpr TextStyle kBody{28};
constexpr TextStyle kCaption{23, kSoftInk};
// On ink or violet.
constexpr TextStyle kLight{28, kWhite};
// Over any scenery.
constexpr TextStyle kBanner = TextStyle{48, kWhite}.Outlined();

} // namespace KVRT::kit
