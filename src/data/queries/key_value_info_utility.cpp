/*
 * Looks a key up in the KEYVALUEINFO table and parses its text as the requested type, falling back
 * to a value-initialized T.
 */
#include "data/queries/key_value_info_utility.h"

#include "data/csv/csv_data_manager.h"
#include "data/csv/parse_utility.h"

namespace KVRTUtility {

template <class T>
T KeyValueInfoUtility::GetValue(std::string_view key) {
    const auto& tables = CSVDataManager::Instance();
    const auto row = tables.KEYVALUEINFO.find(key);
    if (!tables.LoadedDone() || row == tables.KEYVALUEINFO.end()) return T{};
    return ParseUtility::GetValue<T>(row->second.Value, "KeyValueInfoUtility.GetValue()", key);
}

// The template's body is visible only here, so a further type needs its own line or callers will
// not link.
template int KeyValueInfoUtility::GetValue(std::string_view);
template float KeyValueInfoUtility::GetValue(std::string_view);
template double KeyValueInfoUtility::GetValue(std::string_view);
template std::string KeyValueInfoUtility::GetValue(std::string_view);

} // namespace KVRTUtility
