#include "data/state/saved_keys.h"
#include "engine/platform/settings.h"
#include "services/channel/channel_builders.h"
#include "services/channel/game_setting.h"
#include "services/channel/ios/ios_orrin_call_back.h"
#include "services/channel/mini/ktt_control.h"
#include "services/channel/nib_sdk_callback.h"
#include "services/channel/nib_sdk_manager.h"
#include "services/channel/samples/sample_panels.h"
#include "services/screen_helpers.h"

namespace NibSDK {
namespace {

using namespace test;
using testing::ElementsAre;

// Requests go out through this object; the delegates that hear the answers are on Channel().
NibSDKManager& Sdk() {
    return NibSDKManager::Instance();
}

NibSDKInterface& Channel() {
    return NibSDKManager::_nibSDKInterface();
}

struct RecordingHost : Object, NativeBridge {
    // A call without arguments is answered with true and not recorded. Any other must carry an
    // integer code and then a string, since std::get throws on another type.
    Value Call(std::string_view method, const std::vector<Value>& arguments) override {
        if (arguments.empty()) return true;
        EXPECT_EQ(method, "ReciveMessageFromOrrin");
        sent.push_back(fmt::format("{} {}", std::get<std::int64_t>(arguments[0]), std::get<std::string>(arguments[1])));
        return {};
    }
    std::vector<std::string> sent;
};

TEST(AndroidBridge, SendsEachRequestUnderItsCode) {
    RecordingHost host;
    // Set before the first Sdk() call, so that all the requests below meet this host.
    NativeBridge::SetCurrent(host);
    NIBPayParamsBuilder order;
    order.productId = order.productName = order.productDesc = order.extension = "x";

    // Without a login the payment is replaced by a login request, the "1 " that opens the expected
    // list.
    Sdk().Pay(order.builder()); // logs in instead
    Sdk().IsLogin = true;
    // Has a product id but no name or description, and leaves no message: one payment is expected,
    // not two.
    Sdk().Pay({.productId = "nameless"});
    Sdk().Pay(order.builder());
    Sdk().ShowBanners("top", "once");
    Sdk().ShowBanner("top");
    Sdk().UmCustomeEvent("a");
    Sdk().UmCustomeEvents("a", "b");
    // The three parts travel as one text joined by underscores, "1_a_b", so an underscore within
    // the data looks the same as a separator.
    Sdk().SetGameArchive("1", "a_b", {});
    // An empty text goes out as "default".
    Sdk().GetBlockedWords("", {});
    Sdk().callSpecialFinc("DeraziShare");
    Sdk().ShowFloatIcon(0.5f, 1);
    Sdk().SelectmutualPush();
    Sdk().setTrackUserAdd("t");
    PressBack();

    // Compared as text, so the order of the members and the defaults of the fields left unset
    // (buyNum 1, roleLevel 1, vip "0") are part of what is checked.
    const auto payment = R"(2 {"productId":"x","productName":"x","productDesc":"x","price":0,"extension":"x",)"
                         R"("buyNum":1,"coinNum":0,"serverId":"1","serverName":"1","roleId":"1","roleName":"1",)"
                         R"("roleLevel":1,"vip":"0","orderId":""})";
    EXPECT_THAT(host.sent,
                ElementsAre("1 ", payment, R"(4 {"postion":"top","data":"once"})", R"(4 {"postion":"top","data":""})",
                            R"(20 {"eventId":"a"})", R"(20 {"eventId":"a","data":{"a":"b"}})", "25 1_a_b", "30 default",
                            R"(33 {"funname":"DeraziShare"})", R"(34 {"PosX":0.5,"PosY":1.0,"data":""})", "37 2",
                            "47 t", "8 "));
}

TEST(AndroidBridge, TheReceiverSurvivesMalformedAnswers) {
    std::vector<std::string> heard;
    Sdk();
    Channel().OnLoginSuccess = [&heard](Str text) { heard.push_back(text); };
    Channel().OnBlockedWordsResult = [&heard](bool a, bool b) { heard.push_back(fmt::format("{} {}", a, b)); };
    Channel().OnVideoResult =
        Channel().OnNativeLucencyResult = [&heard](const AdParams& ad) { heard.push_back(ad.adCode); };

    // The malformed messages log errors under this name, and without this they would fail the
    // test.
    const ExpectedError error("NibReceive");
    // Three of the nine are heard. A type may be a number or a numeric string, so "4" and "2" work
    // while "two" does not. "True" lacks its second half, whereas "true_FALSE" splits into two
    // flags read without regard to case. An adType of 7 reaches neither ad handler.
    for (const char* message : {"", "[]", R"({"type": "two"})", R"({"type": 13, "msg": "True"})", R"({"type": 99})",
                                R"({"type": 14, "msg": "{\"adType\": 7, \"adCode\": \"lucency\"}"})",
                                R"({"type": 14, "msg": "{\"adType\": \"4\", \"adCode\": \"video\"}"})",
                                R"({"type": 13, "msg": "true_FALSE"})", R"({"type": "2", "msg": "secret"})"}) {
        NativeBridge::Deliver("NibReceive", "recieveMessageFromAndroid", message);
    }
    EXPECT_THAT(heard, ElementsAre("video", "true false", "secret"));
    EXPECT_TRUE(Sdk().IsLogin);
    // The login text is passed on to the game but must stay out of the log.
    EXPECT_THAT(LoggedLines(), Each(Not(testing::HasSubstr("secret"))));
}

