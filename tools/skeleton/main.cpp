/*
 * A command-line tool that compiles one skeleton source into one output file. Compilation asks an
 * atlas lookup whether each picture exists. Any failure ends up as an exception that main prints
 * to stderr before it returns 1.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "skeleton/source.h"

namespace {

namespace fs = std::filesystem;

// The built atlases' indexes, each read when it is first asked for.
class Atlases {
public:
    explicit Atlases(fs::path folder) : _folder(std::move(folder)) {}

    bool operator()(const std::string& picture) {
        // Splits at the last slash: "ui/icons/star" is the sprite "star" in the index
        // "ui/icons.spriteatlas".
        const std::size_t slash = picture.rfind('/');
        const auto [entry, isNew] = _sprites.try_emplace(picture.substr(0, slash));
        // A missing index leaves a null entry, which contains nothing. It is remembered too, so
        // the file is not tried again.
        if (isNew) {
            std::ifstream index(_folder / (entry->first + ".spriteatlas"));
            if (index) entry->second = skeleton::Json::parse(index).at("sprites");
        }
        return entry->second.contains(picture.substr(slash + 1));
    }

private:
    fs::path _folder;
    std::map<std::string, skeleton::Json> _sprites;
};

void Build(const fs::path& source, const fs::path& atlases, const fs::path& output) {
    std::ifstream input(source);
    if (!input) skeleton::Fail("cannot be read");
    if (source.stem().string().find('.') != std::string::npos) skeleton::Fail("an asset's name holds no dot");
    std::ostringstream text;
    text << input.rdbuf();
    // Compiled before the output is opened, so a source with errors leaves an existing output as
    // it was.
    const std::string bytes = skeleton::Compile(text.str(), Atlases(atlases));

    fs::create_directories(output.parent_path());
    // The flush pushes the bytes out before the stream is tested; otherwise a late write error
    // would go unseen in the destructor.
    if (!(std::ofstream(output, std::ios::binary) << bytes << std::flush)) {
        skeleton::Fail("cannot write {}", output.string());
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 4) skeleton::Fail("usage: build_skeleton SOURCE.json ATLAS_FOLDER OUTPUT");
        skeleton::Within(argv[1], [&] { Build(argv[1], argv[2], argv[3]); });
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
