#include "core/review/review_control_utility.h"
#include "core/review/share_manager.h"
#include "core/tasks/common_utility.h"
#include "engine/app/application.h"
#include "engine/assets/assets.h"
#include "engine/platform/http.h"
#include "support/frames.h"

namespace KVRT {
namespace {

// Answers with the error that was reported, if any.
std::string Download(HttpResponse response) {
    Http::As().server = [response](const HttpRequest&) { return response; };
    std::string error;
    CommonUtility::StartTask(ReviewControlUtility::ReviewControlDataLoad([&](std::string text) { error = text; }));
    test::RunFrames(3);
    return error;
}

TEST(ReviewControl, OnlyASoundDownloadReplacesTheTable) {
    // The first frames bring the poller online, which until then makes a load read the shipped table.
    Download({});
    EXPECT_FALSE(ReviewControlUtility::IsTestEnverment());

    const std::string shipped = Resources::Text("CSVData/ReviewControlData").value();
    const std::string review =
        shipped.substr(0, shipped.find("TEST_VERSION")) + "TEST_VERSION," + Application::Version();
    EXPECT_EQ(Download({.status = 200, .body = review}), "");
    EXPECT_TRUE(ReviewControlUtility::IsTestEnverment());

    EXPECT_NE(Download({.status = 404, .body = shipped}), "");
    EXPECT_EQ(Download({.status = 200}), "data is null or empty");
    EXPECT_TRUE(ReviewControlUtility::IsTestEnverment());
}

// This edition has no share sheet, so nothing is ever reported as shared.
TEST(ShareManager, NeverReportsAShare) {
    bool shared = false;
    ShareManager::Instance().ShareScreenShotUsingShareSheet([&shared] { shared = true; });
    test::RunFrames(3);
    EXPECT_FALSE(shared);
}

} // namespace
} // namespace KVRT
