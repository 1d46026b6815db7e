#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <fmt/format.h>

#include "data/csv/csv_cell_reader.h"
#include "data/csv/csv_loader.h"

namespace KVRT {

// What mapping is for every record type: the header line binds the columns, the type line follows, then the rows.
class CSVColumnBinder : public CSVParser {
protected:
    CSVColumnBinder();

    // Adds the record's next member.
    void Declare(const CSVColumnAttribute& declaration) { _members.push_back({declaration}); }

    // Leaves `value` alone when the table or this row lacks the member's column.
    template <class Value>
    void ReadMember(size_t member, const CSVCells& cells, Value& value) const {
        const Member& bound = _members[member];
        if (bound.position >= cells.size()) return;
        try {
            bound.reader.Read(cells[bound.position], value);
        } catch (const CSVError& error) {
            throw CSVError(
                fmt::format("line {}, column {}: {}", _lineCount, HeaderName(bound.declaration), error.what()));
        }
    }

    static std::string HeaderName(const CSVColumnAttribute& declaration);

    virtual void Parsing(const CSVCells& cells) = 0;

private:
    struct Member {
        CSVColumnAttribute declaration;
        CSVCellReader reader{declaration};
        size_t position = std::string_view::npos;
    };

    bool Update(const CSVCells& cells);
    void InitializeColumn(const CSVCells& header);
    void ColumnType(const CSVCells& types);

    std::vector<Member> _members;
    size_t _columnCount = 0;
    int _lineCount = 0;
};

// Makes one record of each data row of one table text. `CSVColumnAttribute` says how `T` declares its columns.
template <class T>
class CSVMapperBase : public CSVColumnBinder {
public:
    using Members = boost::describe::describe_members<T, boost::describe::mod_any_access>;
    using DataMappingCallback = std::function<void(T)>;

    CSVMapperBase() {
        boost::mp11::mp_for_each<Members>([this](auto member) { Declare(DeclarationOf(member.name)); });
    }

    static const auto& PrimaryKey(const T& record) { return record.*boost::mp11::mp_front<Members>::pointer; }

    DataMappingCallback Callback;

protected:
    void Parsing(const CSVCells& cells) override {
        T record{};
        size_t next = 0;
        boost::mp11::mp_for_each<Members>([&](auto member) { ReadMember(next++, cells, record.*member.pointer); });
        if (Callback) Callback(std::move(record));
    }

private:
    static CSVColumnAttribute DeclarationOf(std::string_view member) {
        CSVColumnAttribute declared{member};
        if constexpr (requires { T::Columns; }) {
            for (const CSVColumnAttribute& declaration : T::Columns) {
                if (declaration._member == member) declared = declaration;
            }
        }
        if constexpr (requires { T::Amounts; }) declared._amount = std::ranges::count(T::Amounts, member) > 0;
        return declared;
    }
};

// A cell's reader follows from its member's type at compile time, so colours need no mapper of their own.
template <class T>
using CSVBasicMapper = CSVMapperBase<T>;
template <class T>
using CSVOrrinMapper = CSVMapperBase<T>;

} // namespace KVRT
