#pragma once

#include <boost/describe/enum.hpp>

#include "core/namespaces.h"

namespace KVRT {

enum class LanguageType {
    Korean,
    English,
    Japanese,
    ChineseSimplified,
    ChineseTraditional,
    Russian,
    Portuguese,
    Spanish,
    German,
    French,
    Turkish,
    Italian,
    Indonesian,
    Thai,
    Vietnamese,
    Arabic,
    Max
};
BOOST_DESCRIBE_ENUM(LanguageType, Korean, English, Japanese, ChineseSimplified, ChineseTraditional, Russian, Portuguese,
                    Spanish, German, French, Turkish, Italian, Indonesian, Thai, Vietnamese, Arabic, Max)

} // namespace KVRT
