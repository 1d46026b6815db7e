/*
 * Runs the download screen against a fake content server, network and native dialog. The fixture
 * sets the pending size, loads the scene and starts the download task; the tests then change the
 * fakes' state and run frames so that the task notices. Button 0 of the dialog tries again and
 * button 1 quits.
 */
#include "core/startup/game_data_downloader.h"

#include "core/startup/initializer_scene.h"
#include "engine/app/application.h"
#include "engine/assets/content_delivery.h"
#include "engine/canvas/text.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "support/frames.h"

namespace KVRT::Initializer {
namespace {

using namespace test;

struct Downloader : testing::Test {
    Task Start(std::int64_t bytes) {
        server.size.status->totalBytes = bytes;
        Scenes::LoadNow("Initializer");
        // Keeps the scene's own start-up from running beside the download that the test starts
        // itself.
        Scenes::FindByType<InitializerScene>()->SetEnabled(false);
        screen = Scenes::FindByType<GameDataDownloader>();
        return screen->StartTask(screen->Download());
    }

    FakeContentDelivery& server = ContentDelivery::Install<FakeContentDelivery>();
    FakeNativeDialog& dialog = NativeDialog::As();
    Ref<GameDataDownloader> screen;
};

TEST_F(Downloader, NeedsNoConnectionWhenNothingIsPending) {
    Network::As().reachability = NetworkReachability::NotReachable;
    // No frame has run yet, so with nothing to fetch the task must finish within its start.
    EXPECT_TRUE(Start(0).IsDone());
}

TEST_F(Downloader, RetriesThroughBeingOfflineAndAFailure) {
    Network::As().reachability = NetworkReachability::NotReachable;
    const Task task = Start(3 << 20);
    EXPECT_TRUE(server.downloads.empty());
    Network::As().reachability = NetworkReachability::ViaCarrier;
    dialog.Press(0);
    RunFrames(2);

    server.downloads.at(0).status->downloadedBytes = (1 << 20) - 1;
    RunFrames();
    // One byte short of 1 MB reads 0.99, so the size is cut off and not rounded up to 1.
    EXPECT_EQ(screen->downloadSizeLabel->GetText(), "0.99 MB / 3 MB");
    *server.downloads.at(0).status = {.done = true, .error = "lost"};
    RunFrames(2);
    dialog.Press(0);
    RunFrames(2);

    EXPECT_FALSE(task.IsDone());
    // The retry is a new request at index 1; the failed one stays at index 0.
    server.downloads.at(1).status->done = true;
    RunFrames(2);
    EXPECT_TRUE(task.IsDone());
    EXPECT_FALSE(Application::IsQuitting());
}

TEST_F(Downloader, QuitsOnTheOtherButton) {
    Network::As().reachability = NetworkReachability::NotReachable;
    Start(1);
    dialog.Press(1);
    EXPECT_TRUE(Application::IsQuitting());
}

} // namespace
} // namespace KVRT::Initializer
