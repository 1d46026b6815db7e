/*
 * Holds a picture's pixels in main memory or makes them on demand, and keeps a bitmap of which 8 x
 * 8 blocks are wholly opaque or wholly clear. Empty `_pixels` means not made yet: `Pixels` then
 * fills them from the alphas, from a decode begun ahead, or from the source, in that order. Edits
 * go through `NoteChange`, which marks the grey forms stale and forgets the bitmap, and the area
 * they touched waits for `TakeChanges`. Cuts, shrunk pictures and grey forms wrap the source where
 * there is one, so they too can be freed and made again. Const methods fill mutable members
 * without a lock; the decoding thread works on copies and hands its result over through a future.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/render/decoding_ahead.h"

namespace engine {
namespace {

// The decodes begun ahead whose pixels are not made yet.
struct Decoding {
    // Guards `count`, which the decoding threads lower and `DecodeAhead` raises.
    std::mutex mutex;
    std::condition_variable done;
    int count = 0;
};

// Allocated once and never destroyed, so a detached thread that is still decoding while the
// program's statics go down finds the mutex and the condition alive.
Decoding& Ahead() {
    static auto& decoding = *new Decoding;
    return decoding;
}

// Wraps a source so that each call makes the pixels anew and greys them; nothing is kept between
// calls.
Texture::Source Greyed(Texture::Source source) {
    return [source = std::move(source)] {
        auto pixels = source();
        for (Color32& pixel : pixels) pixel = pixel.Grey();
        return pixels;
    };
}

// The mean of the `step` x `step` blocks of `pixels`, weighted by alpha so that clear texels lend an edge no colour.
std::vector<Color32> ShrinkBlocks(std::span<const Color32> pixels, int width, int height, int step) {
    // Rounded up, so a remainder gets a texel of its own: a width of 10 with a step of 4 gives 3,
    // the last one from 2 columns.
    const int shrunkWidth = (width + step - 1) / step, shrunkHeight = (height + step - 1) / step;
    std::vector<Color32> shrunk(std::size_t(shrunkWidth) * shrunkHeight, Color32{0, 0, 0, 0});
    for (int y = 0; y < shrunkHeight; ++y) {
        for (int x = 0; x < shrunkWidth; ++x) {
            // The sums hold colour times alpha, at most 255 * 255 for each pixel, so 32 bits are
            // enough for steps up to 256.
            unsigned r = 0, g = 0, b = 0, a = 0, count = 0;
            for (int v = y * step; v < std::min(height, (y + 1) * step); ++v) {
                for (int u = x * step; u < std::min(width, (x + 1) * step); ++u) {
                    const Color32 p = pixels[std::size_t(v) * width + u];
                    r += p.r * p.a, g += p.g * p.a, b += p.b * p.a, a += p.a, ++count;
                }
            }
            // A block without any alpha would divide by zero below; it keeps the clear black that
            // `shrunk` was filled with.
            if (a == 0) continue;
            // Colours are divided by the summed alpha, the alpha by the number of pixels, both
            // rounded to nearest. One opaque texel of red 200 among three clear ones gives red 200
            // * 255 / 255 = 200 and alpha (255 + 2) / 4 = 64.
            shrunk[std::size_t(y) * shrunkWidth + x] = {std::uint8_t((r + a / 2) / a), std::uint8_t((g + a / 2) / a),
                                                        std::uint8_t((b + a / 2) / a),
                                                        std::uint8_t((a + count / 2) / count)};
        }
    }
    return shrunk;
}

// Copies row by row without clipping: `area` must lie wholly within the picture, as `subspan`
// requires.
std::vector<Color32> Crop(std::span<const Color32> pixels, int width, PixelRect area) {
    std::vector<Color32> cut;
    cut.reserve(std::size_t(area.width) * area.height);
    for (int y = area.y; y < area.y + area.height; ++y) {
        const auto row = pixels.subspan(std::size_t(y) * width + area.x, std::size_t(area.width));
        cut.insert(cut.end(), row.begin(), row.end());
    }
    return cut;
}

constexpr int kBlock = 8, kWordBits = 64;

// Both divisions round up: 1000 pixels are 125 blocks, which take 2 words. Each row of blocks
// starts on a new word, so rows can be indexed on their own.
int WordsPerRow(int width) {
    return ((width + kBlock - 1) / kBlock + kWordBits - 1) / kWordBits;
}

// The blocks of pixels that `area` reaches within a picture of `width` by `height`; false when none.
bool BlocksUnder(PixelRect area, int width, int height, PixelRect& blocks) {
    // Clips to the picture first, then divides by the block size. An area from x = 6 that is 4
    // wide ends at pixel 9, so it reaches blocks 0 and 1. When the result is false, `blocks` holds
    // nothing of use.
    const int left = std::max(area.x, 0), top = std::max(area.y, 0);
    const int right = std::min(area.x + area.width, width), bottom = std::min(area.y + area.height, height);
    blocks = {left / kBlock, top / kBlock, (right - 1) / kBlock - left / kBlock + 1,
              (bottom - 1) / kBlock - top / kBlock + 1};
    return left < right && top < bottom;
}

// The bits of a row's word that lie between the blocks `first` and `last`, both included.
std::uint64_t WordMask(int word, int first, int last) {
    // For blocks 60 to 70, word 0 gives bits 60 to 63 and word 1 gives bits 0 to 6. The word must
    // overlap the range, as those visited by `EveryWord` and `Visible` do.
    const int from = std::max(first - word * kWordBits, 0), to = std::min(last - word * kWordBits, kWordBits - 1);
    // A full upper end is a case of its own because shifting a 64-bit value by 64 is undefined.
    return (to == kWordBits - 1 ? ~0ull : (1ull << (to + 1)) - 1) & ~((1ull << from) - 1);
}

// Whether `each` holds of every word of `map` in the rows of `blocks`, given the bits of those blocks in it.
template <class Each>
bool EveryWord(const std::vector<std::uint64_t>& map, int width, PixelRect blocks, Each each) {
    // `blocks` must come from a `BlocksUnder` that returned true, since the words are read without
    // a bounds check. It stops at the first word that `each` refuses.
    const int words = WordsPerRow(width);
    const int first = blocks.x, last = blocks.x + blocks.width - 1;
    for (int row = blocks.y; row < blocks.y + blocks.height; ++row) {
        const std::uint64_t* line = &map[std::size_t(row) * words];
        for (int word = first / kWordBits; word <= last / kWordBits; ++word) {
            if (!each(line[word], WordMask(word, first, last))) return false;
        }
    }
    return true;
}

} // namespace

Color32 Color32::From(Color color) {
    const auto channel = [](float value) { return std::uint8_t(std::lrint(Clamp01(value) * 255)); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

Texture::Texture(int width, int height, Color32 fill)
    : Texture(width, height, std::vector<Color32>(std::size_t(width) * height, fill)) {}

Texture::Texture(int width, int height, std::vector<Color32> pixels)
    : _width(width), _height(height), _pixels(std::move(pixels)), _changes{0, 0, width, height} {
    // Checked before `MapOpacity`, which reads `_width` times `_height` pixels whatever the vector
    // holds.
    if (width <= 0 || height <= 0 || _pixels.size() != std::size_t(width) * height) {
        throw std::invalid_argument("A texture's pixels do not match its size");
    }
    // Here rather than when a frame first asks, which must not allocate.
    MapOpacity();
}

// `_changes` stays empty, as nothing was edited, and what is opaque stays unknown until the pixels
// are first made.
Texture::Texture(int width, int height, Source source) : _width(width), _height(height), _source(std::move(source)) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("A texture needs a size");
}

// The lambda takes a copy of `source`, because the delegated constructor runs before the body
// moves the original into `_partSource`. A texture with a part source thus has a whole `_source`
// as well, and the checks on `_source` cover both.
Texture::Texture(int width, int height, PartSource source)
    : Texture(width, height, [source, width, height] {
          return source({0, 0, width, height});
      }) {
    _partSource = std::move(source);
}

// Starts fully transparent, with the whole area marked as changed. `_pixels` stays empty, and
// non-empty `_alpha` is how the other methods recognise a white texture.
Texture::Texture(int width, int height, WhiteWithAlpha)
    : _width(width),
      _height(height),
      _alpha(std::size_t(width) * height, 0),
      _changes{0, 0, width, height},
      _colorless(true) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("A texture needs a size");
}

std::span<const Color32> Texture::Pixels() const {
    if (_pixels.empty() && !_alpha.empty()) {
        _pixels.resize(_alpha.size());
        std::transform(_alpha.begin(), _alpha.end(), _pixels.begin(), [](std::uint8_t alpha) {
            return Color32{255, 255, 255, alpha};
        });
    } else if (_pixels.empty() && _ahead.valid()) {
        // Waits if the thread is not done yet. `get` also leaves the future invalid, so a later
        // call after a release goes to the source instead.
        Adopt(_ahead.get());
    } else if (_pixels.empty()) {
        _pixels = _source();
        // A source that returns too few pixels is filled up with clear ones, as the rest of the
        // class indexes by width and height.
        _pixels.resize(std::size_t(_width) * _height, {0, 0, 0, 0});
        // A map from an earlier decode is kept, along with its version: the source makes the same
        // picture each time, so releasing and remaking pixels costs no second pass.
        if (!_opacityKnown) MapOpacity();
    }
    return _pixels;
}

void Texture::LearnOpacity(bool keep) const {
    if (_opacityKnown) return;
    // Noted before `Pixels` runs, so that only pixels made for this call are dropped again and
    // those somebody already held stay.
    const bool held = !_pixels.empty();
    Pixels();
    // A device that has the picture already sends nothing again, so it would never take what was kept for it.
    const bool sent = deviceCopy || IsResting();
    if ((!keep || sent) && !held && _source) _pixels = std::vector<Color32>();
}

void Texture::ReleasePixels() {
    // A texture with neither source nor alphas keeps its pixels, since nothing could make them
    // again. Assigning a new vector gives back the memory, which `clear` would not. Spans from
    // `Pixels` end here.
    if (_source || !_alpha.empty()) _pixels = std::vector<Color32>();
}

void Texture::KeepOnlyTheSource() {
    if (!_source) return;
    if (deviceCopy) {
        // Moved before `Rest`, so `deviceCopy` is empty from here on and `IsResting` asks the copy
        // that was put to rest.
        restingCopy = std::move(deviceCopy);
        restingCopy->Rest();
    }
    _pixels = std::vector<Color32>();
    // Gives up a decode under way without waiting for it: a future taken from a promise does not
    // block when it goes, and the thread's result is dropped.
    _ahead = {};
}

std::span<std::uint8_t> Texture::EditAlpha(PixelRect area) {
    // Colours made from the alphas before would be stale.
    _pixels = std::vector<Color32>();
    NoteChange(area);
    return _alpha;
}

std::pair<const Color32*, int> Texture::Rows(PixelRect area, std::vector<Color32>& room) const {
    if (_alpha.empty()) {
        // A pointer into the whole picture, so the step is a full row: 400 bytes for a width of
        // 100, however narrow `area` is. It holds until the pixels are next released or replaced.
        return {&Pixels()[std::size_t(area.y) * _width + area.x], _width * int(sizeof(Color32))};
    }
    room.resize(std::size_t(area.width) * area.height);
    for (int y = 0; y < area.height; ++y) {
        const std::uint8_t* alpha = &_alpha[std::size_t(area.y + y) * _width + area.x];
        Color32* row = &room[std::size_t(y) * area.width];
        for (int x = 0; x < area.width; ++x) row[x] = {255, 255, 255, alpha[x]};
    }
    // Here the rows are packed, so the step is that of `area` alone, and the pointer lives only as
    // long as `room` is left unchanged.
    return {room.data(), area.width * int(sizeof(Color32))};
}

namespace {

// A block of mixed or half-transparent alphas has its bit set in neither.
struct Blocks {
    std::vector<std::uint64_t> opaque, empty;
};

// A large picture's load waits for this map, so each row is read eight pixels at a time: the alphas of a block's row
// are and-ed and or-ed together in two words, and a block is opaque when the and of its rows is 255 and empty when
// their or is 0.
Blocks MapBlocks(std::span<const Color32> pixels, int width, int height) {
    // `whole` counts the blocks of full width, `columns` also a narrower last one: a width of 20
    // has 2 and 3. When the width divides evenly, the loop over the leftover pixels does not run,
    // so `all[whole]` is never reached out of range.
    const int words = WordsPerRow(width), columns = (width + kBlock - 1) / kBlock,
              rows = (height + kBlock - 1) / kBlock, whole = width / kBlock;
    Blocks blocks{std::vector<std::uint64_t>(std::size_t(words) * rows, 0),
                  std::vector<std::uint64_t>(std::size_t(words) * rows, 0)};
    std::vector<std::uint8_t> all(columns), any(columns);
    // Two pixels fill a word, and alpha is the fourth byte of each; on a little-endian machine
    // those are bits 24 to 31 and 56 to 63.
    constexpr std::uint64_t kAlphas = 0xFF000000FF000000ull;
    for (int row = 0; row < rows; ++row) {
        // 255 and 0 change nothing in an and or an or, so each row of blocks starts afresh, and a
        // block cut off by the picture's edge is judged by the pixels it has.
        std::fill(all.begin(), all.end(), std::uint8_t(255));
        std::fill(any.begin(), any.end(), std::uint8_t(0));
        for (int y = row * kBlock; y < std::min(height, (row + 1) * kBlock); ++y) {
            const Color32* line = &pixels[std::size_t(y) * width];
            for (int column = 0; column < whole; ++column) {
                std::uint64_t four[4];
                // Copied rather than cast, as a `Color32` need not be aligned for a 64-bit read.
                std::memcpy(four, line + column * kBlock, sizeof four);
                const std::uint64_t both = four[0] & four[1] & four[2] & four[3] & kAlphas;
                const std::uint64_t either = (four[0] | four[1] | four[2] | four[3]) & kAlphas;
                // Brings the two alphas of the word down to the low byte and combines them; the
                // cast drops the upper one that the shift by 24 leaves in place.
                all[column] &= std::uint8_t((both >> 24) & (both >> 56));
                any[column] |= std::uint8_t((either >> 24) | (either >> 56));
            }
            for (int x = whole * kBlock; x < width; ++x) {
                all[whole] &= line[x].a;
                any[whole] |= line[x].a;
            }
        }
        for (int column = 0; column < columns; ++column) {
            const std::size_t word = std::size_t(row) * words + column / kWordBits;
            if (all[column] == 255) blocks.opaque[word] |= 1ull << (column % kWordBits);
            if (any[column] == 0) blocks.empty[word] |= 1ull << (column % kWordBits);
        }
    }
    return blocks;
}

} // namespace

// Atomic, as textures may be made on several threads. One counter serves all of them, which is
// what keeps versions distinct between textures.
std::uint64_t Texture::NewOpacityVersion() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

void Texture::MapOpacity() const {
    auto [opaque, empty] = MapBlocks(_pixels, _width, _height);
    _opaqueBlocks = std::move(opaque);
    _emptyBlocks = std::move(empty);
    _opacityKnown = true;
    _opacityVersion = NewOpacityVersion();
}

// Takes the map along with the pixels, so the calling thread makes no pass of its own. The version
// is new because answers that were unknown may now differ.
void Texture::Adopt(Decoded decoded) const {
    _pixels = std::move(decoded.pixels);
    _opaqueBlocks = std::move(decoded.opaque);
    _emptyBlocks = std::move(decoded.empty);
    _opacityKnown = true;
    _opacityVersion = NewOpacityVersion();
}

// The decoding and the map of what is opaque take most of a large picture's load, and touch nothing but the source. A
// texture that goes before its pixels are made does not wait for them: they go with the thread.
void Texture::DecodeAhead() {
    // A valid `_ahead` means a decode is already under way or waiting to be taken, so a second
    // call starts no second thread.
    if (!_pixels.empty() || !_source || _ahead.valid() || IsResting()) return;
    std::promise<Decoded> promise;
    _ahead = promise.get_future();
    {
        // Counted before the thread starts; otherwise `FinishDecodingAhead` could see 0 while a
        // decode is about to begin.
        const std::scoped_lock lock(Ahead().mutex);
        ++Ahead().count;
    }
    // Captures copies and not `this`, since the texture may be gone before the thread ends.
    std::thread([promise = std::move(promise), source = _source, width = _width, height = _height]() mutable {
        Decoded decoded{source()};
        decoded.pixels.resize(std::size_t(width) * height, {0, 0, 0, 0});
        auto [opaque, empty] = MapBlocks(decoded.pixels, width, height);
        decoded.opaque = std::move(opaque);
        decoded.empty = std::move(empty);
        promise.set_value(std::move(decoded));
        const std::scoped_lock lock(Ahead().mutex);
        // Lowered after the result is handed over and the last use of the source, so a count of 0
        // means that no thread is still making pixels.
        if (--Ahead().count == 0) Ahead().done.notify_all();
    }).detach();
}

// Blocks until no decode is running, including those whose texture has died or dropped its future.
// One begun during the wait prolongs it.
void FinishDecodingAhead() {
    std::unique_lock lock(Ahead().mutex);
    Ahead().done.wait(lock, [] { return Ahead().count == 0; });
}

bool Texture::IsDecoded() const {
    if (!_pixels.empty() || IsResting()) return true;
    // A wait of zero only polls. Once it reports ready, `get` returns at once, and the pixels are
    // adopted here on the caller's thread.
    if (!_ahead.valid() || _ahead.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    Adopt(_ahead.get());
    return true;
}

// Judged by whole blocks: an area of 4 x 4 pixels needs all 64 pixels of its block to be opaque,
// so false may also come from a neighbouring pixel. What lies outside the picture is ignored, and
// an area wholly outside gives false.
bool Texture::IsOpaque(PixelRect area) const {
    PixelRect blocks;
    if (!BlocksUnder(area, _width, _height, blocks)) return false;
    // An edit forgets the map, so it is made again at the first question. Pixels that are not at
    // hand are not made for it; the answer is then the cautious one.
    if (!_opacityKnown && !_pixels.empty()) MapOpacity();
    if (!_opacityKnown) return false;
    return EveryWord(_opaqueBlocks, _width, blocks,
                     [](std::uint64_t opaque, std::uint64_t wanted) { return (opaque & wanted) == wanted; });
}

bool Texture::IsOpaqueAnywhere(PixelRect area) const {
    PixelRect blocks;
    if (!BlocksUnder(area, _width, _height, blocks)) return false;
    if (!_opacityKnown && !_pixels.empty()) MapOpacity();
    if (!_opacityKnown) return false;
    // Asks whether every word lacks a wanted opaque bit and negates that, so the search ends at
    // the first opaque block.
    return !EveryWord(_opaqueBlocks, _width, blocks,
                      [](std::uint64_t opaque, std::uint64_t wanted) { return !(opaque & wanted); });
}

bool Texture::IsClear(PixelRect area) const {
    PixelRect blocks;
    if (!BlocksUnder(area, _width, _height, blocks)) return false;
    if (!_opacityKnown && !_pixels.empty()) MapOpacity();
    if (!_opacityKnown) return false;
    return EveryWord(_emptyBlocks, _width, blocks,
                     [](std::uint64_t empty, std::uint64_t wanted) { return (empty & wanted) == wanted; });
}

PixelRect Texture::Visible(PixelRect area) const {
    PixelRect blocks;
    if (!BlocksUnder(area, _width, _height, blocks)) return area;
    if (!_opacityKnown && !_pixels.empty()) MapOpacity();
    if (!_opacityKnown) return area;
    // Word by word: a skeleton asks it of every attachment at every frame.
    const int words = WordsPerRow(_width);
    const int left = blocks.x, right = blocks.x + blocks.width - 1;
    int low = INT_MAX, high = INT_MIN, first = INT_MAX, last = INT_MIN;
    for (int row = blocks.y; row < blocks.y + blocks.height; ++row) {
        const std::uint64_t* line = &_emptyBlocks[std::size_t(row) * words];
        for (int word = left / kWordBits; word <= right / kWordBits; ++word) {
            // The mask also removes the bits past the last column, which are never set as empty
            // and would look shown once inverted.
            const std::uint64_t shown = ~line[word] & WordMask(word, left, right);
            if (!shown) continue;
            low = std::min(low, word * kWordBits + std::countr_zero(shown));
            high = std::max(high, word * kWordBits + kWordBits - 1 - std::countl_zero(shown));
            first = std::min(first, row);
            last = std::max(last, row);
        }
    }
    // Nothing under `area` is shown, and it comes back whole rather than empty; `IsClear` tells
    // that case apart.
    if (low > high) return area;
    // Blocks 2 to 3 cover pixels 16 to 31, so with the extra pixel the range runs from 15 up to,
    // not including, 33, and never leaves `area`.
    const int x0 = std::max(area.x, low * kBlock - 1), x1 = std::min(area.x + area.width, (high + 1) * kBlock + 1);
    const int y0 = std::max(area.y, first * kBlock - 1), y1 = std::min(area.y + area.height, (last + 1) * kBlock + 1);
    return {x0, y0, x1 - x0, y1 - y0};
}

std::shared_ptr<Texture> Texture::Cut(PixelRect area) const {
    // Pixels made only for the cut go again with it, and a cut of pixels that can be made again can be made again
    // too, so that it holds no main memory once the device has it.
    const bool held = !_pixels.empty();
    std::shared_ptr<Texture> texture;
    if (_partSource) {
        texture =
            std::make_shared<Texture>(area.width, area.height, PartSource([source = _partSource, area](PixelRect part) {
                                          // Shifts the request into the coordinates of the
                                          // original: a part at x = 2 of a cut at x = 10 asks for
                                          // x = 12. Cuts of cuts add up in this way.
                                          return source({area.x + part.x, area.y + part.y, part.width, part.height});
                                      }));
    } else if (_source) {
        // Without a part source the whole picture is made each time and then cropped. The source
        // is captured, not the texture, so the cut may outlive it.
        texture = std::make_shared<Texture>(
            area.width, area.height, [source = _source, width = _width, area] { return Crop(source(), width, area); });
    } else {
        texture = std::make_shared<Texture>(area.width, area.height, Crop(Pixels(), _width, area));
    }
    if (_source && held) {
        // Pixels at hand spare the cut its first decode; its own source still lets them be
        // released later.
        texture->_pixels = Crop(_pixels, _width, area);
        texture->MapOpacity();
    }
    texture->_colorless = _colorless;
    return texture;
}

std::shared_ptr<Texture> Texture::Shrunk(int step) const {
    const int width = _width, height = _height;
    Source whole = _source;
    if (_partSource) {
        whole = [source = _partSource, width, height] { return source({0, 0, width, height}); };
    } else if (!_source) {
        // Without a source the pixels are copied now, so later edits of this texture do not show
        // in the shrunk one.
        whole = [pixels = std::vector<Color32>(Pixels().begin(), Pixels().end())] { return pixels; };
    }
    auto shrunk = std::make_shared<Texture>((width + step - 1) / step, (height + step - 1) / step,
                                            [whole = std::move(whole), width, height, step] {
                                                auto pixels = whole();
                                                pixels.resize(std::size_t(width) * height, {0, 0, 0, 0});
                                                return ShrinkBlocks(pixels, width, height, step);
                                            });
    shrunk->_colorless = _colorless;
    return shrunk;
}

std::span<Color32> Texture::Edit(PixelRect area) {
    if (!_alpha.empty()) throw std::logic_error("A white texture changes only its alphas");
    // Made while the source is still there. The source is dropped afterwards, as it would make the
    // picture without the edit, and from then on the pixels can no longer be released.
    Pixels();
    _source = nullptr;
    _partSource = nullptr;
    NoteChange(area);
    return _pixels;
}

void Texture::NoteChange(PixelRect area) {
    if (_changes.IsEmpty()) {
        _changes = area;
    } else {
        // Grows to the rectangle around both areas: {0, 0, 4, 4} and {10, 2, 2, 2} become {0, 0,
        // 12, 4}, including pixels that neither edit touched.
        const int left = std::min(area.x, _changes.x), top = std::min(area.y, _changes.y);
        const int right = std::max(area.x + area.width, _changes.x + _changes.width);
        const int bottom = std::max(area.y + area.height, _changes.y + _changes.height);
        _changes = {left, top, right - left, bottom - top};
    }
    _greyStale = true;
    // Without parts there is nothing to refresh; a part made later is cut from the pixels of that
    // moment.
    _greyPartsStale = !_greyParts.empty();
    _opacityKnown = false;
    _opacityVersion = NewOpacityVersion();
}

Texture& Texture::Grey() {
    if (_colorless) return *this;
    if (_source) {
        if (!_grey) {
            _grey = std::make_unique<Texture>(_width, _height, Greyed(_source));
            _grey->_spare = true;
        }
        return *_grey;
    }
    if (!_grey) _grey = std::make_unique<Texture>(_width, _height);
    // Refreshes the same object, so references from earlier calls stay valid, but they show an
    // edit only after `Grey` is called again. `Edit` also drops a source the grey form had from
    // before this texture was edited, which ends its being spare.
    if (std::exchange(_greyStale, false)) {
        std::transform(_pixels.begin(), _pixels.end(), _grey->Edit().begin(), [](Color32 p) { return p.Grey(); });
    }
    return *_grey;
}

Texture* Texture::GreyPart(PixelRect area) {
    // Parts that together reach half of the texture are a skeleton's or a changing mesh's, for which the whole serves
    // better; so are very many.
    constexpr std::size_t kMostParts = 16;
    const auto size = [](PixelRect rect) { return std::size_t(rect.width) * rect.height; };
    // Exactly half still passes: in a picture of 100 x 100, a part of 50 x 100 does, while one of
    // 51 x 100 gives null.
    if (_colorless || size(area) * 2 > size({0, 0, _width, _height})) return nullptr;
    // Refreshes every part before the search, so that whichever is found below is up to date.
    if (std::exchange(_greyPartsStale, false)) {
        for (auto& [cut, part] : _greyParts) {
            std::ranges::transform(Crop(Pixels(), _width, cut), part->Edit().begin(), &Color32::Grey);
        }
    }
    // Only the very same rectangle matches; an overlapping or enclosed one is made as a part of
    // its own and counts towards the limits.
    const auto found = std::ranges::find(_greyParts, area, &decltype(_greyParts)::value_type::first);
    if (found != _greyParts.end()) return found->second.get();
    std::size_t made = size(area);
    for (const auto& [cut, part] : _greyParts) made += size(cut);
    if (_greyParts.size() >= kMostParts || made * 2 > size({0, 0, _width, _height})) return nullptr;
    std::unique_ptr<Texture> part;
    if (_source) {
        // Made again whenever the device wants it, so the device may let it go when it is not drawn.
        part = std::make_unique<Texture>(area.width, area.height, Greyed(Cut(area)->_source));
        part->_spare = true;
    } else {
        auto pixels = Crop(Pixels(), _width, area);
        for (Color32& pixel : pixels) pixel = pixel.Grey();
        part = std::make_unique<Texture>(area.width, area.height, std::move(pixels));
    }
    // Each part is held by pointer, so those handed out earlier stay valid when the vector grows.
    return _greyParts.emplace_back(area, std::move(part)).second.get();
}

// Hands over the area and empties it, so a second call without an edit in between returns an empty
// rectangle.
PixelRect Texture::TakeChanges() {
    return std::exchange(_changes, {});
}

} // namespace engine
