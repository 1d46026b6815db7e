#include "data/queries/language_utility.h"
#include "data/state/saved_keys.h"
#include "engine/app/application.h"
#include "engine/assets/assets.h"
#include "engine/assets/atlas.h"
#include "engine/base/time.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "services/ads/ad_result_queue.h"
#include "services/ads/fake_adwick.h"
#include "services/channel/game_setting.h"
#include "services/channel/nib_sdk_callback.h"
#include "services/channel/stand_in/channel_stand_in.h"
#include "services/channel/stand_in/reward_video_card.h"
#include "services/channel/toast_mgr.h"
#include "services/screen_helpers.h"

namespace KVRT {
namespace {

using namespace test;
using NibSDK::ChannelStandIn;
using NibSDK::RewardVideoCard;
using testing::ElementsAre;
using testing::Gt;
using testing::IsEmpty;
using testing::Pair;

constexpr auto kType = ADManager::RewardAdType::Continue;

class RewardedVideo : public testing::Test {
protected:
    void Ask(bool yaro = false) {
        ADManager::Instance().ShowAd(
            ADManager::AdFormat::REWARDED_VIDEO, kType, {}, [this](bool success, auto) { outcomes.push_back(success); },
            {}, false, yaro);
    }
    // Four seconds outlast the three of a video, so a second, late answer would be caught as well.
    // The wait counts frames and not game time, so it passes even while the time scale is 0.
    // Clearing the outcomes lets one test ask again.
    void ExpectOnly(bool outcome) {
        RunSeconds(4);
        EXPECT_THAT(outcomes, ElementsAre(outcome));
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(FindShown("RewardVideoCard"));
        outcomes.clear();
    }

