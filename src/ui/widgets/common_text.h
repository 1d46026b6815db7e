#pragma once

#include <optional>
#include <string>

#include "data/tables/language_type.h"
#include "engine/canvas/text.h"

namespace KVRT::UI {

// The game's text. It follows the player's language: always in its font and, given a key, in its words.
class CommonText : public Text {
public:
    using Text::Text;

    void SetText(std::string_view text) override;
    // As last given, before wrapping or shortening.
    const std::string& OriginalText() const { return _originalText; }
    const std::string& Language() const { return _language; }
    void SetLanguage(std::string key);
    void RefreshFontData();

    void OnEnable() override { FollowLanguage(); }
    void OnFrame() override { FollowLanguage(); }

    bool _useCurrentFont = false; // keeps the font it was given
    bool _wrapMode = false;       // breaks lines at any character
    bool _ellipsisMode = false;   // the same, and ends in dots where the rectangle is full

private:
    void FollowLanguage();
    std::string BreakLines(bool ellipsis) const;

    std::string _language; // the key; empty for a text set by code
    std::string _originalText = GetText();
    std::optional<LanguageType> _textLanguage, _fontLanguage;
};

} // namespace KVRT::UI
