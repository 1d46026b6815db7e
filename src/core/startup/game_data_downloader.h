#pragma once

#include <cstdint>
#include <string>

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace engine {
class ContentTransfer;
class Image;
class Text;
} // namespace engine

namespace KVRT::Initializer {

// Fetches remote content behind a progress bar. A failure asks the player whether to retry or quit.
class GameDataDownloader : public Component {
public:
    static constexpr auto LABEL = "GameData";

    void Init() { progressObject->SetActive(false); }
    Routine Download();

    static bool HasInternet();
    // Cut down to two decimals.
    static float GetMBSize(std::int64_t count);

    Ref<Node> progressObject;
    Ref<Text> messageLabel;
    Ref<Image> fillImage;
    Ref<Text> fillLabel;
    Ref<Text> downloadSizeLabel;

private:
    Routine CheckForUpdates();
    Routine Fetch();
    Routine AskToRetry(std::string messageKey);
    void OnDialogPressed(int button);
    void ShowProgress(const ContentTransfer& download);

    float _downloadSize = 0; // bytes; infinite while unknown
    bool _retry = false;

    WIRED(progressObject, messageLabel, fillImage, fillLabel, downloadSizeLabel)
};

} // namespace KVRT::Initializer
