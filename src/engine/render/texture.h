#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/math.h"

namespace engine {

// One pixel, or a vertex's colour. The alpha is not multiplied in.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    // Clamps, and rounds half to even.
    static Color32 From(Color color);
    Color ToColor() const { return Color{float(r), float(g), float(b), float(a)} * (1.f / 255); }
    Color32 Grey() const {
        const auto luma = std::uint8_t((r * 77 + g * 150 + b * 29) >> 8);
        return {luma, luma, luma, a};
    }
    bool operator==(const Color32&) const = default;
};

// Whole pixels, counted from the upper left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelRect&) const = default;
};

// A picture, top row first. The render device uploads it when it is first drawn, unless asked to earlier.
class Texture : public Asset {
public:
    // What a device keeps of a texture; it dies with the texture.
    struct DeviceCopy {
        virtual ~DeviceCopy() = default;
        // The texture is kept as its source and will be sent again: until then the device may give what the copy
        // holds to another texture of its size.
        virtual void Rest() {}
        // Whether a copy at rest still holds the picture, which then goes back without being decoded or sent.
        virtual bool Holds() const { return false; }
    };

    // Makes the pixels, as often as they are asked for.
    using Source = std::function<std::vector<Color32>()>;

    Texture(int width, int height, Color32 fill = {0, 0, 0, 0});
    Texture(int width, int height, std::vector<Color32> pixels);
    // Takes no main memory until somebody looks at the pixels, nor once the device has them.
    Texture(int width, int height, Source source);
    // Makes the pixels of any part of it, so that a cut makes only its own.
    using PartSource = std::function<std::vector<Color32>(PixelRect area)>;
    Texture(int width, int height, PartSource source);

    // White, with an alpha of its own at each pixel, and held as those alphas alone: the glyphs of text, in a quarter
    // of the memory that colours would take. It is its own grey form.
    struct WhiteWithAlpha {};
    Texture(int width, int height, WhiteWithAlpha);

    int Width() const { return _width; }
    int Height() const { return _height; }
    std::size_t MemorySize() const { return std::size_t(_width) * _height * sizeof(Color32); }
    // What it holds in main memory now.
    std::size_t HeldBytes() const { return _pixels.capacity() * sizeof(Color32) + _alpha.capacity(); }
    std::span<const Color32> Pixels() const;
    Color32 At(int x, int y) const { return Pixels()[std::size_t(y) * _width + x]; }

    // All the pixels, of which the caller changes only `area`.
    std::span<Color32> Edit(PixelRect area);
    std::span<Color32> Edit() { return Edit({0, 0, _width, _height}); }

    // For a white texture: every alpha, of which the caller changes only `area`.
    std::span<std::uint8_t> EditAlpha(PixelRect area);
    std::span<const std::uint8_t> Alpha() const { return _alpha; }
    // The pixels of `area` with the distance in bytes from one row to the next: straight from the pixels, or made
    // into `room` for a white texture.
    std::pair<const Color32*, int> Rows(PixelRect area, std::vector<Color32>& room) const;

    // A texture of its own holding a copy of `area`.
    std::shared_ptr<Texture> Cut(PixelRect area) const;
    // The picture `step` times smaller each way, each texel the mean of a block (the last row and column take what is
    // left), for a picture always drawn far smaller than its size. Made from the source whenever the device wants it,
    // on any thread, without touching this texture's pixels.
    std::shared_ptr<Texture> Shrunk(int step) const;
    // The same picture without colour, made on first use.
    Texture& Grey();
    // `area` of it without colour, made on first use and kept with it; null where the whole grey form serves as well:
    // for a texture that holds no colour, or a part of about half of it or more.
    Texture* GreyPart(PixelRect area);
    // Promises that it never holds a colour, so it is its own grey form.
    void MarkColorless() { _colorless = true; }
    // A form made on demand, such as the grey one, whose pixels can be made again: a device may let its copy go once
    // no frame draws it, and upload it anew when one does.
    bool IsSpare() const { return _spare && _source; }

    // For the device: the area edited since the last call.
    PixelRect TakeChanges();
    bool HasChanges() const { return !_changes.IsEmpty(); }
    // For the device: frees the pixels if they can be made again.
    void ReleasePixels();
    // Keeps no more than what makes the pixels again, if they can be: no copy on the device and no pixels in memory.
    // What is opaque stays known. The device's copy is put to rest: the next draw takes it back if the device still
    // holds it, and sends the picture again if not.
    void KeepOnlyTheSource();
    // Starts making the pixels from the source on another thread, so that whoever next needs them finds them made, or
    // waits only for the rest. Nothing happens when they are made already, cannot be made again, or are still on the
    // device.
    void DecodeAhead();
    // Whether the pixels are at hand without waiting, or the device still holds them.
    bool IsDecoded() const;
    // Whether they are at hand or being made.
    bool IsDecodeBegun() const { return !_pixels.empty() || _ahead.valid(); }
    std::unique_ptr<DeviceCopy> deviceCopy;
    // The copy put to rest when the texture was last kept as its source, for the device to take back.
    std::unique_ptr<DeviceCopy> restingCopy;
    // Whether the device still holds the picture of a texture kept as its source.
    bool IsResting() const { return restingCopy && restingCopy->Holds(); }

    // Whether every pixel of `area` is fully opaque. False when that is unknown: the pixels went before anyone asked.
    bool IsOpaque(PixelRect area) const;
    // Makes what is opaque known, making the pixels where they are not at hand. Those stay for a device that is about
    // to draw them (`keep`) and has no copy yet; else they go again at once, as nothing would take them.
    void LearnOpacity(bool keep) const;
    // Whether some part of `area` would answer `IsOpaque`: false when no block of pixels under it is opaque throughout.
    bool IsOpaqueAnywhere(PixelRect area) const;
    // Whether every pixel of the blocks under `area` is fully transparent. False when that is unknown.
    bool IsClear(PixelRect area) const;
    // The part of `area` beyond which every pixel is fully transparent, to whole blocks of pixels and one pixel more,
    // so that linear filtering reaches nothing beyond it; `area` itself when that is unknown.
    PixelRect Visible(PixelRect area) const;
    // Changes whenever what `IsOpaque` and `Visible` answer may change, and differs between any two textures, also
    // one made where another was: what was learnt of this one stays true while it stays the same.
    std::uint64_t OpacityVersion() const { return _opacityVersion; }

private:
    struct Decoded {
        std::vector<Color32> pixels;
        std::vector<std::uint64_t> opaque, empty;
    };
    static std::uint64_t NewOpacityVersion();
    void MapOpacity() const;
    void Adopt(Decoded decoded) const;
    void NoteChange(PixelRect area);

    int _width, _height;
    Source _source;
    PartSource _partSource;
    mutable std::vector<Color32> _pixels;
    std::vector<std::uint8_t> _alpha; // of a white texture, which makes `_pixels` only for whoever asks for them
    PixelRect _changes;
    std::unique_ptr<Texture> _grey;
    std::vector<std::pair<PixelRect, std::unique_ptr<Texture>>> _greyParts;
    // A bit for each block of 8 x 8 pixels, set where all of them are opaque, or all transparent; rows of whole
    // words.
    mutable std::vector<std::uint64_t> _opaqueBlocks, _emptyBlocks;
    mutable bool _opacityKnown = false;
    mutable std::uint64_t _opacityVersion = NewOpacityVersion();
    mutable std::future<Decoded> _ahead;
    bool _greyStale = true, _greyPartsStale = false, _colorless = false, _spare = false;
};

} // namespace engine
