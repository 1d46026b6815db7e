/*
 * Asks for the size of the labelled content, then downloads it while a bar, a percentage and a
 * size text follow the transfer. Download runs the steps in order: size check, wait for a
 * connection, fetch. Failures that need the player share one dialog, whose answer reaches the
 * waiting coroutine through _retry.
 */
#include "core/startup/game_data_downloader.h"

#include "data/queries/language_utility.h"
#include "engine/app/application.h"
#include "engine/assets/content_delivery.h"
#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/platform/device.h"

namespace KVRT::Initializer {

bool GameDataDownloader::HasInternet() {
    return Network::Instance().IsReachable();
}

float GameDataDownloader::GetMBSize(std::int64_t count) {
    constexpr std::int64_t kMegabyte = 1 << 20;
    // Multiplying before the integer division keeps two decimals and drops the rest: 1,600,000
    // bytes give 152, which becomes 1.52.
    const std::int64_t hundredths = count * 100 / kMegabyte;
    return float(hundredths) / 100;
}

Routine GameDataDownloader::Download() {
    fillImage->SetFillAmount(0);
    fillLabel->SetText("");
    downloadSizeLabel->SetText("");
    co_await CheckForUpdates();
    // Zero means there is nothing to fetch. A failed size check leaves infinity here, so the
    // download is still tried.
    if (_downloadSize <= 0) co_return;

    while (!HasInternet()) {
        messageLabel->SetText(LanguageUtility::GetDescription("NO_INTERNET"));
        co_await AskToRetry("OFFLINE_MSG_02");
    }
    co_await Fetch();
}

Routine GameDataDownloader::CheckForUpdates() {
    _downloadSize = std::numeric_limits<float>::infinity();
    messageLabel->SetText(LanguageUtility::GetDescription("CHECK_UPDATES"));
    const ContentTransfer query = ContentDelivery::Instance().GetDownloadSize(LABEL);
    co_await query;
    if (query.Succeeded()) {
        _downloadSize = float(query.TotalBytes());
    } else {
        Log::Info("Error with getting download size :: {}", query.Error());
    }
}

Routine GameDataDownloader::Fetch() {
    while (true) {
        progressObject->SetActive(true);
        messageLabel->SetText(LanguageUtility::GetDescription("DOWNLOAD_DATA"));
        fillImage->SetFillAmount(0);
        // Each try starts a new transfer, which is then polled once a frame.
        const ContentTransfer download = ContentDelivery::Instance().Download(LABEL);
        while (!download.IsDone()) {
            ShowProgress(download);
            co_await Wait::EndOfFrame();
        }
        if (download.Succeeded()) break;

        messageLabel->SetText(LanguageUtility::GetDescription("DOWNLOAD_FAILED"));
        fillImage->SetFillAmount(0);
        co_await AskToRetry("DOWNLOAD_DATA_ERROR");
    }
    // No progress update runs once the transfer is done, so the bar is filled here.
    fillImage->SetFillAmount(1);
    downloadSizeLabel->SetText("");
}

void GameDataDownloader::ShowProgress(const ContentTransfer& download) {
    const float total = GetMBSize(download.TotalBytes());
    const float downloaded = GetMBSize(download.DownloadedBytes());
    const float fill = InverseLerp(0, total, downloaded);
    fillImage->SetFillAmount(fill);
    // The cast cuts off the fraction: 1 MB of 4 MB shows "25 %", and 100 appears only at a full
    // bar.
    fillLabel->SetText(fmt::format("{} %", int(fill * 100)));
    downloadSizeLabel->SetText(fmt::format("{} MB / {} MB", downloaded, total));
}

Routine GameDataDownloader::AskToRetry(std::string messageKey) {
    // Cleared before the dialog opens, so that the answer to an earlier one cannot end this wait.
    _retry = false;
    NativeDialog::Instance().Show({
        .title = LanguageUtility::GetDescription("ERROR"),
        .message = LanguageUtility::GetDescription(messageKey),
        .buttons = {LanguageUtility::GetDescription("RETRY"), LanguageUtility::GetDescription("QUIT")},
        .pressed = Bind(this, &GameDataDownloader::OnDialogPressed),
    });
    do {
        co_await Wait::Frame();
    } while (!_retry);
}

void GameDataDownloader::OnDialogPressed(int button) {
    // Button 0 is RETRY, the first in the dialog's list. Any other value quits and leaves
    // AskToRetry waiting, so its caller does not go on.
    _retry = button == 0;
    if (!_retry) Application::Quit();
}

} // namespace KVRT::Initializer
