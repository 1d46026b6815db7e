// What the game and the channel hand each other. The described order of the fields is their order on the wire.
#pragma once

#include <cstdint>
#include <string>

#include <boost/describe.hpp>

#include "services/namespaces.h"

namespace NibSDK {

// The status of an advert.
struct AdParams {
    static constexpr int AD_TYPE_UNKNOW = 0, AD_TYPE_SPLASH = 1, AD_TYPE_BANNER = 2, AD_TYPE_INTERSTITIAL = 3,
                         AD_TYPE_VIDEO = 4, AD_TYPE_NATIVEBIG = 5, AD_TYPE_FLOAT_ICON = 6, AD_TYPE_NATIVE_LUCENCY = 7;
    static constexpr int AD_LOAD_SUCCESS = 501, AD_LOAD_FAILED = 502, AD_SHOW_SUCCESS = 504, AD_SHOW_FAILED = 505,
                         AD_CLICK = 506, AD_CLOSE = 507;

    std::string platform, adCode, adSource;
    int adType = 0, adStatus = 0;
    std::string error, gamedata;
};

// The codes of a rewarded video's and of a payment's result.
inline constexpr auto kRewardEarned = "1";
inline constexpr auto kRewardMissed = "0";
inline constexpr int kPaySuccess = 0, kPayFailure = 1;

struct NIBPayParams {
    std::string productId, productName, productDesc; // required
    int price = 0;
    std::string extension; // the caller's order reference
    int buyNum = 0, coinNum = 0;
    std::string serverId, serverName, roleId, roleName;
    int roleLevel = 0;
    std::string vip;
    std::string orderId; // from the pay result
};
BOOST_DESCRIBE_STRUCT(NIBPayParams, (),
                      (productId, productName, productDesc, price, extension, buyNum, coinNum, serverId, serverName,
                       roleId, roleName, roleLevel, vip, orderId))

struct NIBUserExtraData {
    int dataType = 0;
    std::string roleID, roleName, roleLevel;
    int serverID = 0;
    std::string serverName;
    int moneyNum = 0;
    std::int64_t roleCreateTime = 0, roleLevelUpTime = 0; // milliseconds since 1970
    std::string vip;
    int roleGender = 0;
    std::string professionID, professionName, power, partyID, partyName;
};
BOOST_DESCRIBE_STRUCT(NIBUserExtraData, (),
                      (dataType, roleID, roleName, roleLevel, serverID, serverName, moneyNum, roleCreateTime,
                       roleLevelUpTime, vip, roleGender, professionID, professionName, power, partyID, partyName))

} // namespace NibSDK
