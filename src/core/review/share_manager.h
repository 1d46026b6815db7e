#pragma once

#include <string>

#include "core/app/singletons.h"

namespace engine {
struct Picture;
}

namespace KVRT {

class ShareManager : public DontDestroyOnLoadObject<ShareManager> {
public:
    static ShareManager& Instance() { return InstanceOrCreate("ShareManager"); }

    // This desktop has no share sheet, so the picture is kept in the player's picture folder, and the share is done
    // once the file is written. `OnShareComplte` hears where it went, or nothing when it could not be written.
    void ShareScreenShotUsingShareSheet(const Picture& picture, const std::string& fileName,
                                        Action<std::string> OnShareComplte);
};

} // namespace KVRT
