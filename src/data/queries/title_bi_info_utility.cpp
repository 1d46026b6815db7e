/*
 * Finds a language's logo file by turning the enum value into its enumerator name and matching
 * that text against the LanguageType column, so both spellings must agree.
 */
#include "data/queries/title_bi_info_utility.h"

#include <boost/describe/enum_to_string.hpp>

#include "data/queries/query_support.h"

namespace KVRTUtility {

using namespace queries;

const Table<TitleBIInfoCSVData>& TitleBIInfoUtility::TitleBIInfoTableData() {
    return Tables().DEFAULT_TITLEBIINFO;
}

std::string TitleBIInfoUtility::GetBIFileName(LanguageType language) {
    // A value without a described enumerator is searched for as "?".
    const char* name = boost::describe::enum_to_string(language, "?");
    return ValueOf(TitleBIInfoTableData().Find(&TitleBIInfoCSVData::LanguageType, name), &TitleBIInfoCSVData::FileName);
}

} // namespace KVRTUtility
