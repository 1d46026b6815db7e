#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/namespaces.h"

namespace KVRT {

// The cells of one line. They point into the text being read.
using CSVCells = std::vector<std::string_view>;
using CSVParserCallback = std::function<bool(const CSVCells& cells, int count)>;

// Cuts a table text into lines and cells. Nothing is trimmed and there are no escapes.
class CSVLoaderBase {
public:
    CSVLoaderBase() = default;
    CSVLoaderBase(const CSVLoaderBase&) = delete;
    virtual ~CSVLoaderBase() = default;

    // Hands every line that is not empty to `callback`.
    void Load(std::string_view text, const std::function<void()>& loadedCallback = {});

    // Appends the line's cells and returns how many there are now. Throws `CSVError` on a quote that is not closed.
    int CollectLineData(std::string_view line);

    CSVParserCallback callback;

private:
    CSVCells _lineList;
};

class CSVOrrinLoader : public CSVLoaderBase {
public:
    // Reads the built-in resource at `path`, which has no extension. Throws `CSVError` when it is missing.
    virtual void LoadPath(std::string_view path, const std::function<void()>& loadedCallback = {});
};

class CSVParser : public CSVOrrinLoader {};

} // namespace KVRT
