#include "engine/assets/art_detail.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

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
constexpr std::string_view kAtlases = "AssetBundle/Dynamic/Atlas/";

float canvasScale = 0; // none chosen
Set chosen = kSets[0];

std::map<std::string, float, std::less<>>& ShownAtlases() {
    static auto* atlases = new std::map<std::string, float, std::less<>>;
    return *atlases;
}

Set SetFor(float scale) {
    Set best = kSets[0];
    for (const Set& set : kSets) {
        if (set.texelsPerPixel >= scale * kHeadroom) best = set;
    }
    return best;
}

// "TowerCafe" of its index "…/Atlas/TowerCafe.spriteatlas" and of its pages "…/Atlas/TowerCafe-0.png".
std::string_view AtlasOf(std::string_view address) {
    if (!address.starts_with(kAtlases)) return {};
    address.remove_prefix(kAtlases.size());
    if (address.ends_with(".spriteatlas"))
        return address.substr(0, address.size() - std::string_view(".spriteatlas").size());
    if (!address.ends_with(".png")) return {};
    address.remove_suffix(4);
    const auto dash = address.rfind('-');
    if (dash == address.npos || dash + 1 == address.size()) return {};
    for (const char digit : address.substr(dash + 1)) {
        if (!std::isdigit(static_cast<unsigned char>(digit))) return {};
    }
    return address.substr(0, dash);
}

} // namespace

void ArtDetail::ChooseFor(float scale) {
    canvasScale = scale;
    chosen = SetFor(scale);
}

void ArtDetail::ShowAtlasAt(std::string_view atlas, float scale) {
    ShownAtlases()[std::string(atlas)] = scale;
}

void ArtDetail::ShowAtlasSoft(std::string_view atlas) {
    ShowAtlasAt(atlas, 1 / kHeadroom);
}

float ArtDetail::TexelsPerPixel() {
    return chosen.texelsPerPixel;
}

int ArtDetail::ShrinkStep(float texels, float scale) {
    return scale > 0 ? std::max(1, int(texels / (scale * std::min(texels, chosen.texelsPerPixel)))) : 1;
}

std::string_view ArtDetail::Folder() {
    return chosen.folder;
}

std::string_view ArtDetail::FolderOf(std::string_view address) {
    if (canvasScale <= 0) return Folder();
    const auto shown = ShownAtlases().find(AtlasOf(address));
    if (shown == ShownAtlases().end()) return Folder();
    // Never finer than the screen's own set: a picture may be drawn smaller than its size, not larger.
    const Set set = SetFor(canvasScale * shown->second);
    return set.texelsPerPixel < chosen.texelsPerPixel ? set.folder : chosen.folder;
}

} // namespace engine
