/*
 * Packs glyph bitmaps into one square alpha texture and hands out where each lies, rasterising a
 * glyph only when neither the current entries nor those held from the last restart have it. A
 * lookup goes through Get to Add, which takes a held glyph back or draws it anew, and both ask
 * Allocate for a cell. Allocate may enlarge the texture or start it over on the way, so its side
 * and pixels must be read after that call. The generation goes up whenever coordinates handed out
 * earlier stop matching the texture.
 */
#include "engine/text/glyph_atlas.h"

#include <cmath>

#include "engine/base/time.h"

namespace engine {

namespace {

// Four steps of 256 lead from 1024 to exactly 2048, so growth never passes the largest side.
constexpr int kFirstSide = 1024, kSideStep = 256, kLargestSide = 2048;
// A clear rim around each glyph: its quad includes one pixel of it, and filtering reads no further than the next.
constexpr int kRim = 2;
constexpr int kShelfStep = 8;

// Full again this many frames after starting over, it holds what is on the screen now, which needs more room.
constexpr std::int64_t kRefillFrames = 30;

// Sizes, strokes and shifts closer than these share their glyphs.
constexpr float kSizeSteps = 4, kStrokeSteps = 4, kShiftSteps = 12;

} // namespace

GlyphAtlas& GlyphAtlas::Instance() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas() : _texture(kFirstSide, kFirstSide, Texture::WhiteWithAlpha{}) {}

// The appended fields take 16 + 16 + 12 + 4 = 48 bits, which leaves 15 for the face number above
// the bold bit. Rounding merges near styles: sizes 20 and 20.1 both become 80.
std::uint64_t GlyphAtlas::Key(const FontFace& face, std::uint32_t glyph, const GlyphStyle& style) {
    std::uint64_t key = std::uint64_t(face.Number()) << 1 | style.bold;
    const auto append = [&key](long value, int bits) { key = key << bits | (value & ((1 << bits) - 1)); };
    append(glyph, 16);
    append(std::lround(style.size * kSizeSteps), 16);
    append(std::lround(style.stroke * kStrokeSteps), 12);
    append(std::lround(style.shift * kShiftSteps), 4);
    return key;
}

GlyphAtlas::Entry GlyphAtlas::Get(const FontFace& face, std::uint32_t glyph, GlyphStyle style) {
    LetWhatWasHeldGo();
    if (const auto found = _entries.find(Key(face, glyph, style)); found != _entries.end()) return found->second;
    AddDigitsWith(face, glyph, style);
    // Comes last because adding the digits may have started the texture over; this finds the glyph
    // where it lies now, or adds it.
    return Add(face, glyph, style);
}

// One digit brings all ten, so that a running counter never stops to rasterise.
void GlyphAtlas::AddDigitsWith(const FontFace& face, std::uint32_t glyph, GlyphStyle style) {
    constexpr std::u32string_view kDigits = U"0123456789";
    if (std::none_of(kDigits.begin(), kDigits.end(), [&](char32_t digit) { return face.GlyphOf(digit) == glyph; })) {
        return;
    }
    const int shifts = ShiftsAt(style.size);
    for (int step = 0; step < shifts; ++step) {
        style.shift = float(step) / shifts;
        for (char32_t digit : kDigits) Add(face, face.GlyphOf(digit), style);
    }
}

GlyphAtlas::Entry GlyphAtlas::Add(const FontFace& face, std::uint32_t glyph, const GlyphStyle& style) {
    const std::uint64_t key = Key(face, glyph, style);
    if (const auto found = _entries.find(key); found != _entries.end()) return found->second;
    if (const auto held = _before.find(key); held != _before.end()) return TakeBack(key, held->second);

    const GlyphBitmap bitmap = face.Rasterise(glyph, style);
    ++_rasterised;
    const int width = bitmap.width + 2 * kRim, height = bitmap.height + 2 * kRim;
    // A glyph without pixels, such as a space, or one too large for the texture is stored as an
    // empty entry, so it is not rasterised at each request.
    if (bitmap.coverage.empty() || std::max(width, height) > kLargestSide) return _entries[key] = {};

    const PixelRect cell = Allocate(width, height);
    const int side = _texture.Width();
    const auto alpha = _texture.EditAlpha(cell);
    // The whole cell is cleared, rim included, since a restart can keep the texture and leave old
    // glyphs' pixels here.
    for (int y = 0; y < height; ++y) std::fill_n(&alpha[(cell.y + y) * side + cell.x], width, 0);
    for (int y = 0; y < bitmap.height; ++y) {
        std::copy_n(&bitmap.coverage[y * bitmap.width], bitmap.width,
                    &alpha[(cell.y + kRim + y) * side + cell.x + kRim]);
    }
    // The quad is one pixel larger than the bitmap on every side. A 10 by 12 bitmap gets a 14 by
    // 16 cell; placed at 0, 0 its quad spans x 1 to 13 and y 15 to 1, flipped because rows run
    // down while the rect's y runs up.
    return _entries[key] = {
               .rect = {bitmap.left - 1.f, bitmap.top - bitmap.height - 1.f, bitmap.width + 2.f, bitmap.height + 2.f},
               .uvMin = Vec2(cell.x + kRim - 1, cell.y + height - kRim + 1) / float(side),
               .uvMax = Vec2(cell.x + width - kRim + 1, cell.y + kRim - 1) / float(side),
               .cell = cell};
}

// Once the texts shown have had their frames to take their glyphs back, whether or not any was left to take.
void GlyphAtlas::LetWhatWasHeldGo() {
    if (_alphaBefore.empty() || Time::FrameCount() - _startedOver <= kRefillFrames) return;
    _before.clear();
    // A fresh vector gives the memory back, up to 4 MB at the largest side, where clear() would
    // keep the capacity.
    _alphaBefore = std::vector<std::uint8_t>();
}

// The entry is passed by value because the erase destroys the one it came from.
GlyphAtlas::Entry GlyphAtlas::TakeBack(std::uint64_t key, Entry entry) {
    _before.erase(key);
    if (entry.cell.IsEmpty()) return _entries[key] = entry;
    const PixelRect from = entry.cell;
    // Copied out before Allocate, which may start over again and overwrite the held alpha.
    const std::vector<std::uint8_t> alpha = [&] {
        std::vector<std::uint8_t> rows(std::size_t(from.width) * from.height);
        for (int y = 0; y < from.height; ++y) {
            std::copy_n(&_alphaBefore[std::size_t(from.y + y) * _sideBefore + from.x], from.width,
                        &rows[std::size_t(y) * from.width]);
        }
        return rows;
    }();
    const PixelRect cell = Allocate(from.width, from.height);
    const int side = _texture.Width();
    const auto into = _texture.EditAlpha(cell);
    for (int y = 0; y < cell.height; ++y) {
        std::copy_n(&alpha[std::size_t(y) * cell.width], cell.width, &into[std::size_t(cell.y + y) * side + cell.x]);
    }
    // Only the texture coordinates change with the new cell and side; the rect is relative to the
    // pen and stays.
    entry.uvMin = Vec2(cell.x + kRim - 1, cell.y + cell.height - kRim + 1) / float(side);
    entry.uvMax = Vec2(cell.x + cell.width - kRim + 1, cell.y + kRim - 1) / float(side);
    entry.cell = cell;
    return _entries[key] = entry;
}

// Unlike a restart in Allocate, this holds nothing back, so every glyph is rasterised again when
// next asked for.
void GlyphAtlas::StartOver() {
    _texture = Texture(kFirstSide, kFirstSide, Texture::WhiteWithAlpha{});
    _shelves.clear();
    _entries.clear();
    _before.clear();
    _alphaBefore = std::vector<std::uint8_t>();
    _startedOver = Time::FrameCount();
    ++_generation;
}

PixelRect GlyphAtlas::Allocate(int width, int height) {
    // Rounded up to a multiple of 8, so 33 becomes 40. Only shelves of exactly that height are
    // shared, which wastes at most 7 rows under a glyph.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    const int side = _texture.Width();
    for (Shelf& shelf : _shelves) {
        if (shelf.height != shelfHeight || shelf.used + width > side) continue;
        shelf.used += width;
        return {shelf.used - width, shelf.y, width, height};
    }
    const int y = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
    if (y + shelfHeight <= side && width <= side) {
        _shelves.push_back({y, shelfHeight, width});
        return {0, y, width, height};
    }

    // Most of what fills it belongs to screens left behind: it starts over at its first size, and grows only when
    // what is shown fills it again at once.
    const bool refilled = Time::FrameCount() - _startedOver < kRefillFrames;
    if (refilled && side < kLargestSide) {
        Grow();
    } else {
        // Also reached when refilled at the largest side, which is then kept. The alpha is copied
        // before the texture can be replaced below.
        _before = std::exchange(_entries, {});
        _alphaBefore.assign(_texture.Alpha().begin(), _texture.Alpha().end());
        _sideBefore = side;
        if (!refilled && side > kFirstSide) _texture = Texture(kFirstSide, kFirstSide, Texture::WhiteWithAlpha{});
        _shelves.clear();
    }
    _startedOver = Time::FrameCount();
    ++_generation;
    // Ends because the restart just noted counts as recent, so another miss grows the texture: a
    // cell 1500 wide takes it from 1024 through 1280 to 1536.
    return Allocate(width, height);
}

void GlyphAtlas::Grow() {
    const int old = _texture.Width(), side = old + kSideStep;
    Texture larger(side, side, Texture::WhiteWithAlpha{});
    const auto alpha = larger.EditAlpha({0, 0, side, side});
    // Old rows keep their pixel positions, so the shelves stay valid and gain room to the right
    // and below.
    for (int y = 0; y < old; ++y) std::copy_n(&_texture.Alpha()[y * old], old, &alpha[y * side]);
    _texture = std::move(larger);

    // Rounding recovers the whole pixel before dividing by the new side: 15/1024 becomes 15/1280.
    const auto moved = [&](Vec2 uv) { return glm::round(uv * float(old)) / float(side); };
    for (auto& [key, entry] : _entries) entry = {entry.rect, moved(entry.uvMin), moved(entry.uvMax)};
}

} // namespace engine
