#pragma once

#include <string_view>

#include "core/namespaces.h"

namespace KVRT {

// A record's columns are its described members, and the first of them is its key. A column is headed by its member's
// name with a capital and without a leading underscore. A record lists whatever departs from that in a static array
// `Columns` of these. Its prices, costs and counts it names in a static array `Amounts` of member names.
struct CSVColumnAttribute {
    std::string_view _member;
    std::string_view _name = {};
    // Cells list flag names, which the type line numbers: "Enum(A,B,C)".
    bool _bitEnum = false;
    // Stripped from both ends of an array cell.
    std::string_view _excludeBracket = {};
    // A price, cost or count: below zero a charge would turn into a gift, so such a cell is a fault of the table.
    bool _amount = false;
};

} // namespace KVRT
