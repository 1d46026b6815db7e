// The box popups on the real top bar, played by touches.
#include "core/scene/popups.h"
#include "data/queries/bonus_box_utility.h"
#include "data/queries/language_utility.h"
#include "data/save/local_game_data.h"
#include "data/save/off_line_data_manager.h"
#include "data/save/off_line_data_utility.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/survey.h"
#include "engine/platform/device.h"
#include "engine/platform/display.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "rewards/boxes/bonus_box_message_popup_ui.h"
#include "rewards/boxes/bonus_box_open_popup_ui.h"
#include "rewards/boxes/gift_box_popup_ui.h"
#include "services/channel/stand_in/channel_stand_in.h"
#include "support/watched_display.h"
#include "tower/model/tower_manager.h"
#include "ui/top_bar/top_bar_fixture.h"
#include "ui/widgets/common_button.h"
#include "ui/widgets/common_toggle.h"

namespace KVRT {
namespace {

using AdType = ADManager::RewardAdType;
using Video = NibSDK::ChannelStandIn::Video;

class BoxPopups : public TopBarFixture {
protected:
    void SetUp() override {
        TopBarFixture::SetUp();
        Network::As().reachability = NetworkReachability::ViaLocalNetwork;
        test::RunFrames(2);
    }

    static void TapAndSettle(std::string_view path, double seconds = 0.6) {
        const auto node = test::FindShown(path);
        ASSERT_TRUE(node) << path;
        test::Tap(node);
        test::RunSeconds(seconds);
    }
    static bool Pressable(std::string_view path) {
        const auto node = test::FindShown(path);
        return node && node->Get<CommonButton>()->IsInteractable();
    }
    // Until every popup of the bar has gone and the goods have landed.
    static void Settle() {
        ASSERT_TRUE(
            test::RunUntil([] { return !test::FindShown("Group/Centre") && !test::FindShown("Group/Body"); }, 30));
        test::RunSeconds(1);
    }
};

TEST_F(BoxPopups, AGiftBoxShowsItsFillAndOpensOnlyWhenFull) {
    DataManager::BonusBoxInfo.SetBoxesCollected(19);
    Player().GoldKey = 1;
    Bar().OnOpenBonusBoxPop(AdType::NormalGiftBox);
    test::RunSeconds(1.5);
    EXPECT_EQ(test::FindShown("GiftBoxPopupUI/Group/Body/Details/Progress/Count")->Get<Text>()->GetText(), "19 / 20");
    EXPECT_NEAR(test::FindShown("Progress/Fill")->Get<Image>()->FillAmount(), 0.95f, 1e-4);
    EXPECT_FALSE(Pressable("OpenByKey"));
    EXPECT_FALSE(Pressable("OpenByVideo"));
    TapAndSettle("GiftBoxPopupUI/Group/Close");
    EXPECT_EQ(Player().GoldKey, 1);

    // Full, and no key: only the video opens it.
    DataManager::BonusBoxInfo.SetBoxesCollected(20);
    Player().GoldKey = 0;
    Bar().OnOpenBonusBoxPop(AdType::NormalGiftBox);
    test::RunSeconds(1.5);
    EXPECT_EQ(test::FindShown("Progress/Count")->Get<Text>()->GetText(), "Full!");
    EXPECT_FALSE(Pressable("OpenByKey"));
    EXPECT_TRUE(Pressable("OpenByVideo"));
    TapAndSettle("OpenByVideo", 6);
    Settle();
    EXPECT_EQ(Player().Gold(), 105);
    EXPECT_EQ(Player().Ruby(), 51);
    EXPECT_EQ(Player().MaterialInfo.GetMatrialCount(2), 1);
    EXPECT_EQ(DataManager::BonusBoxInfo.BoxesCollected, 0);
}

// The box and its details show a few frames after the tap, and find their pictures made: the box's atlas, sent in the
// tap's frame, took 5 ms of it, and the pale buttons of a box not yet full, each a grey copy of its part of the kit
// made from the whole page, 13 ms of the frame that first showed them.
TEST_F(BoxPopups, AGiftBoxsDetailsShowWithTheirPicturesMadeAhead) {
    auto& display = engine::Display::Install<test::WatchedDisplay>();
    test::RunFrames(1);
    DataManager::BonusBoxInfo.SetBoxesCollected(3);
    display.device.sent.clear();
    Bar().OnOpenBonusBoxPop(AdType::NormalGiftBox);
    test::RunFrames(1);
    ASSERT_FALSE(test::FindShown("GiftBoxPopupUI/Group/Body/Details"));
    ASSERT_TRUE(test::RunUntil([] { return bool(test::FindShown("GiftBoxPopupUI/Group/Body/Details")); }, 5));
    test::RunFrames(1);
    ASSERT_FALSE(Pressable("OpenByKey"));
    int pale = 0;
    for (const auto& sent : display.device.sent) {
        EXPECT_FALSE(sent.madeThen) << sent.width << " x " << sent.height;
        pale += sent.texture->IsSpare();
    }
    EXPECT_GE(pale, 2) << "the pale buttons' grey copies";
}

TEST_F(BoxPopups, AVipOpensAFullBoxForNothingAndNoOtherBox) {
    Player().SetOldVip(true);
    Player().GoldKey = 0;
    DataManager::BonusBoxInfo.SetBoxesCollected(3);
    Bar().OnOpenBonusBoxPop(AdType::NormalGiftBox);
    test::RunSeconds(1.5);
    EXPECT_FALSE(Pressable("OpenByVip")) << "an empty box pays nothing, even to a VIP";
    TapAndSettle("GiftBoxPopupUI/Group/Close");

    DataManager::BonusBoxInfo.SetBoxesCollected(20);
    Bar().OnOpenBonusBoxPop(AdType::NormalGiftBox);
    test::RunSeconds(1.5);
    TapAndSettle("OpenByVip");
    Settle();
    EXPECT_EQ(Player().GoldKey, 0);
    EXPECT_EQ(Player().Gold(), 105);
}

// The key and the box's goods are one trade: saved together at the tap, before the box is even shown, so that a
// kill while it opens leaves the key with its box or the goods without their key, never the key spent alone.
TEST_F(BoxPopups, AGiftBoxOpenedByKeyIsPaidAndGrantedAtTheTap) {
    DataManager::BonusBoxInfo.SetBoxesCollected(20);
    Player().GoldKey = 1;
    Bar().OnOpenBonusBoxPop(AdType::NormalGiftBox);
    test::RunSeconds(1.5);
    TapAndSettle("OpenByKey", 0);
    test::RunFrames(1);
    const auto disk = KVRTUtility::OffLineDataUtility::LoadData<LocalGameData>(OffLineDataManager::kSavePath);
    ASSERT_TRUE(disk);
    EXPECT_EQ(disk->GetPlayerInfoData().GoldKey, 0);
    EXPECT_EQ(disk->GetPlayerInfoData().RealGold, 105);
    EXPECT_EQ(DataManager::BonusBoxInfo.BoxesCollected, 0);
    Settle();
    EXPECT_EQ(Player().GoldKey, 0);
    EXPECT_EQ(Player().Gold(), 105);

    // A key spent elsewhere while the popup showed it: the box stays shut and says why.
    DataManager::BonusBoxInfo.SetBoxesCollected(20);
    Player().GoldKey = 1;
    Bar().OnOpenBonusBoxPop(AdType::NormalGiftBox);
    test::RunSeconds(1.5);
    Player().GoldKey = 0;
    TapAndSettle("OpenByKey");
    EXPECT_EQ(Player().Gold(), 105);
    EXPECT_EQ(DataManager::BonusBoxInfo.BoxesCollected, 20);
    EXPECT_TRUE(test::FindShown("MessageBox"));
}

TEST_F(BoxPopups, ABoxClosedBeforeItsGoodsLandStillPaysOnce) {
    DataManager::BonusBoxInfo.SetBoxesCollected(20);
    Bar().BonusBoxPopInstance()->Open(BoxType::BonusBox);
    test::RunSeconds(0.3);
    Bar().BonusBoxPopInstance()->ClosePopUp(true);
    EXPECT_EQ(Player().Gold(), 105);
    EXPECT_EQ(DataManager::BonusBoxInfo.BoxesCollected, 0);
    test::RunSeconds(8);
    EXPECT_EQ(Player().Gold(), 105);
    EXPECT_EQ(Player().Ruby(), 51);
}

// The try-out opens a box of the kind it is set to, with nothing to call back, and closes it again.
TEST_F(BoxPopups, TheTryOutOpensABoxOfItsKindAndClosesIt) {
    const auto popup = Bar().BonusBoxPopInstance();
    popup->_testType = BoxType::LuckyBox;
    popup->OpenTest();
    test::RunSeconds(0.5);
    ASSERT_TRUE(FindPressable("OpenBox"));
    EXPECT_EQ(popup->_boxSpine->Skin(), "LuckyBox");
    popup->CloseTest();
    test::RunSeconds(1);
    EXPECT_FALSE(test::FindShown("OpenBox"));
}

// However a box ends, the bar ends on what the player has: tapped, or closed before its goods flew.
TEST_F(BoxPopups, TheCountersEndOnTheBalancesHoweverABoxEnds) {
    constexpr int kOneTicketBox = 7; // and the fifty gold of every lucky box
    struct Case {
        const char* name;
        BoxType type;
        bool tapped;
    };
    for (const Case& box : {Case{"lucky box, tapped", BoxType::LuckyBox, true},
                            Case{"lucky box, closed at once", BoxType::LuckyBox, false},
                            Case{"gift box, closed at once", BoxType::BonusBox, false}}) {
        SCOPED_TRACE(box.name);
        DataManager::BonusBoxInfo.SetBoxesCollected(20);
        const int gold = Player().Gold(), tickets = Player().Ticket();
        Bar().BonusBoxPopInstance()->Open(box.type, {}, kOneTicketBox);
        if (box.tapped) {
            ASSERT_TRUE(test::RunUntil([] { return bool(FindPressable("OpenBox")); }, 5));
            test::Tap(FindPressable("OpenBox"));
        } else {
            test::RunSeconds(0.3);
            Bar().BonusBoxPopInstance()->ClosePopUp(true);
        }
        test::RunSeconds(8);
        EXPECT_GT(Player().Gold(), gold);
        if (box.type == BoxType::LuckyBox) EXPECT_EQ(Player().Ticket(), tickets + 1);
        for (const GoodsType goods : {GoodsType::Gold, GoodsType::Ruby, GoodsType::Ticket}) {
            const int balance = goods == GoodsType::Gold   ? Player().Gold()
                                : goods == GoodsType::Ruby ? Player().Ruby()
                                                           : Player().Ticket();
            EXPECT_EQ(Bar().CounterOf(goods)->ShownAmount(), balance) << int(goods);
        }
        // Nothing left waiting rides along with the next flight.
        const int rubies = Player().Ruby();
        Goods().SetGoodsGetAnimation(GoodsType::Ruby, Vec3{0}, 3, false, false, false);
        Goods().StartGoodsGetAnimation(0, [] { Player().AddRuby(3); });
        test::RunSeconds(4);
        EXPECT_EQ(Bar().CounterOf(GoodsType::Gold)->ShownAmount(), Player().Gold());
        EXPECT_EQ(Bar().CounterOf(GoodsType::Ruby)->ShownAmount(), rubies + 3);
    }
}

// The box fades out once its goods have landed, and then closes: a tap as it fades, or a change of scene that
// kills every tween, left it open for good, a dim over the screen that nothing closed.
TEST_F(BoxPopups, ABoxClosesOnceItsGoodsHaveLandedWhateverCutsItsFadeShort) {
    constexpr int kOneTicketBox = 7;
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"tapped as it fades", [] { test::Tap(FindPressable("OpenBox")); }},
        {"its fade cut short by a scene's end", [] { Tween::KillAll(); }},
    };
    for (const auto& [name, interrupt] : cases) {
        SCOPED_TRACE(name);
        const int gold = Player().Gold();
        bool closed = false;
        Bar().BonusBoxPopInstance()->Open(
            BoxType::LuckyBox, [&closed] { closed = true; }, kOneTicketBox);
        // Granted as it opens; once its goods have landed the box fades.
        EXPECT_GT(Player().Gold(), gold);
        ASSERT_TRUE(test::RunUntil(
            [] {
                const auto centre = test::FindShown("BonusBoxOpenPopupUI/Group/Centre");
                return centre && centre->Get<CanvasGroup>()->Alpha() < 1 && FindPressable("OpenBox");
            },
            10));
        interrupt();
        EXPECT_TRUE(test::RunUntil([&closed] { return closed; }, 3));
        test::RunSeconds(1);
        EXPECT_FALSE(test::FindShown("BonusBoxOpenPopupUI/Group"));
    }
}

