// What a mini-game platform's adapter sets before the login, and what the servers' answers add.
#pragma once

#include <string>

namespace NibSDK {

struct MiniSDKConfig {
    static inline bool onlineGame = false; // the game's own server confirms payments, so nothing is polled
    static inline int gameType = 3;        // decides what follows a login
    static inline int gameId = 0, channelId = 0, AndroidchannelId = 0, IOSchannelId = 0;
    static inline std::string gameVersion = "1.0.0";
    static inline int gameVersionCode = 1;
    static inline std::string sdkVersionCode = "0";
    static inline std::string userId, token, nickName, openId;
};

// Install attribution.
struct MiniTtrackConfig {
    static inline bool trackSwitch = false;
    static inline std::string trackChannelId, trackAppKey, trackParams;
    static inline std::string trackDeviceId, trackOpenId, deviceSource, trackToken;
};

} // namespace NibSDK
