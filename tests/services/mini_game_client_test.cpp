/*
 * Runs the mini-game client through login, ordering, payment and attribution over real HTTP
 * against a local server. A test calls the client, then Serve supplies the answer to the next
 * request and gives back its text for checking. Outcomes reach `heard` through the channel's
 * delegates. Answers are handled only while Http is polled, so nothing advances between those
 * calls. The final test uses a fake server and game time to follow order polling.
 */
#include <thread>

#include "engine/platform/desktop/curl_http.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "services/channel/mini/mini_config.h"
#include "services/channel/mini/nib_sdk_mini_manager.h"
#include "services/channel/nib_sdk_manager.h"
#include "services/screen_helpers.h"
#include "support/local_server.h"

namespace NibSDK {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Against a real server on this machine.
class MiniGameClient : public testing::Test {
protected:
    void SetUp() override {
        Http::Install<CurlHttp>();
        // The added "root" shows that a path in the configured address is kept: requests must go
        // to /root/api/.
        for (const char* key : {"channel/serverUrl", "channel/trackUrl"}) Settings::Set(key, server.url + "root");
        MiniSDKConfig::channelId = 7;
        MiniSDKConfig::gameType = 2;

        NibSDKInterface& channel = NibSDKManager::_nibSDKInterface();
        channel.OnLoginSuccess = [this](Str) { heard.push_back("login"); };
        channel.OnLoginFail = [this] { heard.push_back("no login"); };
        channel.OnPayResult = [this](int code, Str, Str order) { heard.push_back(fmt::format("{} {}", order, code)); };
        client.OnOrderFail = [this] { heard.push_back("no order"); };
    }

    // Answers the next request, which ends in `ending`, and gives that request once the client has read the answer.
    std::string Serve(std::string ending, std::string body) {
        // Taken before the answer is set up. The client logs a line on reading an answer, so a
        // longer log means it has been dealt with.
        const size_t lines = LoggedLines().size();
        auto request = server.Answer(std::move(ending), "200 OK", std::move(body));
        PollUntil([&] { return LoggedLines().size() > lines; });
        return request.get();
    }
    static void PollUntil(const std::function<bool()>& done) {
        // Polling on this thread makes the client's callbacks run here too, so `heard` needs no
        // lock.
        for (; !done(); std::this_thread::sleep_for(std::chrono::milliseconds(1))) Http::Instance().Poll();
    }

