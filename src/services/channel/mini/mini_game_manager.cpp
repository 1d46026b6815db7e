/*
 * Chooses the platform adapter for a mini-game build and starts analytics. The constructor maps
 * the configured channel to a class name and creates that class from the registry; inherited
 * requests then go to it, while the methods below answer from the analytics manager,
 * `MiniSDKConfig` and `KttControl`.
 */
#include "services/channel/mini/mini_game_manager.h"

#include "engine/base/date_time.h"
#include "services/channel/game_setting.h"
#include "services/channel/local_interfaces.h"
#include "services/channel/mini/channel_analytics.h"
#include "services/channel/mini/ktt_control.h"
#include "services/channel/mini/mini_config.h"
#include "services/channel/mini/named_classes.h"
#include "services/channel/nib_sdk_manager.h"

namespace NibSDK {
namespace {

// Each name must equal, character for character, the one the adapter was registered under,
// including the "NibSDK." prefix where there is one. The empty name leads to the default interface
// unless something is registered under it.
const char* AdapterName(GameSetting::ChannelType channel) {
    switch (channel) {
        using enum GameSetting::ChannelType;
        case WeiXin: return "WXInterfaceMini";
        case TiKTok: return "TiTokInterfaceMini";
        case HuaWei: return "NibSDK.HuaWeiInterfaceMini";
        case Oppo: return "OppoInterfaceMini";
        case ViVo: return "VivoInterfaceMini";
        case KuaiShou: return "KuaishouInterfaceMini";
        default: return "";
    }
}

} // namespace

MiniGameManager::MiniGameManager() {
    _interface = NamedClasses<NibSDKInterface>::Create(AdapterName(GameSetting::Instance().appChannelType));
    // The forwarding methods dereference `_interface` unchecked, so it must be set before the
    // constructor ends.
    if (!_interface) _interface = std::make_unique<NibSDKInterfaceDefault>();
    Log::Info("MiniGameManager.........{}", NibSDKManager::NibSdkMiniVersion);
    AnalyticsManager::Instance().Init();
}

// clang-format off
void MiniGameManager::UmCustomEvent(Str eventId, Str data) { AnalyticsManager::Instance().setCustom(eventId, data); }
void MiniGameManager::UmRegisterEvent(Str eventdata) { AnalyticsManager::Instance().setRegister(eventdata); }
void MiniGameManager::setUserProperty(Str param) { AnalyticsManager::Instance().setUserProperty(param); }
void MiniGameManager::setUserSetOnce(Str param) { AnalyticsManager::Instance().setUserSetOnce(param); }
void MiniGameManager::setTrackUserAdd(Str param) { AnalyticsManager::Instance().setTrackUserAdd(param); }
// Stays 0 until something sets the channel in `MiniSDKConfig`.
int MiniGameManager::requestChannelValue() { return MiniSDKConfig::channelId; }
bool MiniGameManager::isSingleGame() { return !MiniSDKConfig::onlineGame; }
bool MiniGameManager::getCustomSwitch() { return KttControl::Instance().customSwitch(); }
std::int64_t MiniGameManager::getNewTime() { return DateTime::Now().Millisecond(); }
// clang-format on

} // namespace NibSDK