TEST_F(BoxPopups, AnEmptyRewardBoxClosesByItself) {
    TowerManager::Instance().RewardBoxDic.Clear();
    bool closed = false;
    Bar().BonusBoxPopInstance()->Open(BoxType::RewardBox, [&closed] { closed = true; });
    test::RunSeconds(2);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(test::FindShown("BonusBoxOpenPopupUI/Group"));
}

TEST_F(BoxPopups, ARewardBoxIsTakenOnlyOnceItOpens) {
    auto& pending = TowerManager::Instance().RewardBoxDic;
    pending = {{RewardType::Gold, 30}, {RewardType::Ruby, 2}};
    int taken = 0;
    const auto offer = [&taken] {
        Bar().OnOpenBonusBoxPop(AdType::TowerRewardBox, {}, {}, 0, false, {}, [&taken] { ++taken; });
        test::RunSeconds(1.5);
    };
    offer();
    EXPECT_EQ(test::FindShown("Rewards/Chips/Reward1/Count")->Get<Text>()->GetText(), "x30");
    EXPECT_EQ(test::FindShown("Rewards/Chips/Reward3/Count")->Get<Text>()->GetText(), "x2");

    NibSDK::ChannelStandIn::Instance().SetNextVideo(Video::Skipped);
    TapAndSettle("Double", 8);
    EXPECT_EQ(taken, 0) << "a video that was not watched leaves the box";
    EXPECT_EQ(pending.Get(RewardType::Gold), 30);
    EXPECT_EQ(Player().Gold(), 100);

    offer();
    TapAndSettle("Double", 6);
    Settle();
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(Player().Gold(), 160);
    EXPECT_EQ(Player().Ruby(), 54);
    EXPECT_TRUE(pending.empty());
}

