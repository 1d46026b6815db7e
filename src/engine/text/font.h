#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

#include "engine/assets/asset.h"

namespace engine {

class FontFace;

// A typeface. What it lacks is drawn from the built-in ones, which go down to Chinese and symbols.
class Font : public Asset {
public:
    // Throws when the file is no font.
    explicit Font(const std::filesystem::path& file);

    // The built-in font, which a text has until it is given another.
    static const std::shared_ptr<Font>& Default();

    bool CanDraw(char32_t character) const;
    bool CanDraw(std::string_view text) const;

    // The face for one character of a text; `alphabet` is that text's `AlphabetFace`.
    const FontFace& FaceFor(char32_t character, const FontFace& alphabet) const;
    // One face for all the Latin and Cyrillic letters of a text, so that a word does not change face at an accent.
    const FontFace& AlphabetFace(std::span<const std::uint32_t> text) const;

private:
    const FontFace* FindFace(char32_t character) const;

    const FontFace* _face;
};

} // namespace engine
