#include "engine/assets/art_detail.h"

namespace engine {
namespace {

struct Set {
    float texelsPerPixel;
    std::string_view folder;
};

// Finest first, as tools/art/CMakeLists.txt builds them.
constexpr Set kSets[] = {{2, ""}, {1.5f, "ArtDetail/1.5"}, {1, "ArtDetail/1"}};
// Texels to a screen pixel that keep a picture sharp between pixels, and in a window that is made a little larger.
constexpr float kHeadroom = 1.25f;

Set chosen = kSets[0];

} // namespace

void ArtDetail::ChooseFor(float canvasScale) {
    chosen = kSets[0];
    for (const Set& set : kSets) {
        if (set.texelsPerPixel >= canvasScale * kHeadroom) chosen = set;
    }
}

float ArtDetail::TexelsPerPixel() {
    return chosen.texelsPerPixel;
}

std::string_view ArtDetail::Folder() {
    return chosen.folder;
}

} // namespace engine