TEST_F(BoxPopups, APlainRewardBoxNeedsTheNetworkAndLeavingGrantsNothing) {
    auto& pending = TowerManager::Instance().RewardBoxDic;
    pending = {{RewardType::Gold, 30}};
    Network::As().reachability = NetworkReachability::NotReachable;
    test::RunFrames(2);
    Bar().OnOpenBonusBoxPop(AdType::TowerRewardBox);
    test::RunSeconds(1.5);
    TapAndSettle("Take");
    EXPECT_TRUE(test::FindShown("MessageBox/Confirm"));
    TapAndSettle("MessageBox/Confirm");
    TapAndSettle("BonusBoxMessagePopupUI/Group/Close");
    EXPECT_EQ(Player().Gold(), 100);
    EXPECT_EQ(pending.Get(RewardType::Gold), 30);

    // A player without a key who asks for one is offered the shop, and the switch stays off.
    Bar().OnOpenBonusBoxPop(AdType::TowerRewardBox);
    test::RunSeconds(1.5);
    TapAndSettle("UseKeySwitch");
    EXPECT_TRUE(test::FindShown("Buttons/Cancel"));
    TapAndSettle("Buttons/Cancel");
    EXPECT_FALSE(Bar().BonusBoxPopMsgInstance()->_toggle->IsOn());
}

