/*
 * Exercises the channel from sample scenes. FirstIn fills the interface's login slots, logs in
 * and, on success, reports a role and loads the next scene. SamplePage::All ties each button name
 * to one manager request, while PayPanel fills the payment and redeem slots and turns their
 * answers into coins. Tabs and pages never refer to each other: a pressed tab dispatches its
 * index, and every listener compares it with its own.
 */
#include "services/channel/samples/sample_panels.h"

#include "data/state/saturating.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text_field.h"
#include "services/channel/channel_builders.h"
#include "services/channel/nib_sdk_manager.h"

namespace NibSDK {
namespace {

NibSDKManager& Sdk() {
    return NibSDKManager::Instance();
}

// The returned handler accepts and drops whatever arguments it is given, so it fits slots with
// different signatures. It keeps only the pointer, so the line must outlive it, as a literal does.
auto Logs(const char* line) {
    return [line](const auto&...) { Log::Info("{}", line); };
}

void LogAnswer(Str answer) {
    Log::Info("NibSDK: {}", answer);
}

void EnterGame(Str) {
    Log::Info("登录成功,进入游戏...");
    NIBUserExtraDataBuilder role;
    // Assigns the whole base part of the builder at once, so a field not named here goes back to
    // its default.
    static_cast<NIBUserExtraData&>(role) = {.dataType = 2,
                                            .roleID = "角色_ID",
                                            .roleName = "角色名称",
                                            .roleLevel = "1",
                                            .serverID = 12345,
                                            .serverName = "1大区",
                                            .moneyNum = 100,
                                            .vip = "1",
                                            .roleGender = 1,
                                            .professionID = "123",
                                            .professionName = "圣骑士",
                                            .power = "123456789",
                                            .partyID = "123",
                                            .partyName = "宇宙无敌超级厉害帮"};
    // The role is reported before the scene load is asked for.
    Sdk().submitExtraData(role.builder());
    Scenes::Load("Initializer");
}

// The count makes up the product id, the texts and the price: 1 orders "Coin1" at price 1.
void BuyCoins(int count) {
    NIBPayParamsBuilder order;
    order.productId = fmt::format("Coin{}", count);
    order.productName = fmt::format("{}金币", count);
    order.productDesc = fmt::format("获得{}金币", count);
    order.price = count;
    if (!Sdk().isSingleGame()) order.extension = "123456789";
    Sdk().Pay(order.builder());
}

} // namespace

void FirstIn::OnCreate() {
    DontDestroyOnLoadObject::OnCreate();
    // The base class may have ended this object during its OnCreate, and one that is no longer
    // alive must not replace the handlers below.
    if (!IsAlive()) return;

    // These slots are filled here because OnStart sends the login whose answer they receive. Each
    // holds one handler, so an assignment drops the previous one.
    NibSDKInterface& channel = NibSDKManager::_nibSDKInterface();
    channel.OnLoginSuccess = &EnterGame;
    channel.OnLoginFail = Logs("登录失败！");
    channel.OnLoginOut = Logs("用户账号登出！");
    channel.OnInitSDKSuccessful = Logs("初始化成功，登录游戏");
    channel.OnInitSDKFail = Logs("SDK初始化失败！");
    channel.OnSwitchAccount = Logs("切换账号成功！");
    if (!Sdk().IsLogin) Sdk().ShowSplash();
}

void FirstIn::OnStart() {
    Sdk().Login();
}

// Builds a new table at each call. The requests look up the manager when they are sent, so
// building the table does not create it.
std::vector<SamplePage> SamplePage::All() {
    // Joins the two flags into the single text LogAnswer takes, for example "true false".
    const auto logWords = [](bool answered, bool blocked) { LogAnswer(fmt::format("{} {}", answered, blocked)); };
    return {
        {"LoginPanel",
         {{"Login", [] { Sdk().Login(); }},
          {"LogOut", [] { Sdk().LogOut(); }},
          {"SwitchAccount", [] { Sdk().SwitchAccount(); }}}},
        {"AdsPanel",
         {{"ShowSplash", [] { Sdk().ShowSplash(); }},
          {"ShowInters", [] { Sdk().ShowInters(); }},
          {"ShowBanner", [] { Sdk().ShowBanner(""); }},
          {"HidenBanner", [] { Sdk().HidenBanner(); }},
          {"ShowBigNative", [] { Sdk().ShowBigNative(); }},
          {"HidenBigNative", [] { Sdk().HidenBigNative(); }},
          {"ShowReward", [] { Sdk().ShowReward(Logs("激励视频播放成功")); }},
          {"ShowHidenVideo", [] { Sdk().ShowHidenVideo(Logs("激励视频播放成功")); }},
          {"ShowFloatIcon", [] { Sdk().ShowFloatIcon(0.5f, 0.5f); }},
          {"HidenFloatIcon", [] { Sdk().HidenFloatIcon(); }}}},
        {"IOSPanel",
         {{"ShowAchievements", [] { Sdk().ShowAchievementUI(); }},
          {"SetProgress", [] { Sdk().SetAchievementProgress("achievementId", 100); }}}},
        {"OtherPanel",
         {{"GetObbRes", [] { Sdk().getGameObbRes("1.0.1", &LogAnswer); }},
          {"BlockedWords", [logWords] { Sdk().GetBlockedWords("sb", logWords); }},
          {"SetArchive", [] { Sdk().SetGameArchive("1", "存档的游戏数据/Game data to be archived", &LogAnswer); }},
          {"GetArchive", [] { Sdk().GetGameArchive("1", &LogAnswer); }},
          {"ClearArchive", [] { Sdk().ClearGameArchive("1", &LogAnswer); }},
          {"Event", [] { Sdk().UmCustomeEvent("eventname"); }},
          {"EventWithData",
           [] {
               Sdk().UmCustomeEventDictionary("eventname", {{"key", "value"}});
           }},
          {"ChannelValue", [] { LogAnswer(std::to_string(Sdk().RequestChannelValue())); }},
          {"SelectPush", [] { Sdk().SelectmutualPush(); }},
          {"CenterPush", [] { Sdk().CentermutualPush(); }},
          {"HidePush", [] { Sdk().HiddenMutualPush(); }}}},
    };
}

void PayPanel::OnStart() {
    // Puts the starting count on the label, which otherwise changes only when coins do.
    SetCoins(CoinCount);
    Btn_Back->onClick.Add(Bind(GetNode(), &Node::SetActive, false));
    BtnBuyCoin1->onClick.Add([] { BuyCoins(1); });
    BtnBuyCoin2->onClick.Add([] { BuyCoins(8); });
    ResertButton->onClick.Add(Bind(this, &PayPanel::SetCoins, 0));
    ExchangeButton->onClick.Add(Bind(this, &PayPanel::Exchange));
    // PayCall writes to this same slot, so after one the panel no longer hears of payments. The
    // buy buttons use Pay, which leaves the slot alone.
    NibSDKManager::_nibSDKInterface().OnPayResult = Bind(this, &PayPanel::OnPayResult);
    NibSDKManager::_nibSDKInterface().OnRedeemResult = Bind(this, &PayPanel::OnRedeemResult);
}

// Changes the count and its label together; writing CoinCount directly would leave the old number
// on screen.
void PayPanel::SetCoins(int count) {
    CoinCount = count;
    CoinSum->SetText(std::to_string(count));
}

// Only sends the code. The coins come later, through OnRedeemResult.
void PayPanel::Exchange() const {
    if (GetGiftInputField->GetText().empty()) return Log::Info("请输入兑换码！");
    Sdk().GetGift(GetGiftInputField->GetText());
}

void PayPanel::OnPayResult(int code, Str productId, Str orderId) {
    if (code == kPayFailure) Log::Info("支付失败");
    // Codes other than success end here, and only kPayFailure leaves a line in the log.
    if (code != kPaySuccess) return;
    PayResults(productId);
    Log::Info("支付成功");
    // Reported after the coins are added, so an order is not confirmed as delivered before its
    // goods are granted.
    Sdk().SetPropDeliveredComplete(orderId);
}

void PayPanel::PayResults(Str productId) {
    SetCoins(SaturatingSum(CoinCount, productId == "Coin1" ? 5 : productId == "Coin5" ? 10 : 0));
}

void PayPanel::OnRedeemResult(int propNumber, Str propType, Str msg, Str) {
    if (msg != "success" || propType != "golds") return Log::Info("道具下放失败");
    SetCoins(SaturatingSum(CoinCount, propNumber));
}

// A press does not mark the tab directly. It dispatches the index, and this tab hears the event
// like the others, so pressing the tab with Index 2 selects it and clears the rest.
void BtnPage::OnCreate() {
    EventManager::Instance().RegisterClientEventListener(ClientEventType::ShowPagePanel, this);
    Btn->onClick.Add(Bind(this, [](BtnPage& self) {
        EventManager::Instance().DispatchClientEvent(ClientEventType::ShowPagePanel, {self.Index});
    }));
}

void BtnPage::OnClientEventHandler(ClientEventType, const ClientEventParams& param) {
    // The event must carry an int as its first parameter; at and std::get throw if it is missing
    // or of another type.
    ObjSelected->SetActive(std::get<int>(param.at(0)) == Index);
}

void Page::OnCreate() {
    EventManager::Instance().RegisterClientEventListener(ClientEventType::ShowPagePanel, this);
    // The page starts hidden but is already registered, as the event is what shows it again.
    SetActive(false);
}

void Page::OnClientEventHandler(ClientEventType, const ClientEventParams& param) {
    SetActive(std::get<int>(param.at(0)) == Index);
}

void TestAdCanvas::OnCreate() {
    EventManager::Instance().RegisterClientEventListener(_opens, this);
    // The handler shows the canvas for _opens and hides it for any other event, so registering
    // _hides is enough to close it. Without _hides, Close does that.
    if (_hides) EventManager::Instance().RegisterClientEventListener(*_hides, this);
    SetActive(false);
}

void TestAdCanvas::Close() {
    // Hidden before the reward is answered, so a callback that opens the next video does not have
    // its canvas hidden by this call. Only the canvas opened by OpenRewardVideo answers.
    SetActive(false);
    if (_opens == ClientEventType::OpenRewardVideo) NibSDKManager::_nibSDKInterface().OnRewardVideo(kRewardEarned);
}

} // namespace NibSDK
