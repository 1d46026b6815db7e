/*
 * Reads the cells that need more than a number parse: flag lists, booleans and colours. A flag
 * column must get its type line first, which gives each name a bit; its cells are then looked up
 * by name. Unknown flags and booleans throw, while a malformed colour stays clear.
 */
#include "data/csv/csv_cell_reader.h"

#include <array>

#include <fmt/format.h>

namespace KVRT {

void CSVCellReader::SetColumnType(std::string_view columnType) {
    if (!_declaration._bitEnum) return;

    std::string names;
    for (const auto piece : ParseUtility::Split(columnType, "Enum(")) names += piece;
    std::erase(names, ')');

    for (const auto name : ParseUtility::Split(names, ",")) {
        // Names take bits in their listed order: "Enum(A,B,C)" makes A 1, B 2 and C 4, so a cell
        // "A,C" reads as 5.
        const unsigned bit = 1u << _bitEnumNameList.size() % 32;
        if (!_bitEnumNameList.emplace(name, bit).second) throw CSVError("bitEnum 중복 키");
    }
}

int CSVCellReader::ReadBits(std::string_view cell) const {
    unsigned bits = 0;
    for (const auto name : ParseUtility::Split(cell, ",")) {
        const auto found = _bitEnumNameList.find(name);
        if (found == _bitEnumNameList.end()) {
            throw CSVError(fmt::format(" BitEnum 등록된 키가 없음! ColumnType 확인해볼 것 key : {}", name));
        }
        bits |= found->second;
    }
    return static_cast<int>(bits);
}

void CSVCellReader::ReadPlain(std::string_view cell, bool& value) const {
    const std::string_view bare = ParseUtility::Trim(cell, " ");
    value = ParseUtility::EqualsIgnoringCase(bare, "true");
    if (!value && !bare.empty() && !ParseUtility::EqualsIgnoringCase(bare, "false")) {
        throw CSVError(fmt::format("Cannot read \"{}\" as true or false", cell));
    }
}

void CSVCellReader::ThrowBelowZero(std::string_view cell) {
    throw CSVError(fmt::format("\"{}\" is below zero, and this column holds a price, a cost or a count", cell));
}

void CSVCellReader::ReadPlain(std::string_view cell, Color& color) const {
    color = Color::Clear();
    if (!cell.starts_with('#')) return;
    cell.remove_prefix(1);

    // Up to four digits means one per channel: "F80" gives 15/15, 8/15 and 0/15. Five or seven
    // digits fit neither width and are refused below.
    const size_t width = cell.size() <= 4 ? 1 : 2;
    const size_t count = cell.size() / width;
    if (count < 3 || count > 4 || cell.size() % width != 0) return;

    // Alpha stays 1 when only three channels are given.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (size_t i = 0; i < count; ++i) {
        const char* digits = cell.data() + i * width;
        unsigned level = 0;
        if (std::from_chars(digits, digits + width, level, 16).ptr != digits + width) return;
        channels[i] = float(level) / (width == 1 ? 15 : 255);
    }
    color = {channels[0], channels[1], channels[2], channels[3]};
}

} // namespace KVRT
