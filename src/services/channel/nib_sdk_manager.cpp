/*
 * Passes the game's requests on to a single channel interface, which is chosen at the first
 * request and then kept. A request that has an answer first puts the caller's callback into a slot
 * on that interface and then sends, so a later request for the same slot replaces it. Login,
 * logout, account switching and payment look at IsLogin before they send. Each frame the component
 * also holds time still during a reward video and turns the back key into an exit request.
 */
#include "services/channel/nib_sdk_manager.h"

#include "engine/app/application.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "services/channel/game_setting.h"
#include "services/channel/local_interfaces.h"
#include "services/channel/mini/mini_game_manager.h"
#include "services/channel/nib_sdk_callback.h"
#include "services/channel/nib_sdk_interface_android.h"
#include "services/channel/stand_in/channel_stand_in.h"

namespace NibSDK {
namespace {

std::unique_ptr<NibSDKInterface> ChooseInterface() {
    const GameSetting& setting = GameSetting::Instance();
    if (setting.IsNoAd()) return std::make_unique<NibSDKInterfaceNoAd>();
    if (setting.IsTiKTok()) return std::make_unique<MiniGameManager>();
    if (!NativeBridge::Current()) NativeBridge::SetCurrent(ChannelStandIn::Instance());
    return std::make_unique<NibSDKInterfaceAndroid>();
}

// An empty message is not JSON, so it is answered with an empty text and never reaches the parser.
Action<Str> ArchiveHandler(Action<Str> callback) {
    return [callback](Str msg) { callback(msg.empty() ? "" : TextOrEmpty(Json::parse(msg), "gameArchive")); };
}

} // namespace

NibSDKManager& NibSDKManager::Instance() {
    if (!_instance) {
        _instance = Node::Create("NibSDKManager").Add<NibSDKManager>();
        NibSDKCallback::InitCallback();
        // OnDestroy quits the application, so a scene change must not destroy this node.
        _instance->GetNode().KeepAcrossScenes();
        Log::Info("NibSDK {}", NibSdkVersion);
    }
    return *_instance;
}

NibSDKInterface& NibSDKManager::_nibSDKInterface() {
    if (!_interface) _interface = ChooseInterface();
    return *_interface;
}

void NibSDKManager::OnFrame() {
    // Coming back from the background restarts the game's time, though the video may still be showing.
    if (_rewardShowing) Time::SetScale(0);
    if (Input::BackPressed()) Exit();
}

void NibSDKManager::OnDestroy() {
    Application::Quit();
}

void NibSDKManager::Login() {
    if (IsLogin) return Log::Info("玩家已经登录");
    Sdk().Login();
}

void NibSDKManager::LogOut() {
    if (IsLogin) Sdk().Logout();
}

void NibSDKManager::SwitchAccount() {
    if (!IsLogin) return Log::Info("玩家未登录，请直接登录账号，无需切换账号");
    Sdk().switchAccount();
}

void NibSDKManager::Pay(const NIBPayParams& payParams) {
    if (!IsLogin) return Sdk().Login();
    Sdk().Pay(payParams);
}

void NibSDKManager::PayCall(const NIBPayParams& payParams, Action<const NIBPayParams&> success,
                            Action<const NIBPayParams&> fail) {
    if (IsLogin) {
        // The order is copied into the handler, which is mutable because it fills in the ids from
        // the answer. A code other than the two below calls neither callback. Logged out, the slot
        // keeps its former handler, since Pay then only asks for a login.
        Sdk().OnPayResult = [order = payParams, success, fail](int code, Str productId, Str orderId) mutable {
            order.productId = productId;
            order.orderId = orderId;
            if (code == kPaySuccess) success(order);
            if (code == kPayFailure) fail(order);
        };
    }
    Pay(payParams);
}

void NibSDKManager::SetGameArchive(Str id, Str data, Action<Str> callback) {
    // Set, get and clear share this slot, and it is filled before sending so that even an
    // immediate answer finds its callback.
    Sdk().OnGameArchiveResult = ArchiveHandler(callback);
    Sdk().setGameArchive(id, data);
}

void NibSDKManager::GetGameArchive(Str id, Action<Str> callback) {
    Sdk().OnGameArchiveResult = ArchiveHandler(callback);
    Sdk().getGameArchive(id);
}

void NibSDKManager::ClearGameArchive(Str id, Action<Str> callback) {
    Sdk().OnGameArchiveResult = ArchiveHandler(callback);
    Sdk().ClearGameArchive(id);
}

void NibSDKManager::getGameObbRes(Str version, Action<Str> callback) {
    Sdk().OnResourceResult = callback;
    Sdk().getGameObbRes(version);
}

void NibSDKManager::GetBlockedWords(Str str, Action<bool, bool> callback) {
    Sdk().OnBlockedWordsResult = callback;
    Sdk().getBlockedWords(str.empty() ? "default" : str);
}

void NibSDKManager::UmCustomeEventDictionary(Str eventId, const std::map<std::string, std::string>& values) {
    Sdk().UmCustomEvent(eventId, Dump(values));
}

void NibSDKManager::OpenURL(Str urlStr) {
    if (_interface) _interface->OpenURL(urlStr);
}

int NibSDKManager::getWidth() const {
    return Screen::Width();
}

int NibSDKManager::getHeight() const {
    return Screen::Height();
}

} // namespace NibSDK
