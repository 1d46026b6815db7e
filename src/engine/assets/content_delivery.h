#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/service.h"

namespace engine {

// A size query or a download; a routine can `co_await` it.
class ContentTransfer {
public:
    struct Status {
        bool done = true;
        std::string error;
        std::int64_t totalBytes = 0, downloadedBytes = 0;
    };

    bool IsDone() const { return status->done; }
    bool Succeeded() const { return status->done && status->error.empty(); }
    const std::string& Error() const { return status->error; }
    std::int64_t TotalBytes() const { return status->totalBytes; }
    std::int64_t DownloadedBytes() const { return status->downloadedBytes; }

    std::shared_ptr<Status> status = std::make_shared<Status>();
};

// Fetches the content of a label that is not on the device. This form is the game's: all its content ships with it.
class ContentDelivery : public Service<ContentDelivery, ContentDelivery> {
public:
    // The answer is the transfer's `TotalBytes`.
    virtual ContentTransfer GetDownloadSize(const std::string& label) { return {}; }
    virtual ContentTransfer Download(const std::string& label) { return {}; }
};

// Leaves every download unfinished, for a test to move along through its `status`.
struct FakeContentDelivery : ContentDelivery {
    ContentTransfer GetDownloadSize(const std::string&) override { return size; }
    ContentTransfer Download(const std::string&) override {
        *downloads.emplace_back().status = {.done = false, .totalBytes = size.TotalBytes()};
        return downloads.back();
    }

    ContentTransfer size;
    std::vector<ContentTransfer> downloads;
};

} // namespace engine
