#pragma once

#include <algorithm>
#include <deque>
#include <utility>

#include "core/namespaces.h"

namespace KVRT::GameData {

// Records in insertion order, keyed by the given fields; the first match wins. A record keeps its address until
// `Clear`, which every load of the save file calls.
template <class Record, auto... KeyFields>
class RecordList {
public:
    void Clear() { _records.clear(); }

protected:
    const Record* Find(const auto&... key) const {
        const auto found = std::find_if(_records.begin(), _records.end(),
                                        [&](const Record& record) { return ((record.*KeyFields == key) && ...); });
        return found == _records.end() ? nullptr : &*found;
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

    std::deque<Record> _records;
};

} // namespace KVRT::GameData
