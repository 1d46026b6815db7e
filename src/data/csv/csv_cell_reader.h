#pragma once

#include <map>
#include <string>
#include <vector>

#include <boost/describe/enum_from_string.hpp>

#include "data/csv/csv_column_attribute.h"
#include "data/csv/parse_utility.h"
#include "engine/base/math.h"

namespace KVRT {

// Turns the cells of one column into values of its member's type.
class CSVCellReader {
public:
    explicit CSVCellReader(const CSVColumnAttribute& declaration) : _declaration(declaration) {}

    // Takes the column's cell of the type line, which only a bit enumeration needs.
    void SetColumnType(std::string_view columnType);

    // An empty number cell reads as 0; a number, array part or enumerator that does not parse throws `CSVError`.
    template <class T>
    void Read(std::string_view cell, T& value) const {
        if (_declaration._bitEnum) {
            ReadPlain(std::to_string(ReadBits(cell)), value);
        } else {
            ReadPlain(cell, value);
        }
    }

private:
    void ReadPlain(std::string_view cell, std::string& value) const { value = cell; }

    // Anything but true, false or nothing is a fault of the table: read as false, it would hide a song.
    void ReadPlain(std::string_view cell, bool& value) const;

    // Text in a number column is a fault of the table, not a zero.
    template <class T>
        requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>)
    void ReadPlain(std::string_view cell, T& value) const {
        value = ParseUtility::Trim(cell, " ").empty() ? T{} : ParseUtility::GetValue<T>(cell);
        CheckAmount(cell, value);
    }

    template <class T>
        requires std::is_enum_v<T>
    void ReadPlain(std::string_view cell, T& value) const {
        if (boost::describe::enum_from_string(std::string(cell).c_str(), value)) return;
        value = static_cast<T>(ParseUtility::GetValue<std::underlying_type_t<T>>(cell));
    }

    template <class T>
    void ReadPlain(std::string_view cell, std::vector<T>& values) const {
        values.clear();
        for (const auto part : ParseUtility::Split(ParseUtility::Trim(cell, _declaration._excludeBracket), ",")) {
            values.push_back(ParseUtility::GetValue<T>(part));
            CheckAmount(part, values.back());
        }
    }

    // "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA"; anything else reads as all zero.
    void ReadPlain(std::string_view cell, Color& color) const;

    int ReadBits(std::string_view cell) const;

    template <class T>
    void CheckAmount(std::string_view cell, T value) const {
        if constexpr (std::is_signed_v<T>) {
            if (_declaration._amount && value < 0) ThrowBelowZero(cell);
        }
    }
    [[noreturn]] static void ThrowBelowZero(std::string_view cell);

    CSVColumnAttribute _declaration;
    std::map<std::string, unsigned, std::less<>> _bitEnumNameList;
};

} // namespace KVRT