TEST(IosReceiver, HandsEachAnswerToItsDelegate) {
    std::vector<std::string> heard;
    // Joins any number of values, each followed by a semicolon, so 1, "p" and "o" become "1;p;o;".
    // At least one value is needed, as a fold over + has no result for none.
    const auto hear = [&heard](const auto&... values) { heard.push_back((fmt::format("{};", values) + ...)); };
    Channel().OnRewardVideo = hear;
    Channel().OnPayResult = hear;
    Channel().OnRedeemResult = hear;
    Channel().OnNativeResult =
        Channel().OnFloatIconResult = [hear](const AdParams& ad) { hear(ad.platform, ad.adSource, ad.error); };
    // Called before the first Deliver, which addresses the receiver by the name "OSEvent".
    IosOrrinCallBack::InitCallback();

    const std::pair<const char*, const char*> messages[] = {
        {"LogoInCallBack", ""},
        {"ShowVideoCallBack", "0"},
        {"PayCallBack", R"({"payResult": 1, "productId": "p", "orderId": "o"})"},
        {"OnRedeemResult", R"({"msgStr": "success", "propNumber": 5, "propTypeStr": "golds"})"},
        {"OnAdStatusResult", R"({"adType": 5, "adSource": 3, "msg": "late"})"},
        {"OnAdStatusResult", R"({"adType": 6})"},
    };
    for (const auto& [method, text] : messages) NativeBridge::Deliver("OSEvent", method, text);
    // Six messages give four entries: the login only sets IsLogin, and adType 6 is not passed on.
    // The redeem entry ends in an empty value because its message has no fourth text.
    EXPECT_THAT(heard, ElementsAre("1;", "1;p;o;", "5;golds;success;;", "ios;3;late;"));
    EXPECT_TRUE(Sdk().IsLogin);
}

TEST(ChannelStandIn, AnswersOnALaterFrame) {
    // Gift codes come from the settings, so this one has to be there before GetGift looks for it.
    Settings::Set("channel/giftCodes", R"({"HELLO": {"propType": "golds", "propNumber": 50}})"_json);
    std::vector<std::string> heard;
    const Action<Str> hear = [&heard](Str text) { heard.push_back(text); };
    Channel().OnRedeemResult = [hear](int count, Str type, Str msg, Str) {
        hear(fmt::format("{} {} {}", msg, count, type));
    };

    Sdk().Login();
    // HELLO succeeds twice because asking does not mark it as used. "a/b~" is unknown and holds
    // the two characters that are special in a JSON pointer, so it must come back as a plain
    // failure.
    for (const char* code : {"HELLO", "HELLO", "a/b~"}) Sdk().GetGift(code);
    Sdk().SetGameArchive("1", "a_b", hear);
    Sdk().ClearGameArchive("1", hear);
    Sdk().ShowSplash({.onAdShowFailed = [hear] { hear("no splash"); }});
    // Callers may count on no answer arriving inside the request itself; the answers start with
    // the next frames.
    EXPECT_TRUE(heard.empty());
    RunFrames(2);
    Sdk().PayCall({"id", "name", "description"}, [hear](const NIBPayParams& paid) { hear(paid.orderId); }, {});
    RunFrames(2);
    // A code is used once the game has granted it, which marks it with its goods.
    EXPECT_THAT(heard,
                ElementsAre("success 50 golds", "success 50 golds", "fail 0 ", "a_b", "", "no splash", "local-1"));
    heard.clear();
    // Does what the game does on granting the goods; from here on the same code is refused.
    KVRT::GameData::SavedKeys::SetInt(NibSDKManager::RedeemedKey("HELLO"), 1);
    Sdk().GetGift("HELLO");
    RunFrames(2);
    EXPECT_THAT(heard, ElementsAre("fail 0 "));
}

TEST(ChannelSelection, AMiniGameChannelWithoutItsAdapterUsesTheTestCanvases) {
    // Chosen before the first Sdk() call, since the channel follows from this setting.
    GameSetting::Instance().appChannelType = GameSetting::ChannelType::TiKTok;
    Build<TestAdCanvas>();
    int rewards = 0;
    // The reward is paid when the video is closed, not when it is shown.
    Sdk().ShowReward([&rewards] { ++rewards; });
    RunFrames();
    Press("RewardVideo/Close");
    EXPECT_EQ(rewards, 1);
    EXPECT_THROW(Sdk().RequestDeviceID(), std::logic_error);

    std::string heard;
    Channel().OnLoginSuccess = [&heard](Str) { heard += "in "; };
    Channel().OnLoginOut = [&heard] { heard += "out"; };
    Sdk().Login();
    Sdk().LogOut();
    EXPECT_EQ(heard, "in out");
}

