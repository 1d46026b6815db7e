#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/picture.h"
#include "engine/scene/component.h"
#include "services/namespaces.h"
#include "services/widgets_fwd.h"

namespace CorvinaGames::GifCrossPromo {

enum class DownloadResult { ConnectionError, ProtocolError, DataProcessingError };

// Downloads, kept for ten days with `useFiles`. Each ends in one of its two callbacks, unless `owner` goes first.
class InternetUtils {
public:
    static constexpr int SAVE_THRESOLD_IN_DAYS = 10;

    static void DownloadFile(Component& owner, const std::string& url, Action<const std::string&> onSuccess,
                             Action<DownloadResult> onFail, bool useFiles = true);
    static void DownloadImage(Component& owner, const std::string& url, Action<std::shared_ptr<Sprite>> onSuccess,
                              Action<DownloadResult> onFail, bool useFiles = true);

    // Nothing when the address does not end in a plain file name.
    static std::optional<std::string> GetFilePathFromURL(const std::string& url);
    // Whether the cached file is young enough to use.
    static bool CheckForSaveThresold(const std::filesystem::path& filePath);
    static std::string RemoveSpecialCharacters(std::string str);
    static std::shared_ptr<Sprite> SpriteOf(const Picture& picture);
};

} // namespace CorvinaGames::GifCrossPromo
