// What the queries' implementations share.
#pragma once

#include <algorithm>
#include <string_view>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "data/csv/csv_data_manager.h"
#include "engine/base/log.h"

namespace KVRTUtility::queries {

inline CSVDataManager& Tables() {
    return CSVDataManager::Instance();
}

template <class T>
const T* ByIndex(const Table<T>& table, int index) {
    return table.Find(&T::Index, index);
}

// `row`, or else a blank one as long as the table is loaded.
template <class T>
const T* OrBlank(const Table<T>& table, const T* row) {
    static const T blank;
    return row ? row : table.IsLoaded() ? &blank : nullptr;
}

// A column of `row`; zero or empty without one.
template <class T, class Column>
Column ValueOf(const T* row, Column T::*column) {
    return row ? row->*column : Column{};
}

// The largest value of a column among `rows`, and at least 0.
template <class T>
int Largest(const Rows<T>& rows, int T::*column) {
    int largest = 0;
    for (const T* row : rows) largest = std::max(largest, row->*column);
    return largest;
}

// Removes and logs every row whose column, or any entry of it, lies above the last value of `Enum`.
template <class Enum, class T, class Column>
void DropUnknown(Table<T>& table, Column T::*column, std::string_view logPrefix) {
    const auto isUnknown = [](int code) {
        return code > static_cast<int>(boost::mp11::mp_back<boost::describe::describe_enumerators<Enum>>::value);
    };
    auto& rows = table.Order();
    for (size_t position = 0; position < rows.size();) {
        bool drop;
        if constexpr (std::is_same_v<Column, int>) {
            drop = isUnknown(rows[position]->*column);
        } else {
            drop = std::ranges::any_of(rows[position]->*column, isUnknown);
        }
        if (drop) {
            rows.erase(rows.begin() + position);
            Log::Error("{}{}", logPrefix, position);
        } else {
            ++position;
        }
    }
}

} // namespace KVRTUtility::queries
