#pragma once

#include <filesystem>

#include "engine/platform/files.h"
#include "engine/platform/service.h"

namespace engine {

// Where the player keeps pictures.
class PictureFolder : public Service<PictureFolder, struct FakePictureFolder> {
public:
    virtual std::filesystem::path Path() const = 0;
};

// The data folder, unless a test names another.
struct FakePictureFolder : PictureFolder {
    std::filesystem::path Path() const override {
        return path.empty() ? std::filesystem::path(Files::DataFolder()) : path;
    }
    std::filesystem::path path;
};

} // namespace engine