    std::vector<bool> outcomes;
};

TEST_F(RewardedVideo, WatchedFreezesTheGameForThreeSecondsAndRewards) {
    Ask();
    // Just short of the video's three seconds: the card is still up and no answer has come.
    RunSeconds(2.9);
    EXPECT_TRUE(FindShown("RewardVideoCard"));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_THAT(outcomes, IsEmpty());
    ExpectOnly(true);
}

// As every screen that shows ads takes its results: one a frame, from its own queue.
struct QueueingScreen : Component {
    void OnFrame() override {
        // The frame's number is kept with the result, so the test can tell that it was applied
        // after the frame of the request.
        if (const auto result = queue.Take()) applied.emplace_back(result->_rewardResult, Time::FrameCount());
    }
    AdResultQueue queue;
    std::vector<std::pair<bool, std::int64_t>> applied;
};

TEST_F(RewardedVideo, AScreenAppliesEachEndingOnceOnALaterFrame) {
    auto& screen = Node::Create("Screen").Add<QueueingScreen>();
    const std::pair<ChannelStandIn::Video, bool> endings[] = {
        {ChannelStandIn::Video::Ready, true},
        {ChannelStandIn::Video::Skipped, false},
        {ChannelStandIn::Video::Unavailable, false},
    };
    for (const auto& [video, rewarded] : endings) {
        ChannelStandIn::Instance().SetNextVideo(video);
        const std::int64_t asked = Time::FrameCount();
        ADManager::Instance().ShowAd(ADManager::AdFormat::REWARDED_VIDEO, kType, {}, screen.queue.Receiver());
        // Even an ending that arrives inside ShowAd waits in the queue until the screen's next
        // OnFrame.
        EXPECT_TRUE(screen.applied.empty());
        RunSeconds(4);
        EXPECT_THAT(screen.applied, ElementsAre(Pair(rewarded, Gt(asked))));
        EXPECT_EQ(Time::Scale(), 1);
        screen.applied.clear();
    }
    // Unavailable is the last of the endings, so its toast is the one whose text remains.
    EXPECT_EQ(ToastMgr::Instance().toastText->GetText(), LanguageUtility::GetDescription("暂时没有广告！"));
}

TEST_F(RewardedVideo, TheGameStaysFrozenAfterAVisitToTheBackground) {
    StartInLobby();
    Ask();
    RunSeconds(1);
    // Coming back from the background must not set the time scale to 1 while the card is still up.
    Application::SetPaused(true);
    Application::SetPaused(false);
    RunFrames();
    EXPECT_EQ(Time::Scale(), 0);
    ExpectOnly(true);
}

TEST_F(RewardedVideo, SkippedByThePlayerOrByScriptFails) {
    Ask();
    RunSeconds(0.5);
    // The video has over two seconds left here, and ExpectOnly runs past its natural end, so a
    // reward after the skip would show.
    Press("SkipVideo");
    ExpectOnly(false);

    // The choice holds for one video only: the request after the skipped one is rewarded again.
    ChannelStandIn::Instance().SetNextVideo(ChannelStandIn::Video::Skipped);
    Ask();
    ExpectOnly(false);
    Ask();
    ExpectOnly(true);
}

TEST_F(RewardedVideo, UnavailableShowsTheToastInEveryScene) {
    StartInLobby();
    Network::As().reachability = NetworkReachability::NotReachable;
    // The toast is destroyed after the first round, so the second passes only if a new one is made
    // on demand.
    for (int scene = 0; scene < 2; ++scene) {
        Ask();
        RunSeconds(0.5);
        ASSERT_TRUE(FindShown("ChannelToast"));
        EXPECT_EQ(ToastMgr::Instance().toastText->GetText(), "No video is ready. Try again soon.");
        ExpectOnly(false);
        // ExpectOnly has run four seconds, by which time the toast must have left by itself.
        EXPECT_FALSE(FindShown("ChannelToast"));
        ToastMgr::Instance().GetNode().DestroyNow(); // as a scene change does
    }
}

TEST_F(RewardedVideo, AnUnknownAnswerFailsAndALateOneIsIgnored) {
    Ask();
    // Answers while the card is still playing. An answer of no known meaning counts as a failure,
    // and anything the card sends at its end must add no second outcome.
    NibSDK::NibSDKCallback::InitCallback().Dowork(NibSDK::FromAndroid::onResult, "2");
    ExpectOnly(false);
}

TEST_F(RewardedVideo, ASecondRequestDoesNotTakeTheFirstOnesReward) {
    Ask();
    Ask();
    RunSeconds(4);
    // Two requests earn one reward, and the failure comes first.
    EXPECT_THAT(outcomes, ElementsAre(false, true));
}

TEST_F(RewardedVideo, ALostRequestFailsAndUnfreezes) {
    struct BrokenHost : Object, NativeBridge {
        Value Call(std::string_view, const std::vector<Value>& arguments) override {
            // Calls without arguments succeed, so the request gets as far as one that carries
            // arguments, and that one throws.
            if (arguments.empty()) return true;
            throw std::runtime_error("the activity is gone");
        }
    } host;
    NativeBridge::SetCurrent(host);
    // The exception has to end up in the log as an error, not escape from ShowAd.
    const ExpectedError error("the activity is gone");
    Ask();
    ExpectOnly(false);
}

TEST_F(RewardedVideo, SomeRewardsNeedNoVideo) {
    Ask(true);
    GameSetting::Instance().appChannelType = GameSetting::ChannelType::NoAd;
    Ask();
    SavedKeys::SetInt("YaroRemoveAds", 1);
    Ask();
    // No frame has run since the requests, so these rewards come within the call itself, and no
    // native bridge was ever set up for them.
    EXPECT_THAT(outcomes, ElementsAre(true, true, true));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(NativeBridge::Current());
}

// A card is built anew for each video: its pictures must not depend on reading their atlas again in mid-game.
TEST_F(RewardedVideo, EveryCardHasItsPicturesThoughTheirAtlasCannotBeReadAgain) {
    // Shared, because the registered loader holds its own copy and can outlive the locals of this
    // test.
    const auto reads = std::make_shared<int>(0);
    Assets::RegisterLoader(fmt::format("/{}.spriteatlas", RewardVideoCard::kArt),
                           [reads](const std::string& address, std::string bytes) -> std::shared_ptr<Asset> {
                               // The first read gives the atlas and later ones give nothing, so
                               // the second and third cards depend on what was kept.
                               if ((*reads)++ > 0) return nullptr;
                               return std::make_shared<Atlas>(address, bytes);
                           });
    for (int video = 0; video < 3; ++video) {
        Ask();
        RunSeconds(1);
        EXPECT_TRUE(FindShown("Mascot"));
        ExpectOnly(true);
    }
}

TEST_F(RewardedVideo, TheBackKeyNeitherReachesTheGameUnderTheCardNorQuits) {
    Ask();
    Input::PressBack();
    RunFrames();
    EXPECT_FALSE(Input::BackPressed());
    ExpectOnly(true);

    // With the card gone the same press does reach the game, which shows that it was the card that
    // held back the first one.
    Input::PressBack();
    RunFrames();
    EXPECT_TRUE(Input::BackPressed());
    RunSeconds(1);
    EXPECT_FALSE(Application::IsQuitting());
}

TEST(AdResultQueue, KeepsArrivalOrderAndItsReceiverOutlivesIt) {
    auto queue = std::make_unique<AdResultQueue>();
    const auto receiver = queue->Receiver();
    receiver(true, kType);
    receiver(false, kType);
    EXPECT_TRUE(queue->Take().value()._rewardResult);
    EXPECT_FALSE(queue->Take().value()._rewardResult);
    EXPECT_FALSE(queue->Take());
    // The receiver is called once more after this. It must notice that its queue is gone and drop
    // the result, not write to freed memory.
    queue.reset();
    receiver(true, kType);
}

TEST(Adwick, RelaysItsServicesEventsOnce) {
    std::vector<bool> closed;
    // Added before any service exists, and must still hear the events of the one set later.
    Adwick::RewardedAdClosedEvent.Add([&closed](bool watched) { closed.push_back(watched); });
    EXPECT_FALSE(Adwick::ShowRewardedAd());

    Adwick::Init(Node::Create("Fake").Add<SmallKit::Adwick::FakeAdwick>());
    // A second Init must neither replace the service nor subscribe to it again, or `closed` would
    // not hold exactly one entry.
    Adwick::Init();
    ASSERT_TRUE(Adwick::ShowRewardedAd());
    RunFrames();
    Press("Watch");
    EXPECT_THAT(closed, ElementsAre(true));
}

} // namespace
} // namespace KVRT
