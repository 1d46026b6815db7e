#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "art/atlas_writer.h"
#include "art/contact_sheet.h"

namespace {

constexpr const char* kUsage = "usage: build_art atlas|texture|look OUTPUT SOURCE.svg...";

void Run(std::string_view job, const std::filesystem::path& output, std::span<const std::filesystem::path> sources) {
    const auto drawings = art::ReadDrawings(sources);
    if (output.has_parent_path()) std::filesystem::create_directories(output.parent_path());
    if (job == "atlas") {
        art::WriteAtlas(drawings, output);
    } else if (job == "look") {
        art::WriteContactSheet(drawings, output);
    } else if (job == "texture") {
        if (drawings.size() != 1) throw std::runtime_error(sources.front().string() + ": a texture is one picture");
        drawings.front().bitmap.SavePng(output);
    } else {
        throw std::runtime_error(kUsage);
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc < 4) throw std::runtime_error(kUsage);
        Run(argv[1], argv[2], std::vector<std::filesystem::path>(argv + 3, argv + argc));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