// A VIP's reward box opens free: the key switch stands on with the crown and takes no touch, no key count stands
// beside it, and the words say that no key is spent, which taking the box bears out. Anyone else sees the key road.
TEST_F(BoxPopups, AVipsRewardBoxSaysItOpensFreeAndSpendsNoKey) {
    const auto text = [](std::string_view path) { return test::FindShown(path)->Get<Text>()->GetText(); };
    const struct {
        const char* who;
        bool lifetime, subscriber;
    } cases[] = {{"lifetime VIP", true, false}, {"pass holder", false, true}, {"player", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.who);
        Player().SetOldVip(c.lifetime);
        Player().SetVipSubscriber(c.subscriber);
        Player().GoldKey = 1;
        const bool vip = c.lifetime || c.subscriber;
        TowerManager::Instance().RewardBoxDic = {{RewardType::Gold, 30}};
        Bar().OnOpenBonusBoxPop(AdType::TowerRewardBox);
        test::RunSeconds(1.5);
        EXPECT_EQ(text("KeyRow/UseKey"),
                  LanguageUtility::GetDescription(vip ? "LOBBY_USE_BOXKEY_VIP_TXT" : "LOBBY_USE_BOXKEY_TXT"));
        EXPECT_EQ(text("KeyTip"), LanguageUtility::GetDescription(vip ? "LOBBY_BOXKEY_VIP_TIP" : "LOBBY_BOXKEY_TIP"));
        EXPECT_EQ(bool(test::FindShown("KeyRow/KeyCount")), !vip);
        EXPECT_EQ(bool(test::FindShown("UseKeySwitch/Face/On/VipMark")), vip);
        EXPECT_EQ(bool(FindPressable("UseKeySwitch")), !vip);
        EXPECT_EQ(Bar().BonusBoxPopMsgInstance()->_toggle->IsOn(), vip);
        if (!vip) {
            TapAndSettle("BonusBoxMessagePopupUI/Group/Close");
            continue;
        }
        TapAndSettle("Take");
        Settle();
        EXPECT_EQ(Player().GoldKey, 1) << "no key is spent";
        EXPECT_TRUE(TowerManager::Instance().RewardBoxDic.empty());
    }
}

