#pragma once

#include <exception>
#include <filesystem>
#include <iostream>
#include <vector>

namespace sound {

using Paths = std::vector<std::filesystem::path>;

// Runs a builder that takes `count` arguments. A failure is printed under the first of them, the source.
inline int RunBuilder(int argc, char** argv, int count, const char* usage, void (*build)(const Paths&)) {
    if (argc != count + 1) {
        std::cerr << "usage: " << usage << '\n';
        return 1;
    }
    try {
        build({argv + 1, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}

} // namespace sound
