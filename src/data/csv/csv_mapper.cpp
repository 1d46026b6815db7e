/*
 * Matches members to columns by header name, then passes on the type line and the rows. The line
 * count never restarts, so a binder serves one text.
 */
#include "data/csv/csv_mapper.h"

#include <algorithm>

namespace KVRT {
std::string CSVColumnBinder::HeaderName(const CSVColumnAttribute& declaration) {
    if (!declaration._name.empty()) return std::string(declaration._name);
    // The bool counts as 0 or 1 characters to skip: "_price" becomes "Price".
    std::string name(declaration._member.substr(declaration._member.starts_with('_')));
    if (name[0] >= 'a' && name[0] <= 'z') name[0] += 'A' - 'a';
    return name;
}

CSVColumnBinder::CSVColumnBinder() {
    callback = [this](const CSVCells& cells, int) { return Update(cells); };
}

bool CSVColumnBinder::Update(const CSVCells& cells) {
    switch (_lineCount++) {
        case 0: InitializeColumn(cells); break;
        case 1: ColumnType(cells); break;
        default: Parsing(cells);
    }
    return true;
}

void CSVColumnBinder::InitializeColumn(const CSVCells& header) {
    _columnCount = header.size();
    for (Member& member : _members) {
        const auto found = std::ranges::find(header, HeaderName(member.declaration));
        // Without a match the position stays npos, and ReadMember skips the member.
        if (found != header.end()) member.position = found - header.begin();
    }
}

void CSVColumnBinder::ColumnType(const CSVCells& types) {
    if (types.size() != _columnCount) throw CSVError("Column 수가 일치하지 않음!");
    for (Member& member : _members) {
        if (member.position < types.size()) member.reader.SetColumnType(types[member.position]);
    }
}

} // namespace KVRT
