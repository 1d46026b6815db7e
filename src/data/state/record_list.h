#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/namespaces.h"

namespace KVRT::GameData {

// Records in insertion order, keyed by the given fields; the first match wins. A record keeps its address until
// `Clear`, which every load of the save file calls.
//
// Lookups go through an index, so that loading a save with thousands of floors stays linear. The index follows
// records appended to `_records` by itself; code that changes a record's key fields in place calls `Reindex`.
template <class Record, auto... KeyFields>
class RecordList {
public:
    void Clear() {
        _records.clear();
        Reindex();
    }

protected:
    using Key = std::tuple<std::remove_cvref_t<decltype(std::declval<Record&>().*KeyFields)>...>;

    const Record* Find(const auto&... key) const {
        const Key wanted(key...);
        CatchUp();
        auto found = _index.find(wanted);
        // A key changed in place, or records replaced behind the index's back: start again.
        if (found != _index.end() && (found->second >= _records.size() || KeyOf(_records[found->second]) != wanted)) {
            Reindex();
            CatchUp();
            found = _index.find(wanted);
        }
        return found == _index.end() ? nullptr : &_records[found->second];
    }
    Record* Find(const auto&... key) { return const_cast<Record*>(std::as_const(*this).Find(key...)); }

    Record& Append(const auto&... key) {
        Record& record = _records.emplace_back();
        ((record.*KeyFields = key), ...);
        return record;
    }
    Record& FindOrAppend(const auto&... key) {
        Record* record = Find(key...);
        return record ? *record : Append(key...);
    }

    // A missing record reads as zero or false.
    template <class T>
    T Read(T Record::*field, const auto&... key) const {
        const Record* record = Find(key...);
        return record ? record->*field : T{};
    }
    // A missing record stays missing.
    template <class T>
    void WriteIfPresent(T Record::*field, T value, const auto&... key) {
        if (Record* record = Find(key...)) record->*field = std::move(value);
    }

    void Reindex() const {
        _index.clear();
        _indexed = 0;
    }

    std::deque<Record> _records;

private:
    static Key KeyOf(const Record& record) { return Key(record.*KeyFields...); }

    void CatchUp() const {
        if (_indexed > _records.size()) Reindex();
        for (; _indexed < _records.size(); ++_indexed) _index.emplace(KeyOf(_records[_indexed]), _indexed);
    }

    mutable std::map<Key, size_t> _index;
    mutable size_t _indexed = 0;
};

} // namespace KVRT::GameData
