#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "data/tables/language_type.h"

namespace engine {
class Font;
}

namespace KVRTUtility {

// The one font of the current language.
class FontUtility {
public:
    static FontUtility& Instance();

    // Once a font is held, that one is the answer whatever `type` is.
    std::shared_ptr<Font> GetFontResource(LanguageType type);
    void ClearFont();

    static inline bool LoadedDone = false;

private:
    const std::map<LanguageType, std::string_view> FontDataPath{
        {LanguageType::Korean, "NanumBarunGothicBold"},
        {LanguageType::English, "NanumBarunGothicBold"},
        {LanguageType::Japanese, "VL-PGothic-Regular"},
        {LanguageType::Thai, "NotoSerifThai-Bold"},
    };
    std::shared_ptr<Font> _curFont;
};

} // namespace KVRTUtility
