// The note skins that can be won.

#include "layouts/play/note_skin.h"

namespace KVRT {
namespace {

// Making an element is what registers its templates: the first gives "InGameNote/TapNote_Neon",
// "LongNote_Neon" and "MissNote_Neon". The name also picks the atlas, here "Notes/Neon", so the
// two must agree. The accent tints the common glow and ring pictures.
const NoteSkinLayout kSkins[] = {
    {{.name = "Neon", .accent = Color::Hex(0x9EF5FF), .burst = "Notes/NeonBurst", .hold = "Notes/NeonHold"}},
    {{.name = "Candy", .accent = Color::Hex(0xFFD6EB), .burst = "Notes/CandyBurst", .hold = "Notes/CandyHold"}},
    {{.name = "Wood", .accent = Color::Hex(0xFFE3A3), .burst = "Notes/WoodBurst", .hold = "Notes/WoodHold"}},
    {{.name = "Crystal", .accent = Color::Hex(0xBDEBFF), .burst = "Notes/CrystalBurst", .hold = "Notes/CrystalHold"}},
    {{.name = "Leaf", .accent = Color::Hex(0xC8F59B), .burst = "Notes/LeafBurst", .hold = "Notes/LeafHold"}},
    {{.name = "Pixel", .accent = Color::Hex(0xFFC845), .burst = "Notes/PixelBurst", .hold = "Notes/PixelHold"}},
};

} // namespace
} // namespace KVRT