TEST(ChannelSamples, ADuplicateFirstInLeavesTheHandlersAlone) {
    Node::Create("First").Add<FirstIn>();
    const Action<> handler = [] {};
    // Set after the first FirstIn is in place, so a second one that installed its own handlers
    // would overwrite it and the comparison would fail.
    Channel().OnLoginFail = handler;
    Node::Create("Second").Add<FirstIn>();
    EXPECT_EQ(Channel().OnLoginFail, handler);
}

TEST(ChannelSamples, TheTestMenuLogsInAndBuysCoins) {
    auto& menu = Build<MenuPanel>();
    RunFrames();
    for (const char* button : {"OpenLoginPanel", "Login", "LoginPanel/Close", "OpenPayPanel", "BuyCoin1", "BuyCoin8"})
        Press(button);
    EXPECT_EQ(menu.GetNode().GetInChildren<PayPanel>()->CoinCount, 5);
}

// Runs KttControl against ad units that record calls and show nothing. KttControl is a single
// shared instance, so each test calls Configure first to give it a new adapter and its own
// settings.
class MiniGameAdverts : public testing::Test {
protected:
    struct Unit : KttAdInterface {
        void load(Str id) override { loads.push_back(id); }
        void show() override { ++shows; }
        void hide() override {}
        std::vector<std::string> loads;
        int shows = 0;
    };
    struct Adapter : KttManageAdInterface {
        // Makes the unit on first use. Elements of a std::map stay where they are, so a reference
        // to a unit holds while others are added.
        Unit& KttAd(KttAdType type) override { return units[type]; }
        std::map<KttAdType, Unit> units;
    };

    void Configure(std::string_view members) {
        control.setKttManageAdInterface(adapter);
        // Doubled braces are literal ones in fmt. `members` is the inside of a JSON object without
        // its braces and follows advertSwitch.
        control.analysisKttControlData(fmt::format(R"({{"advertSwitch": true, {}}})", members));
    }

    KttControl& control = KttControl::Instance();
    std::shared_ptr<Adapter> adapter = std::make_shared<Adapter>();
};

TEST_F(MiniGameAdverts, EqualWeightsGiveBothKinds) {
    Configure(R"("adCombineControl": {"enableSwitch": true, "intersRatio": 1, "intersVideoRatio": 1})");
    std::set<std::string> kinds;
    // With equal chances, 64 draws miss one of the kinds about once in 2^63 runs, so the random
    // choice does not make this check unsteady.
    for (int i = 0; i < 64; ++i) kinds.insert(control.getInterstControl());
    EXPECT_THAT(kinds, ElementsAre("inters", "intersVideo"));
}

TEST_F(MiniGameAdverts, InterstitialsKeepTheirCountsAndAZeroDelayIntervalIsNoLimit) {
    Configure(R"("adIntersControl": {"startNum": 1, "intervalNum": 2},
                 "adCombineDelayed": {"delayedSwitch": true, "ejectionTime": 500, "ejectionEndTime": 600})");
    std::vector<int> shows;
    for (int i = 0; i < 5; ++i) {
        control.showInterst("");
        // Read straight after the request, before the delay of 500 to 600 ms has passed, so an
        // advert shows up in the next reading. The third and fifth requests are the ones that
        // show: the third appears as 1 in the fourth reading, the fifth only in the final count of
        // 2.
        shows.push_back(adapter->units[KttAdType::Interst].shows);
        RunSeconds(1);
    }
    EXPECT_THAT(shows, ElementsAre(0, 0, 0, 1, 1));
    EXPECT_EQ(adapter->units[KttAdType::Interst].shows, 2);
}

TEST_F(MiniGameAdverts, AUnitTakesItsIdsInTurnAndGivesUpAfterTenFailures) {
    Configure(R"("adSwitch": {"videoSwitch": true}, "advertIdMini": {"incentiveVideoAdvertId": "a;b;c"})");
    Unit& unit = adapter->units[KttAdType::Reward];
    for (int i = 0; i < 12; ++i) {
        unit.OnLoad(false, "");
        // Long enough for the retry that follows a failure. Twelve failures bring ten loads, so
        // the last ones are no longer retried.
        RunSeconds(5.1);
    }
    ASSERT_EQ(unit.loads.size(), 10u);
    // The first three loads use each id once, but which id comes first is not fixed.
    EXPECT_THAT(std::vector(unit.loads.begin(), unit.loads.begin() + 3), testing::UnorderedElementsAre("a", "b", "c"));
    // Closing an advert loads again even after the unit has given up.
    unit.OnClose();
    EXPECT_EQ(unit.loads.size(), 11u);
}

} // namespace
} // namespace NibSDK
