/*
 * Keeps a text's font and words in line with the player's language and breaks or shortens it to
 * fit its rectangle. `FollowLanguage` runs on enabling and on each frame, compares the current
 * language with those last applied, and goes through `SetText` when one differs. `SetText` keeps
 * the unbroken original, from which `BreakLines` works, so breaks never pile up.
 */
#include "ui/widgets/common_text.h"

#include "data/csv/csv_data_manager.h"
#include "data/options/option_data_manager.h"
#include "data/queries/language_utility.h"
#include "engine/scene/node.h"
#include "engine/text/utf8.h"
#include "ui/util/font_utility.h"

namespace KVRT::UI {

void CommonText::SetText(std::string_view text) {
    _originalText = text;
    // First as it is, because best fit chooses the size for the passes by the whole text.
    Text::SetText(_originalText);
    if (_wrapMode || _ellipsisMode) Text::SetText(BreakLines(_ellipsisMode));
}

void CommonText::SetLanguage(std::string key) {
    _language = std::move(key);
    // Forgets the language of the old words, so the new key is looked up even if the language is
    // the same. An inactive text catches up in `OnEnable`.
    _textLanguage.reset();
    if (IsActiveAndEnabled()) FollowLanguage();
}

void CommonText::RefreshFontData() {
    // `_fontLanguage` stays as it was, so `FollowLanguage` tries again on a later frame.
    if (!FontUtility::LoadedDone) return;
    using enum LanguageType;
    const auto language = OptionDataManager::Instance().LanguageType();
    SetFont(FontUtility::Instance().GetFontResource(language));
    SetFontStyle(language == Korean || language == English || language == Thai ? FontStyle::Normal : FontStyle::Bold);
    _fontLanguage = language;
}

void CommonText::FollowLanguage() {
    const auto language = OptionDataManager::Instance().LanguageType();
    // The font comes before the words, because `BreakLines` measures with it.
    if (!_useCurrentFont && _fontLanguage != language && FontUtility::LoadedDone) {
        RefreshFontData();
        // The copy keeps the argument from pointing into the string that `SetText` overwrites.
        SetText(std::string(_originalText));
    }
    if (!_language.empty() && _textLanguage != language && !CSVDataManager::Instance().LANGUAGE.empty()) {
        _textLanguage = language;
        SetText(LanguageUtility::GetDescription(_language));
    }
}

std::string CommonText::BreakLines(bool ellipsis) const {
    const Vec2 room = GetNode().Size();
    if (room.x <= 0) return _originalText;
    const float fontSize = FittedFontSize();
    const auto widthOf = [&](std::string_view text) { return Measure(text, fontSize).x; };
    const Vec2 dot = Measure(".", fontSize);
    const float lineHeight = dot.y * LineSpacing();

    std::string result;
    // The width used on the current line, and the height used up to and including it.
    Vec2 used{0, dot.y};
    for (std::string_view rest = _originalText; !rest.empty();) {
        const std::string_view fromHere = rest;
        const char32_t character = utf8::Take(rest);
        // The bytes that `Take` consumed: one whole character, however many bytes long.
        const std::string_view letter = fromHere.substr(0, fromHere.size() - rest.size());
        const float width = character == '\n' ? 0 : widthOf(letter);

        // No room for this character and three dots, nor for another line. With a height of 50 and
        // lines of 20, the second line is the last, as 40 + 20 > 50.
        const bool lastLineNearlyFull = used.x + width + 3 * dot.x > room.x && used.y + lineHeight > room.y;
        // The dots are needed only if the whole remainder is too wide; otherwise it still fits in
        // their place.
        if (ellipsis && character != '\n' && lastLineNearlyFull && used.x + widthOf(fromHere) > room.x) {
            // As many dots as fit, up to three: 15 left with dots of 4 gives 3, and 10 left gives
            // 2.
            return result.append(size_t(std::clamp((room.x - used.x) / dot.x, 0.f, 3.f)), '.');
        }
        if (character == '\n' || used.x + width > room.x) {
            result += '\n';
            // A dropped space still counts toward the new line.
            used = {width, used.y + lineHeight};
            if (character != '\n' && character != ' ') result += letter;
        } else {
            result += letter;
            used.x += width;
        }
    }
    return result;
}

} // namespace KVRT::UI
