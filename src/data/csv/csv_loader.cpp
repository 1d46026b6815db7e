/*
 * Cuts a text into lines and cells and hands each line's cells to the callback. The cells are
 * views into the text, and their list is reused for the next line, so a callback must copy what it
 * keeps.
 */
#include "data/csv/csv_loader.h"

#include <fmt/format.h>

#include "data/csv/parse_utility.h"
#include "engine/assets/assets.h"

namespace KVRT {
namespace {

// Where the quoted cell at the start of `text` closes: at its own quote, before a comma or the end of the line.
size_t ClosingQuote(std::string_view text) {
    for (size_t i = 1; i < text.size(); ++i) {
        // Inner quotes may stay: in "a "b" c",1 only the quote before the comma closes the cell.
        if (text[i] == text[0] && (i + 1 == text.size() || text[i + 1] == ',')) return i;
    }
    throw CSVError(fmt::format("Quote not closed: {}", text));
}

} // namespace

void CSVLoaderBase::Load(std::string_view text, const std::function<void()>& loadedCallback) {
    while (callback && !text.empty()) {
        const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
        // Removes one line-end character; the empty line this leaves inside "\r\n" is skipped
        // below.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.empty()) continue;

        _lineList.clear();
        const int count = CollectLineData(line);
        callback(_lineList, count);
    }
    if (loadedCallback) loadedCallback();
}

int CSVLoaderBase::CollectLineData(std::string_view line) {
    while (!line.empty()) {
        const bool quoted = line[0] == '"' || line[0] == '\'';
        const size_t length = quoted ? ClosingQuote(line) + 1 : std::min(line.find(','), line.size());
        _lineList.push_back(quoted ? line.substr(1, length - 2) : line.substr(0, length));
        // A comma at the line's end adds no cell: "a,b," gives two, while "a,,b" gives three.
        line.remove_prefix(std::min(length + 1, line.size()));
    }
    return static_cast<int>(_lineList.size());
}

void CSVOrrinLoader::LoadPath(std::string_view path, const std::function<void()>& loadedCallback) {
    const auto text = Resources::Text(path);
    if (!text) throw CSVError(fmt::format("{}: no such table", path));
    try {
        Load(*text, loadedCallback);
    } catch (const CSVError& error) {
        throw CSVError(fmt::format("{}: {}", path, error.what()));
    }
}

} // namespace KVRT
