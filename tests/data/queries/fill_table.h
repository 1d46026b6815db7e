/*
 * Fills a CSV table from one header and a string of rows, and lists the indexes of query results
 * in their order.
 */
#pragma once

#include <algorithm>

#include "data/csv/csv_data_manager.h"
#include "data/csv/csv_utility.h"

namespace test {

inline KVRT::CSVDataManager& tables = KVRT::CSVDataManager::Instance();

// Rows are parted by blanks.
template <class T>
void Fill(KVRT::Table<T>& table, std::string_view header, std::string rows) {
    // A blank inside a value would split its row in two.
    std::ranges::replace(rows, ' ', '\n');
    table.Replace(KVRT::CSVUtility::DeserializeList<T>(fmt::format("{0}\n{0}\n{1}", header, rows)));
}

template <class T>
std::vector<int> Indexes(const KVRT::Rows<T>& rows) {
    std::vector<int> indexes;
    for (const T* row : rows) indexes.push_back(row->Index);
    return indexes;
}

} // namespace test
