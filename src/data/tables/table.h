#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

#include "core/namespaces.h"

namespace KVRT {

template <class T>
using Rows = std::vector<const T*>;

// The rows of one game table, in order. One that is not loaded has no rows.
//
// A row keeps its address for the whole run, even once replaced or removed, so screens may hold on to a `const T*`.
template <class T>
class Table {
public:
    Table() = default;
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    bool IsLoaded() const { return _loaded; }
    const Rows<T>& All() const { return _rows; }
    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }
    int Count() const { return static_cast<int>(_rows.size()); }

    // Counts from 1; null outside the table.
    const T* ByNumber(int number) const { return number >= 1 && number <= Count() ? _rows[number - 1] : nullptr; }
    const T* Last() const { return ByNumber(Count()); }

    // The first row that passes `test`, or whose `column` equals `value`; null when there is none.
    template <class Test>
    const T* Find(Test test) const {
        const auto found = std::ranges::find_if(_rows, [&](const T* row) { return std::invoke(test, *row); });
        return found == _rows.end() ? nullptr : *found;
    }
    template <class Column, class Value>
    const T* Find(Column T::*column, const Value& value) const {
        return Find([&](const T& row) { return row.*column == static_cast<Column>(value); });
    }

    // All such rows.
    template <class Test>
    Rows<T> Where(Test test) const {
        Rows<T> rows = _rows;
        std::erase_if(rows, [&](const T* row) { return !std::invoke(test, *row); });
        return rows;
    }
    template <class Column, class Value>
    Rows<T> Where(Column T::*column, const Value& value) const {
        return Where([&](const T& row) { return row.*column == static_cast<Column>(value); });
    }

    void Replace(std::vector<T> records) {
        _rows.clear();
        for (T& record : records) _rows.push_back(Keep(std::move(record)));
        _loaded = true;
    }
    // Takes the place of the row with the same `Index`, or else goes to the end.
    void Merge(T record) {
        const T* row = Keep(std::move(record));
        const auto old = std::ranges::find(_rows, row->Index, &T::Index);
        if (old == _rows.end()) {
            _rows.push_back(row);
        } else {
            *old = row;
        }
    }
    // For reordering and removing rows.
    Rows<T>& Order() { return _rows; }
    // For changing a row of this table in place.
    T* Edit(const T* row) { return const_cast<T*>(row); }

private:
    const T* Keep(T record) { return &_storage.emplace_back(std::move(record)); }

    std::deque<T> _storage;
    Rows<T> _rows;
    bool _loaded = false;
};

} // namespace KVRT
