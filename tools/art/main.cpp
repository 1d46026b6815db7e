/*
 * Command line front end that reads SVG drawings and hands them to one of three outputs: an atlas,
 * a contact sheet or a single texture. Problems are raised as exceptions, which main turns into
 * one line on stderr and exit code 1.
 */
#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "art/atlas_writer.h"
#include "art/contact_sheet.h"

namespace {

constexpr const char* kUsage = "usage: build_art [--detail 1.5] atlas|texture|look OUTPUT SOURCE.svg...";

void Run(std::string_view job, const std::filesystem::path& output, std::span<const std::filesystem::path> sources,
         float detail) {
    const auto drawings = art::ReadDrawings(sources, detail);
    // A bare file name has an empty parent path, and then there is no directory to make.
    if (output.has_parent_path()) std::filesystem::create_directories(output.parent_path());
    if (job == "atlas") {
        art::WriteAtlas(drawings, output);
    } else if (job == "look") {
        art::WriteContactSheet(drawings, output);
    } else if (job == "texture") {
        // The drawings read are counted here, not the source paths given.
        if (drawings.size() != 1) throw std::runtime_error(sources.front().string() + ": a texture is one picture");
        drawings.front().bitmap.SavePng(output);
    } else {
        throw std::runtime_error(kUsage);
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        std::span<char*> words(argv + 1, argv + argc);
        float detail = art::kFullDetail;
        // The option counts only as the first word and with a value after it. Once both are cut
        // off, the job, output and sources stand at the same positions as without it.
        if (words.size() > 1 && std::string_view(words[0]) == "--detail") {
            detail = std::stof(words[1]);
            words = words.subspan(2);
        }
        if (words.size() < 3) throw std::runtime_error(kUsage);
        Run(words[0], words[1], std::vector<std::filesystem::path>(words.begin() + 2, words.end()), detail);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
