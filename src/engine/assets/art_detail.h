#pragma once

#include <string_view>

namespace engine {

// The pictures are built in several resolutions. Art with far more texels than the screen has pixels costs memory and
// shimmers when it moves, so a small screen takes a smaller set. Until one is chosen it is the finest.
class ArtDetail {
public:
    // Before any picture is loaded.
    static void ChooseFor(float canvasScale);
    // An atlas ("TowerCafe") whose pictures are never drawn larger than `scale` of their size on this screen: it loads
    // from the set that suits that size, once a set is chosen. Before it loads.
    static void ShowAtlasAt(std::string_view atlas, float scale);
    // An atlas of soft, far scenery, which gets a texel a screen pixel and no more: the headroom that keeps the other
    // pictures sharp between pixels buys its blurred hills nothing. Before it loads.
    static void ShowAtlasSoft(std::string_view atlas);

    // Of an ordinary picture, to a canvas pixel.
    static float TexelsPerPixel();
    // The whole step by which a picture of `texels` to a canvas pixel, never drawn larger than `scale` of its size,
    // can be shrunk (`Texture::Shrunk`) and keep no fewer texels to a pixel than the screen's other pictures, or than
    // it has at its size where it was made softer, so that it looks the same; 1 when it cannot.
    static int ShrinkStep(float texels, float scale);
    // Where in the content the chosen set lies, under the usual addresses. Empty for the finest.
    static std::string_view Folder();
    // The same for the file at `address`, which may be an atlas shown smaller.
    static std::string_view FolderOf(std::string_view address);
};

} // namespace engine
