/*
 * Loads a language's font on first request and holds it until `ClearFont`, which must come before
 * a request for another language.
 */
#include "ui/util/font_utility.h"

#include "core/assets/addressable_loader.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"

namespace KVRTUtility {

FontUtility& FontUtility::Instance() {
    // Never destroyed, so it stays usable while other statics are torn down at exit.
    static auto& instance = *new FontUtility;
    return instance;
}

std::shared_ptr<Font> FontUtility::GetFontResource(LanguageType type) {
    if (_curFont) return _curFont;
    if (const auto name = FontDataPath.find(type); name != FontDataPath.end()) {
        _curFont = AddressableLoader::Load<Font>(name->second, AssetFolder::Font, AssetGroup::Font);
    }
    // Covers both a language without an entry and a failed load. The default is held like any
    // other font, so the load is not retried before `ClearFont`.
    if (!_curFont) _curFont = Font::Default();
    LoadedDone = true;
    return _curFont;
}

void FontUtility::ClearFont() {
    // Lets go of the font before its asset group is released.
    _curFont.reset();
    LoadedDone = false;
    AddressableLoader::ReleaseGroup(AssetGroup::Font);
    GlyphAtlas::Instance().StartOver();
}

} // namespace KVRTUtility
