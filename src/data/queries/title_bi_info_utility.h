#pragma once

#include <string>

#include "data/tables/language_type.h"
#include "data/tables/service_records.h"
#include "data/tables/table.h"

namespace KVRTUtility {

class TitleBIInfoUtility {
public:
    static const Table<TitleBIInfoCSVData>& TitleBIInfoTableData();
    // Empty for a language without a logo of its own.
    static std::string GetBIFileName(LanguageType language);
};

} // namespace KVRTUtility