// Each kind says that it is empty in its own words, after the box has opened, and closes with one press.
TEST_F(BoxPopups, AnEmptyBoxSaysSoInTheWordsOfItsKind) {
    const struct {
        BoxType kind;
        const char *title, *message;
    } cases[] = {{BoxType::MaterialBox, "Material Box", "Play songs to find materials."},
                 {BoxType::BonusBox, "Gift Box", "Catch gift boxes in songs to fill it."}};
    for (const auto& [kind, title, message] : cases) {
        SCOPED_TRACE(title);
        int closed = 0;
        const auto popup = Popups::Get<BonusBoxEmptyPopupUI>(Bar().GetNode());
        ASSERT_TRUE(popup);
        popup->Open(kind, [&closed] { ++closed; });
        EXPECT_FALSE(test::FindShown("BonusBoxEmptyPopupUI/Group/Body/Details")) << "shown before the box opens";
        test::RunSeconds(2.5);
        EXPECT_EQ(test::FindShown("BonusBoxEmptyPopupUI/Group/Ribbon/Title")->Get<Text>()->GetText(), title);
        EXPECT_EQ(test::FindShown("Details/Empty")->Get<Text>()->GetText(), "It's empty!");
        EXPECT_EQ(test::FindShown("Details/Message")->Get<Text>()->GetText(), message);
        test::Shot(fmt::format(SHOTS_DIR "/box_empty_{}.png", int(kind)));
        TapAndSettle("Details/Confirm");
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(test::FindShown("BonusBoxEmptyPopupUI/Group"));
    }
}

} // namespace
} // namespace KVRT