    LocalServer server;
    NibSDKMiniManager& client = NibSDKMiniManager::Instance();
    std::vector<std::string> heard;
};

TEST_F(MiniGameClient, LogsInOrdersAndPays) {
    client.login(R"({"a":1})");
    EXPECT_THAT(Serve("sdkVersionCode=0", R"({"status": 200, "data": {"token": "T0K", "userId": 42}})"),
                AllOf(StartsWith("POST /root/api/tulgey-nibsdk-server/mobile/login/getMiniToken "),
                      HasSubstr("\r\n\r\nchannelId=7&extension=%7B%22a%22%3A1%7D&gameVersion=1.0.0&")));
    // Nobody asks for this request: a successful login sends it by itself, now with the token in
    // its header.
    EXPECT_THAT(Serve("userId=42", R"({"status": 200, "data": []})"),
                AllOf(HasSubstr("/automaticResendOrder "), HasSubstr("\r\nAuthorization: T0K\r\n")));

    // One call makes two requests, first the token check and then the order. The price of 6 goes
    // out as orderMoney=600, in hundredths.
    client.pay({.productId = "p", .productName = "n", .productDesc = "d", .price = 6, .vip = "0"});
    EXPECT_THAT(Serve("nibsdkToken=T0K", "{}"), HasSubstr("/loginNibToken "));
    EXPECT_THAT(Serve("vip=0", R"({"status": 200, "data": {"orderId": "o1", "productId": "p"}})"),
                HasSubstr("&productId=p&productName=n&productDesc=d&orderMoney=600&vip=0"));
    // The order is kept from the moment the server names it, so that it can be taken up again if
    // the game stops before delivery.
    ASSERT_EQ(client.All().size(), 1u);

    client.tiktokPay("p", "o1");
    Serve("customId=o1", R"({"status": 200})");
    EXPECT_THAT(Serve("orderId=o1",
                      R"({"status": 200, "data": {"pollOrderNum": 1, "pollOrderNumLimited": 9, "orderState": 2}})"),
                HasSubstr("/payQuery "));
    // Tells the server that the goods were handed over. After that the stored order goes, along
    // with its preference key.
    client.orderComplete("o1");
    EXPECT_THAT(Serve("orderId=o1", "{}"), HasSubstr("/propComplete "));

    EXPECT_THAT(heard, ElementsAre("login", "o1 0"));
    EXPECT_FALSE(Preferences::Instance().HasKey("NIBORDER"));
    EXPECT_THAT(LoggedLines(), Each(Not(HasSubstr("T0K"))));
}

TEST_F(MiniGameClient, SignsTheAttribution) {
    MiniTtrackConfig::trackChannelId = "123456";
    MiniTtrackConfig::trackAppKey = "key";
    // The signature is the upper-case MD5 of channel id, osType and key run together: "123456",
    // "3" and "key". gameAppId is sent but not signed.
    client.ascribeTrackActive();
    // printf 1234563key | md5sum
    EXPECT_THAT(
        Serve("osType=3&sign=1825800C17A600436FC5BEB1EC558CDD", R"({"status": 500})"),
        HasSubstr("\r\n\r\ntrackChannelId=123456&gameAppId=1234&osType=3&sign=1825800C17A600436FC5BEB1EC558CDD"));
}

TEST_F(MiniGameClient, SilenceIsAFailure) {
    // The server is given no answer, so after 50 ms both requests fail. They run side by side,
    // hence the check without order.
    HttpRequest::Instance().timeoutSeconds = 0.05f;
    client.login("");
    client.pay({});
    PollUntil([&] { return heard.size() == 2; });
    EXPECT_THAT(heard, testing::UnorderedElementsAre("no login", "no order"));
}

TEST_F(MiniGameClient, AMalformedAnswerLogsNobodyIn) {
    // The first body is not JSON at all. The second is, and reports success, but has a number
    // where the login data should be an object.
    for (const char* body : {"<html>", R"({"status": 200, "data": 5})"}) {
        const ExpectedError error("Exception-login:");
        client.login("");
        Serve("sdkVersionCode=0", body);
    }
    EXPECT_FALSE(NibSDKManager::Instance().IsLogin);
    EXPECT_EQ(MiniSDKConfig::token, "");
}

TEST(MiniGamePolling, OneTaskOutlivesScenesUntilTheServerDisownsTheOrder) {
    // An empty scene to load, so that the polling task has a scene change to outlive.
    const TemplateRegistration empty{"Test/Scenes/Empty", [](Node&) {}};
    auto& server = Http::Install<FakeHttp>();
    auto& client = NibSDKMiniManager::Instance();
    // Saving and checking the same order twice must still leave one order and one task; a second
    // task would double the requests counted below.
    client.saveOrder({"o1"});
    client.saveOrder({"o1"});
    client.checkOrder();
    client.checkOrder();
    Scenes::Load("Test/Scenes/Empty");
    RunSeconds(21);
    EXPECT_EQ(server.requests.size(), 2u);

    // Status 400 disowns the order. The next poll, the third request, removes it, and the rest of
    // the 41 seconds passes without another.
    server.server = [](const auto&) { return HttpResponse{200, R"({"status": 400})"}; };
    RunSeconds(41);
    EXPECT_EQ(server.requests.size(), 3u);
    EXPECT_TRUE(client.All().empty());
}

} // namespace
} // namespace NibSDK
