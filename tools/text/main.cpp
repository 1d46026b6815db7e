// build_text DATABASE SOURCE.tsv...

#include <fstream>
#include <span>

#include <fmt/format.h>

#include "data/tables/localization_database.h"
#include "text/text_sources.h"

namespace {

// Rows throws on faulty texts before the output is opened, so an existing database is not
// truncated by a failed check.
void Build(const std::filesystem::path& output, std::span<char*> files) {
    text::TextSources sources;
    for (const char* file : files) {
        std::ifstream stream(file, std::ios::binary);
        if (!stream) throw std::runtime_error(fmt::format("{}: cannot be read", file));
        sources.Add(file, std::string(std::istreambuf_iterator<char>(stream), {}));
    }
    KVRT::LocalizationDatabase database;
    database.SetData(sources.Rows());

    // A bare file name has an empty parent, which create_directories would reject.
    if (output.has_parent_path()) std::filesystem::create_directories(output.parent_path());
    // The flush forces the bytes out before the stream is tested, so that a full disk is noticed
    // here.
    if (!(std::ofstream(output, std::ios::binary) << database.Serialize() << std::flush)) {
        throw std::runtime_error(fmt::format("{}: cannot be written", output.string()));
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc < 2) throw std::runtime_error("usage: build_text DATABASE SOURCE.tsv...");
        Build(argv[1], {argv + 2, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        // The message can span several lines, one for each fault in the texts.
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
