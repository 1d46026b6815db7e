/*
 * Writes the picture as a PNG under the given name in the picture folder. The callback runs before
 * the method returns: with the full path on success, or with an empty string after a logged
 * warning.
 */
#include "core/review/share_manager.h"

#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/platform/picture.h"
#include "engine/platform/picture_folder.h"

namespace KVRT {

void ShareManager::ShareScreenShotUsingShareSheet(const Picture& picture, const std::string& fileName,
                                                  Action<std::string> OnShareComplte) {
    const std::filesystem::path path = PictureFolder::Instance().Path() / fileName;
    if (!Files::Write(path, picture.EncodePng())) {
        Log::Warning("the picture could not be saved as {}: {}", path.string(), Files::LastWriteError().message());
        OnShareComplte({});
        return;
    }
    OnShareComplte(path.string());
}

} // namespace KVRT
