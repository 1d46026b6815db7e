// A shipped table replaced by another text, as a broken build would ship it.

#include "driver/words.h"
#include "engine/assets/assets.h"
#include "engine/platform/files.h"

namespace driver {
namespace {

// The file's name, without its extension, names the table.
void ReplaceTable(const std::filesystem::path& file) {
    const auto text = engine::Files::Read(file);
    if (!text) Fail("cannot read the table {}", file.string());
    engine::Resources::Override("CSVData/" + file.stem().string(), *text);
}

const FileOption kTable{"--table", ReplaceTable};

} // namespace
} // namespace driver
