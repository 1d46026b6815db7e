#include "core/review/review_control_utility.h"
#include "core/review/share_manager.h"
#include "core/tasks/common_utility.h"
#include "engine/app/application.h"
#include "engine/assets/assets.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "engine/platform/picture.h"
#include "engine/platform/picture_folder.h"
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

// The desktop's share keeps the picture in the picture folder and reports where; a folder it cannot write to reports
// nothing, so that no share is counted.
TEST(ShareManager, KeepsThePictureAndSaysWhere) {
    const Picture picture{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};
    std::vector<std::string> answers;
    const auto answer = [&answers](std::string path) { answers.push_back(std::move(path)); };

    ShareManager::Instance().ShareScreenShotUsingShareSheet(picture, "Screenshot_1.png", answer);
    PictureFolder::As<FakePictureFolder>().path = "/proc/no-pictures-here";
    ShareManager::Instance().ShareScreenShotUsingShareSheet(picture, "Screenshot_2.png", answer);

    const std::filesystem::path kept = std::filesystem::path(Files::DataFolder()) / "Screenshot_1.png";
    ASSERT_THAT(answers, testing::ElementsAre(kept.string(), ""));
    const auto written = Picture::Decode(*Files::Read(kept));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->rgba, picture.rgba);
}

} // namespace
} // namespace KVRT
