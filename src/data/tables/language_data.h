#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "data/tables/language_type.h"

namespace KVRT {

// The texts of one key. An absent text is not the same as an empty one: the first shows the key, the second nothing.
struct LanguageData {
    using Text = std::optional<std::string>;
    using Field = Text LanguageData::*;
    struct NamedField {
        std::string_view name;
        Field field;
    };

    Text english, korean, indonesian, chineseSimplified, chineseTraditional, portuguese, spanish, russian;
    Text german, french, turkish, italian, japanese, thai, vietnamese, arabic;

    // English for a value that names no language.
    static Field FieldOf(LanguageType language);
    static std::vector<NamedField> Fields();
};
BOOST_DESCRIBE_STRUCT(LanguageData, (),
                      (english, korean, indonesian, chineseSimplified, chineseTraditional, portuguese, spanish, russian,
                       german, french, turkish, italian, japanese, thai, vietnamese, arabic))

struct LocalizationData {
    std::string key;
    LanguageData csvData;
};

} // namespace KVRT
