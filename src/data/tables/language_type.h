#pragma once

#include <boost/describe/enum.hpp>

#include "core/namespaces.h"

namespace KVRT {

BOOST_DEFINE_ENUM_CLASS(LanguageType, Korean, English, Japanese, ChineseSimplified, ChineseTraditional, Russian,
                        Portuguese, Spanish, German, French, Turkish, Italian, Indonesian, Thai, Vietnamese, Arabic,
                        Max)

// The languages a player can choose in the options; every text has all of them. The rest show English.
constexpr bool IsSelectable(LanguageType language) {
    using enum LanguageType;
    return language <= Vietnamese && language != German && language != Turkish && language != Italian;
}

} // namespace KVRT
