/*
 * Lays out a shaped text in its node's rectangle and turns it into a mesh of quads from the glyph
 * atlas. Shapes are measured in ems and kept until the text, font or tag reading changes, so
 * trying another font size only breaks the lines anew. `VisitLines` is the one way through the
 * wrapped lines, for measuring as well as drawing, which keeps `DrawnRect`, the fitting and the
 * mesh in agreement. `AddGlyphs` builds both the fill and the outline, and works in node units
 * until `AddGlyph` snaps to screen pixels.
 */
#include "engine/canvas/text.h"

#include <cmath>

#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/text/glyph_atlas.h"

namespace engine {

namespace {

// The part of a line's height, in ems, that is air and may hang out of a tight rectangle.
constexpr float kLeading = 0.2f;
// Longer than this, a text is a sentence, which may wrap between kana or ideographs.
constexpr float kLabelEms = 12;
// Quads that a mesh has room for from the start, so that a growing counter allocates nothing.
constexpr std::size_t kQuadRoom = 24;

// The widest line in ems. `lines` is added to and not reset, so the caller starts it at zero.
float UnwrappedWidth(const ShapedText& shaped, int* lines = nullptr) {
    float width = 0;
    shaped.ForEachLine(INFINITY, [&](const ShapedText::Line& line) {
        width = std::max(width, line.fullWidth);
        if (lines) ++*lines;
    });
    return width;
}

// Adds a glyph whose pen is at `pen` screen pixels from the mesh's origin.
void AddGlyph(Mesh& mesh, const ShapedGlyph& glyph, Vec2 pen, GlyphStyle style, Color color) {
    // Rounds to the nearest step first and splits off the whole pixel afterwards, so that a
    // round-up carries over. With 4 shifts, 10.3 becomes 41 steps, which is pixel 10 and shift
    // 0.25; 10.9 becomes 44 steps, which is pixel 11 and shift 0.
    const float shifts = float(GlyphAtlas::ShiftsAt(style.size));
    const float steps = std::round(pen.x * shifts);
    const Vec2 pixel{std::floor(steps / shifts), std::round(pen.y)};
    style.shift = (steps - pixel.x * shifts) / shifts;

    const GlyphAtlas::Entry entry = GlyphAtlas::Instance().Get(*glyph.face, glyph.id, style);
    if (entry.rect.IsEmpty()) return;
    // The atlas entry is in screen pixels and the mesh in node units, hence the division.
    const float scale = Screen::CanvasScale();
    mesh.AddQuad(Rect::Between((pixel + entry.rect.Min()) / scale, (pixel + entry.rect.Max()) / scale), entry.uvMin,
                 entry.uvMax, Color32::From(color));
}

} // namespace

Text::Text(std::string text, float fontSize, Color color) : _text(std::move(text)), _fontSize(fontSize) {
    SetColor(color);
    SetRaycastTarget(false);
}

// The balanced shape stays valid here, since it is made from `_balancedAs` and not from this text.
// Typing letter by letter therefore reuses its line starts.
void Text::SetText(std::string_view text) {
    if (_text == text) return;
    _text = text;
    _shapeStale = true;
    SetMeshDirty();
}

// The comparisons come before `Change`, which takes over the new font and leaves nothing to
// compare with.
void Text::SetFont(std::shared_ptr<Font> font) {
    _shapeStale |= font != _font;
    _balancedStale |= font != _font;
    Change(_font, std::move(font));
}

void Text::SetRichText(bool rich) {
    _shapeStale |= rich != _richText;
    _balancedStale |= rich != _richText;
    Change(_richText, rich);
}

const ShapedText& Text::Shaped() const {
    if (_shapeStale) _shaped.Shape(_text, *GetFont(), _richText);
    _shapeStale = false;
    return _shaped;
}

// The room for a line in ems: a width of 280 at size 28 gives 10. At size 1 it is the width
// itself.
float Text::WrapWidth(float fontSize) const {
    const float width = GetNode().Size().x;
    return _wrap && width > 0 ? width / fontSize : INFINITY;
}

// Null means that lines break as they come. The result points into a member that a call with
// another font size overwrites, so it is not to be kept.
const std::vector<int>* Text::BalancedStarts(float fontSize) const {
    const float room = WrapWidth(fontSize);
    if (_balancedAs.empty() || !std::isfinite(room)) return nullptr;
    if (_balancedStale) {
        _balancedShape.Shape(_balancedAs, *GetFont(), _richText);
        // The old starts belong to the old shape, so they must go even when the room is the same.
        _balancedRoom.reset();
        _balancedStale = false;
    }
    if (!Shaped().BeginsAs(_balancedShape)) return nullptr;
    if (_balancedRoom != room) {
        _balancedStarts = _balancedShape.EvenLineStarts(room);
        _balancedRoom = room;
    }
    return &_balancedStarts;
}

void Text::SetBalancedAs(std::string whole) {
    if (whole == _balancedAs) return;
    _balancedAs = std::move(whole);
    _balancedStale = true;
    SetMeshDirty();
}

Text::Extent Text::ExtentAt(float fontSize) const {
    Extent extent;
    VisitLines(fontSize, [&](const ShapedText::Line& line) {
        ++extent.lines;
        extent.width = std::max(extent.width, line.width * fontSize);
        extent.splitsWord |= line.splitsWord;
        extent.betweenLetters |= line.betweenLetters;
    });
    return extent;
}

// The spacing applies between lines only: 3 lines at a spacing of 1.5 take 1 + 2 * 1.5 = 4 line
// heights. No lines count as one.
float Text::HeightOf(int lines, float fontSize) const {
    return (1 + std::max(lines - 1, 0) * _lineSpacing) * ShapedText::kLineHeight * fontSize;
}

// Does not depend on the size being tried, so a text stays a label or a sentence all through the
// fitting. With a minimum of 14, a text of 10 ems needs a width of about 140.
bool Text::IsLabel() const {
    if (!_bestFitMin) return false;
    const float ems = UnwrappedWidth(Shaped());
    return ems <= kLabelEms && ems * *_bestFitMin <= WrapWidth(1) + 0.5f;
}

// Half a unit of slack absorbs rounding. The last term lets the air of a line hang out: at size
// 20, that is 4 units.
bool Text::Fits(float fontSize, bool label) const {
    const Extent extent = ExtentAt(fontSize);
    const Vec2 room = GetNode().Size();
    return !extent.splitsWord && !(label && extent.betweenLetters) && extent.width <= room.x + 0.5f &&
           HeightOf(extent.lines, fontSize) - kLeading * fontSize <= room.y + 0.5f;
}

// Goes down in steps of 1 and ends exactly on the minimum: from 28 with a minimum of 20.5, the
// last sizes are 21 and 20.5. The minimum is returned even if the text does not fit at it.
float Text::FittedFontSize() const {
    if (!_bestFitMin) return _fontSize;
    float size = _fontSize;
    const bool label = IsLabel();
    while (size > *_bestFitMin && size > 1 && !Fits(size, label)) size = std::max(size - 1, *_bestFitMin);
    return size;
}

bool Text::SplitsWord() const {
    return ExtentAt(FittedFontSize()).splitsWord;
}

float Text::PreferredWidth() const {
    return UnwrappedWidth(Shaped()) * _fontSize;
}

float Text::PreferredHeight() const {
    return HeightOf(ExtentAt(_fontSize).lines, _fontSize);
}

Vec2 Text::Measure(std::string_view text, float fontSize) const {
    // One buffer serves all texts and is shaped anew on each call; this text's own shape is left
    // alone.
    static ShapedText shaped;
    shaped.Shape(text, *GetFont(), _richText);
    int lines = 0;
    const float width = UnwrappedWidth(shaped, &lines);
    return {width * fontSize, HeightOf(lines, fontSize)};
}

// Allows the same overhang as `Fits`, so a text that was fitted loses no line here.
int Text::ShownLines(int lines, float fontSize) const {
    while (_truncate && lines > 1 && HeightOf(lines, fontSize) - kLeading * fontSize > GetNode().Size().y) --lines;
    return lines;
}

Rect Text::PlaceBlock(Vec2 size) const {
    const Rect rect = GetNode().LocalRect();
    // The spare room may be negative, and then the overflow is shared out the same way. With a
    // share of 0.5 in a width of 100, a block of 60 starts at 20 and one of 140 at -20. The
    // vertical share is turned round because y points up.
    const Vec2 share = LeadingShare(_alignment), spare = rect.Size() - size;
    return {rect.x + spare.x * share.x, rect.y + spare.y * (1 - share.y), size.x, size.y};
}

Rect Text::DrawnRect() const {
    const float fontSize = FittedFontSize();
    const Extent extent = ExtentAt(fontSize);
    return PlaceBlock({extent.width, HeightOf(ShownLines(extent.lines, fontSize), fontSize)});
}

// The mesh holds positions for one canvas scale and coordinates into one state of the atlas. Both
// go through `Change` like any property, so a new value of either counts as a change to the text.
void Text::CheckMesh() {
    Graphic::CheckMesh();
    Change(_builtScale, Screen::CanvasScale());
    Change(_builtGeneration, GlyphAtlas::Generation());
}

void Text::BuildMesh(Mesh& mesh) {
    AddGlyphs(mesh, std::nullopt);
}

// Draws the glyphs again with a stroke and does not use `shape`.
void Text::BuildOutline(const Mesh& shape, Color color, float width, Mesh& rim) {
    AddGlyphs(rim, Stroke{color, width});
}

void Text::AddGlyphs(Mesh& mesh, const std::optional<Stroke>& stroke) const {
    const float fontSize = FittedFontSize(), scale = Screen::CanvasScale();
    if (fontSize <= 0) return;
    const GlyphStyle style{
        .size = fontSize * scale, .stroke = stroke ? stroke->width * scale : 0, .bold = _style == FontStyle::Bold};
    const auto colorOf = [&](const ShapedGlyph& glyph) {
        const auto tagged = _shaped.ColorOf(glyph);
        // A tag replaces the colour but is still multiplied by the text's alpha, so tagged words
        // fade with the rest. An outline fades with its glyph too: 0.8 over a fill of 0.5 gives
        // 0.4.
        const Color fill = tagged ? tagged->ToColor() * Color{1, 1, 1, Alpha()} : GetColor();
        return stroke ? stroke->color.WithAlpha(stroke->color.a * fill.a) : fill;
    };

    mesh.vertices.reserve(kQuadRoom * 4);
    mesh.indices.reserve(kQuadRoom * 6);
    mesh.snapToPixels = true;
    mesh.Use({&GlyphAtlas::Instance().GetTexture()});

    // Measuring the lines also brings `_shaped` up to date, which the code below reads directly.
    int linesLeft = ShownLines(ExtentAt(fontSize).lines, fontSize);
    float baseline = PlaceBlock({0, HeightOf(linesLeft, fontSize)}).Max().y - ShapedText::kBaseline * fontSize;
    VisitLines(fontSize, [&](const ShapedText::Line& line) {
        // The visit cannot be stopped, so the lines left out are passed over one by one.
        if (linesLeft-- <= 0) return;
        // Each line is placed by its own width, so that each is aligned by itself.
        const float left = PlaceBlock({line.width * fontSize, 0}).x;
        // A right-to-left line is laid from its right end, its glyphs in the order of its characters; the spaces
        // at its end fall to the left, where they draw nothing.
        Vec2 pen{line.rightToLeft ? left + line.width * fontSize : left, baseline};
        for (const ShapedGlyph& glyph : _shaped.Glyphs().subspan(line.firstGlyph, line.endGlyph - line.firstGlyph)) {
            // The pen marks a glyph's left side, so going left it moves before the glyph is drawn:
            // an advance of 0.5 at size 20 takes it from 100 to 90.
            if (line.rightToLeft) pen.x -= glyph.advance * fontSize;
            if (glyph.face) AddGlyph(mesh, glyph, (pen + glyph.offset * fontSize) * scale, style, colorOf(glyph));
            if (!line.rightToLeft) pen.x += glyph.advance * fontSize;
        }
        baseline -= ShapedText::kLineHeight * _lineSpacing * fontSize;
    });
}

} // namespace engine
