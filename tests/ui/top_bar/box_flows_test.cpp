#include "layouts/kit/basics.h"
#include "rewards/boxes/bonus_box_message_popup_ui.h"
#include "rewards/boxes/bonus_box_open_popup_ui.h"
#include "rewards/boxes/gift_box_popup_ui.h"
#include "services/channel/stand_in/channel_stand_in.h"
#include "ui/top_bar/top_bar_fixture.h"

namespace KVRT {
namespace {

using AdType = ADManager::RewardAdType;
using Steps = std::vector<std::string>;

// What the popups were asked to do, and the choices that they offer.
struct {
    Steps steps;
    Action<> closeBox, decline, doubleIt;
    Action<bool> confirm;
    Action<GiftBoxPopupUI::CollectMode> collect;
} seen;

// A stand-in takes its popup's place and shows nothing, so its layout fills none of the popup's members: it lists
// only its own, which are none.
template <class Popup>
struct StandIn : Popup {
    void DeclareWiring(::engine::Wiring&) const override {}
};

struct FakeBox : StandIn<BonusBoxOpenPopupUI> {
    // The text carries the type as a number and then the options: type 1 with a nonzero key count
    // gives "box 1 for a key", type 4 doubled gives "box 4 doubled".
    void Open(BoxType type, Action<> onClose, int, bool, bool isDouble, int keys) override {
        seen.steps.push_back(
            fmt::format("box {}{}{}", int(type), isDouble ? " doubled" : "", keys ? " for a key" : ""));
        seen.closeBox = onClose;
    }
};

struct FakeMessage : StandIn<BonusBoxMessagePopupUI> {
    // Adds no step, so in the expected lists a reward box goes straight from the request to "box
    // 4".
    void Open(int, BoxType, Action<bool> confirm, Action<> close, Action<> doubleIt, const std::string&) override {
        seen.confirm = confirm;
        seen.decline = close;
        seen.doubleIt = doubleIt;
    }
};

struct FakeGift : StandIn<GiftBoxPopupUI> {
    void Open(Action<CollectMode> collect, Action<> close) override {
        seen.steps.push_back("gift");
        seen.collect = collect;
        seen.decline = close;
    }
};

class BoxFlowsTest : public TopBarFixture {
protected:
    void SetUp() override {
        kit::PrefabLayout("UI/BonusBoxOpenPopupUI", [](Node& root) { root.Add<FakeBox>(); });
        kit::PrefabLayout("UI/BonusBoxMessagePopupUI", [](Node& root) { root.Add<FakeMessage>(); });
        kit::PrefabLayout("UI/GiftBoxPopupUI", [](Node& root) { root.Add<FakeGift>(); });
        TopBarFixture::SetUp();
        // Only the steps are cleared; the callbacks of an earlier test stay until a new Open
        // overwrites them.
        seen.steps.clear();
    }

    static void Open(AdType type) {
        Bar().OnOpenBonusBoxPop(
            type, [](bool done) { seen.steps.push_back(done ? "complete" : "failed"); },
            [] { seen.steps.push_back("cancel"); });
    }
};

// The roulette request is cancelled at once, the first gift box opens, and the second is cancelled
// because the first still waits. The exchange hands over the steps and empties the list for the
// next part.
TEST_F(BoxFlowsTest, OneGiftBoxAtATimeAndEveryRequestIsAnswered) {
    Open(AdType::Roulette);
    Open(AdType::NormalGiftBox);
    Open(AdType::NormalGiftBox);
    EXPECT_EQ(std::exchange(seen.steps, {}), (Steps{"cancel", "gift", "cancel"}));

    // Declining answers the waiting request with "cancel" and frees the place, so the next gift
    // box can open.
    seen.decline();
    Open(AdType::NormalGiftBox);
    seen.collect(GiftBoxPopupUI::CollectMode::GoldKey);
    seen.closeBox();
    // This request asks nothing first: it goes straight to a box, of type 3.
    Open(AdType::None);
    seen.closeBox();
    EXPECT_EQ(seen.steps, (Steps{"cancel", "gift", "box 1 for a key", "complete", "box 3", "complete"}));
}

TEST_F(BoxFlowsTest, ARewardBoxIsDoubledAtOnceForAVip) {
    Open(AdType::TowerRewardBox);
    seen.confirm(false);
    seen.closeBox();
    Player().SetOldVip(true);
    Open(AdType::TowerRewardBox);
    // No frame runs before closeBox, so the doubled box must open within this very call. Without
    // the VIP state, the next test has to let a video play first.
    seen.doubleIt();
    seen.closeBox();
    EXPECT_EQ(seen.steps, (Steps{"box 4", "complete", "box 4 doubled", "complete"}));
}

TEST_F(BoxFlowsTest, OnlyAVideoWatchedToItsEndOpensTheBox) {
    // The setting holds for one video: the gift box stays shut after it, with neither "complete"
    // nor "cancel", while the video for the reward box below runs to its end and opens the box
    // doubled.
    NibSDK::ChannelStandIn::Instance().SetNextVideo(NibSDK::ChannelStandIn::Video::Skipped);
    Open(AdType::NormalGiftBox);
    seen.collect(GiftBoxPopupUI::CollectMode::RewardedAd);
    test::RunSeconds(10);
    EXPECT_EQ(std::exchange(seen.steps, {}), Steps{"gift"});

    Open(AdType::TowerRewardBox);
    seen.doubleIt();
    test::RunSeconds(10);
    seen.closeBox();
    EXPECT_EQ(seen.steps, (Steps{"box 4 doubled", "complete"}));
}

} // namespace
} // namespace KVRT
