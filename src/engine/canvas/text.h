#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/canvas/align.h"
#include "engine/canvas/graphic.h"
#include "engine/text/shaped_text.h"

namespace engine {

// Bold thickens regular faces a little more; a face that is cut bold looks the same in both.
enum class FontStyle { Normal, Bold };

// A text in its node's rectangle, rasterised at the screen's own scale. At first it is centred, wraps, reads colour
// tags and lets touches through.
class Text : public Graphic {
public:
    explicit Text(std::string text = {}, float fontSize = 28, Color color = Color::White());

    const std::string& GetText() const { return _text; }
    virtual void SetText(std::string_view text);

    const std::shared_ptr<Font>& GetFont() const { return _font ? _font : Font::Default(); }
    void SetFont(std::shared_ptr<Font> font);
    FontStyle GetFontStyle() const { return _style; }
    void SetFontStyle(FontStyle style) { Change(_style, style); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { Change(_fontSize, size); }
    Align Alignment() const { return _alignment; }
    void SetAlignment(Align alignment) { Change(_alignment, alignment); }
    // A factor on the distance between lines.
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { Change(_lineSpacing, spacing); }
    bool IsRichText() const { return _richText; }
    void SetRichText(bool rich);

    // A rectangle without width never wraps.
    bool Wraps() const { return _wrap; }
    void SetWrap(bool wrap) { Change(_wrap, wrap); }
    // Leaves out the lines below the rectangle, but never the first.
    void SetTruncate(bool truncate) { Change(_truncate, truncate); }
    // Shrinks from `FontSize` down to `minSize`, as far as it takes to fit the rectangle with no word split. A short
    // text that fits on one line at `minSize` is a label, and in a label a break between kana or ideographs splits a
    // word too.
    void SetBestFit(std::optional<float> minSize) { Change(_bestFitMin, minSize); }
    bool IsBestFit() const { return _bestFitMin.has_value(); }
    // Breaks its lines where `whole` breaks as evenly as its breaks allow (see `ShapedText::BalancedWidth`), while it
    // holds the beginning of `whole`: a text that types `whole` letter by letter shows each word from the start on the
    // line where it ends. Empty: as they come.
    void SetBalancedAs(std::string whole);
    // The size it is drawn at.
    float FittedFontSize() const;
    // Whether a word is split across lines as drawn.
    bool SplitsWord() const;

    // At `FontSize`: the width unwrapped, and the height when wrapped to the rectangle.
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    // The unwrapped size of another text in this one's font.
    Vec2 Measure(std::string_view text, float fontSize) const;
    // Around the lines as drawn, in the node's space. An empty text is one line of no width.
    Rect DrawnRect() const;

    void BuildOutline(const Mesh& shape, Color color, float width, Mesh& rim) override;

protected:
    void BuildMesh(Mesh& mesh) override;
    void CheckMesh() override;

private:
    struct Extent {
        int lines = 0;
        float width = 0;
        bool splitsWord = false, betweenLetters = false;
    };
    struct Stroke {
        Color color;
        float width;
    };

    const ShapedText& Shaped() const;
    float WrapWidth(float fontSize) const;
    // Where the lines of `_balancedAs` begin, while the text is its beginning.
    const std::vector<int>* BalancedStarts(float fontSize) const;
    template <class Visit>
    void VisitLines(float fontSize, Visit visit) const {
        if (const auto starts = BalancedStarts(fontSize)) return Shaped().ForEachLineFrom(*starts, visit);
        Shaped().ForEachLine(WrapWidth(fontSize), visit, IsLabel());
    }
    Extent ExtentAt(float fontSize) const;
    float HeightOf(int lines, float fontSize) const;
    bool IsLabel() const;
    bool Fits(float fontSize, bool label) const;
    int ShownLines(int lines, float fontSize) const;
    Rect PlaceBlock(Vec2 size) const;
    void AddGlyphs(Mesh& mesh, const std::optional<Stroke>& stroke) const;

    std::string _text;
    std::shared_ptr<Font> _font;
    float _fontSize, _lineSpacing = 1;
    std::optional<float> _bestFitMin;
    FontStyle _style = FontStyle::Normal;
    Align _alignment = Align::Center;
    bool _richText = true, _wrap = true, _truncate = false;

    mutable ShapedText _shaped;
    mutable bool _shapeStale = true;
    std::string _balancedAs;
    mutable ShapedText _balancedShape;
    mutable bool _balancedStale = false;
    mutable std::optional<float> _balancedRoom; // in ems, that the starts are for
    mutable std::vector<int> _balancedStarts;
    float _builtScale = 0;
    int _builtGeneration = 0;
};

} // namespace engine
