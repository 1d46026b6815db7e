/*
 * Decodes a GIF held in memory into whole RGBA pictures, each with the seconds it is shown. giflib
 * pulls its bytes through `ReadBytes`, and each image is then painted over a copy of a running
 * canvas, whose state its disposal mode settles for the next one. Data that giflib rejects, or an
 * image without a palette, gives an empty list.
 */
#include <algorithm>
#include <memory>

#include <gif_lib.h>

#include "engine/platform/picture.h"

namespace engine {
namespace {

// A few bytes from the network can claim any size.
constexpr size_t kMaxDecodedBytes = 256 << 20;
constexpr float kDefaultFrameSeconds = 0.1f;

int ReadBytes(GifFileType* gif, GifByteType* out, int wanted) {
    // The view is `DecodeGif`'s own parameter, shortened as it is read; at its end the count falls
    // below `wanted`.
    auto& rest = *static_cast<std::string_view*>(gif->UserData);
    const size_t count = rest.copy(reinterpret_cast<char*>(out), wanted);
    rest.remove_prefix(count);
    return int(count);
}

// Calls `visit(pixel, colour index)` wherever the image lies on the canvas.
void ForEachPixel(const SavedImage& image, Picture& canvas, auto visit) {
    const GifImageDesc& area = image.ImageDesc;
    // Cuts the image off at the canvas's right and bottom edges. An image wholly beyond them gives
    // a negative bound and no rounds.
    for (int y = 0; y < std::min(area.Height, canvas.height - area.Top); ++y) {
        for (int x = 0; x < std::min(area.Width, canvas.width - area.Left); ++x) {
            visit(&canvas.rgba[(size_t(area.Top + y) * canvas.width + area.Left + x) * 4],
                  image.RasterBits[size_t(y) * area.Width + x]);
        }
    }
}

void Paint(const SavedImage& image, const ColorMapObject& palette, int transparent, Picture& canvas) {
    ForEachPixel(image, canvas, [&](std::uint8_t* pixel, int index) {
        // Skipped pixels keep what earlier frames left there.
        if (index == transparent || index >= palette.ColorCount) return;
        const GifColorType color = palette.Colors[index];
        std::ranges::copy(std::array<std::uint8_t, 4>{color.Red, color.Green, color.Blue, 255}, pixel);
    });
}

} // namespace

std::vector<GifFrame> DecodeGif(std::string_view bytes) {
    const auto close = [](GifFileType* gif) { DGifCloseFile(gif, nullptr); };
    const std::unique_ptr<GifFileType, decltype(close)> gif(DGifOpen(&bytes, ReadBytes, nullptr));
    if (!gif || DGifSlurp(gif.get()) != GIF_OK) return {};
    const size_t frameBytes = size_t(gif->SWidth) * gif->SHeight * 4;
    // Each frame keeps a full canvas: at 1000 by 1000 that is 4,000,000 bytes, so 67 frames pass
    // and 68 do not.
    if (frameBytes == 0 || frameBytes * gif->ImageCount > kMaxDecodedBytes) return {};

    std::vector<GifFrame> frames;
    Picture canvas{gif->SWidth, gif->SHeight, std::vector<std::uint8_t>(frameBytes)};
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        const ColorMapObject* palette = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        if (!palette || !image.RasterBits) return {};
        // These values stay when the image has no control block: nothing is transparent and the
        // delay is zero.
        GraphicsControlBlock control{.TransparentColor = NO_TRANSPARENT_COLOR};
        DGifSavedExtensionToGCB(gif.get(), i, &control);

        Picture shown = canvas;
        Paint(image, *palette, control.TransparentColor, shown);
        // For `DISPOSE_PREVIOUS` the canvas stays as it was before this image.
        if (control.DisposalMode != DISPOSE_PREVIOUS) canvas = shown;
        if (control.DisposalMode == DISPOSE_BACKGROUND) {
            ForEachPixel(image, canvas, [](std::uint8_t* pixel, int) { std::fill_n(pixel, 4, 0); });
        }
        // Delays come in hundredths of a second, so 5 gives 0.05; zero takes the default.
        frames.push_back({std::move(shown), control.DelayTime > 0 ? control.DelayTime / 100.f : kDefaultFrameSeconds});
    }
    return frames;
}

} // namespace engine
