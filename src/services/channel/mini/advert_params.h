/*
 * Describes the advert configuration as one plain struct with a nested struct for each section,
 * all held by value. Every field has a default, so an object that nothing has filled is complete,
 * with all switches off. The Boost.Describe lines at the end list the members by name for code
 * that walks them generically. There is no checking here: ranges, units and agreement between
 * sections are left to whoever reads the values.
 */
#pragma once

#include <string>

#include <boost/describe.hpp>

namespace NibSDK {

// The advert configuration of the mini-game channels, as their server sends it.
struct AdvertParams {
    // The fields id, configTypeValue, channelId and configType recur in several sections, but
    // there is no common base. Moving them into one would also mean naming that base in the
    // descriptions below, whose base lists are empty.
    struct AdIntersControl {
        std::string id, configTypeValue;
        int channelId = 0, configType = 0;
        // Plain numbers that start at 0. The type keeps no unit and doesn't tell a 0 that was sent
        // from one that was never set.
        int startNum = 0, intervalNum = 0, intervalTime = 0;
    };
    // Has a channelId but no id or config type, so generic code can't count on the full set of
    // common fields.
    struct AdInoutControlEntity {
        int channelId = 0;
        bool enableSwitch = false;
        std::string popupType;
        // Nothing makes the ratios add up to a fixed total; with 50, 30, 10 and 30 the sum is 120
        // and the struct accepts it. Some of these names recur in AdCombineControl as separate
        // values.
        int intervalNum = 0, intervalTime = 0, intersRatio = 0, nativeIntersRatio = 0, nativeSplashRatio = 0,
            splashAdvertRatio = 0;
    };
    // Four groups share this struct, told apart by prefix: nativePaster, nativeInters,
    // nativeLucency and nativeSplash. Each has its own switch, start number and intervals, so
    // turning one group off leaves the others as they are.
    struct AdDynamicNativeInters {
        std::string id, configTypeValue;
        int channelId = 0, configType = 0;
        bool nativePasterSwitch = false, nativePasterMaskSwitch = false;
        std::string nativePasterBigPicStyle;
        // The upper limit is spelled MostNumber in this group and MaxNumber in the other three.
        // Code that looks fields up by name must keep the difference.
        int nativePasterMostNumber = 0, nativePasterHeightRatio = 0, nativePasterStartNumber = 0,
            nativePasterIntervalTime = 0, nativePasterIntervalNumber = 0;
        // AdSwitch has a nativeIntersSwitch too. They are two separate values, and setting one
        // doesn't change the other.
        bool nativeIntersSwitch = false, nativeIntersRandomStyleSwitch = false;
        int nativeIntersStartNumber = 0, nativeIntersIntervalTime = 0, nativeIntersMaxNumber = 0,
            nativeIntersIntervalNumber = 0;
        // The matching field in AdSwitch has a different name, nativeLucencyAdvertSwitch.
        bool nativeLucencySwitch = false, nativeLucencyMaskSwitch = false;
        int nativeLucencyStartNumber = 0, nativeLucencyMaxNumber = 0, nativeLucencyIntervalTime = 0,
            nativeLucencyIntervalNumber = 0, nativeLucencyHeightRatio = 0;
        // This name also occurs in AdSwitch, again as a value of its own.
        bool nativeSplashSwitch = false;
        int nativeSplashStartNumber = 0, nativeSplashMaxNumber = 0, nativeSplashIntervalTime = 0,
            nativeSplashIntervalNumber = 0;
    };
    // One switch covers all the ratios. They stay filled when it is false, so a reader has to test
    // it first.
    struct AdCombineControl {
        std::string id, configTypeValue;
        int channelId = 0, configType = 0;
        bool enableSwitch = false;
        int intersRatio = 0, nativeIntersRatio = 0, intersVideoRatio = 0, splashAdvertRatio = 0,
            incentiveVideoRatio = 0;
    };
    struct AdCombineDelayed {
        std::string id, configTypeValue;
        int channelId = 0, configType = 0;
        bool delayedSwitch = false;
        // The three times are independent numbers; an end time below the start time is stored as
        // it comes.
        int ejectionTime = 0, ejectionInterval = 0, ejectionEndTime = 0;
    };
    struct AdVirtualKeyControl {
        // Both are flags: virtualProbability holds only true or false, unlike the whole number in
        // returnProbability.
        bool virtualKeySwitch = false, virtualProbability = false;
    };
    // These switches stand apart from advertSwitch in the outer struct. Turning that one off
    // doesn't clear them, so a reader needs to test both.
    struct AdSwitch {
        std::string id, configTypeValue;
        int channelId = 0, configType = 0;
        bool bannerSwitch = false, intersSwitch = false, splashSwitch = false, videoSwitch = false,
             nativeBannerSwitch = false, nativeIntersSwitch = false, nativeBigSwitch = false, intersVideoSwitch = false,
             floatSwitch = false, disableRealnameSwitch = false, jumpRealnameSwitch = false,
             rebootSkipLoginSwitch = false, nativeLucencyAdvertSwitch = false, nativeSplashSwitch = false,
             customSwitch = false;
    };
    struct AdBannerControl {
        std::string id, configTypeValue;
        int channelId = 0, configType = 0;
        // The refresh rate is the one number in the configuration that doesn't start at 0. A
        // banner section that nothing has filled has 30 here, and a 0 must have been set on
        // purpose.
        int refreshRate = 30, loadIntervalTime = 0;
        std::string priority;
        int maxCloseNum = 0;
    };
    struct AdIncentiveVideoControl {
        std::string id, configTypeValue;
        int channelId = 0, configType = 0;
        bool enableSwitch = false;
        // The limit starts at 0 like the rest, so an unfilled section can't be told from one with
        // a limit of 0.
        int startNum = 0, intervalTime = 0, limitNum = 0;
    };
    struct AdReturnKeyControl {
        bool returnKeySwitch = false;
        int returnProbability = 0;
        std::string popupType;
    };
    // Each text is a list of advert ids, parted by ";".
    struct AdvertIdMini {
        // The texts are stored unsplit: "a1;a2" stays one string of five characters until a reader
        // parts it.
        int channelId = 0;
        bool enableSwitch = false;
        std::string bannerAdvertId, intersAdvertId, incentiveVideoAdvertId, nativeBannerAdvertId, nativeIntersAdvertId,
            nativeBigPictureAdvertId, floatIconAdvertId;
    };

    // Starts false, so adverts are off until a configuration has been read.
    bool advertSwitch = false; // adverts at all
    std::string ip;
    // The sections are members, not pointers: none can be null, and copying the outer struct
    // copies them all.
    AdIntersControl adIntersControl;
    AdInoutControlEntity adInoutControlEntity;
    AdDynamicNativeInters adDynamicNativeInters;
    AdCombineControl adCombineControl;
    AdCombineDelayed adCombineDelayed;
    AdVirtualKeyControl adVirtualKeyControl;
    AdSwitch adSwitch;
    AdBannerControl adBannerControl;
    AdIncentiveVideoControl adIncentiveVideoControl;
    AdReturnKeyControl adReturnKeyControl;
    AdvertIdMini advertIdMini;
};

// A member that is missing from its list still compiles, but code that walks the description
// passes over it, so a new field must be added in both places. The descriptions stand in the
// namespace of the types because Boost.Describe finds them by argument-dependent lookup.
BOOST_DESCRIBE_STRUCT(AdvertParams::AdIntersControl, (),
                      (id, configTypeValue, channelId, configType, startNum, intervalNum, intervalTime))
BOOST_DESCRIBE_STRUCT(AdvertParams::AdInoutControlEntity, (),
                      (channelId, enableSwitch, popupType, intervalNum, intervalTime, intersRatio, nativeIntersRatio,
                       nativeSplashRatio, splashAdvertRatio))
BOOST_DESCRIBE_STRUCT(AdvertParams::AdDynamicNativeInters, (),
                      (id, configTypeValue, channelId, configType, nativePasterSwitch, nativePasterMaskSwitch,
                       nativePasterBigPicStyle, nativePasterMostNumber, nativePasterHeightRatio,
                       nativePasterStartNumber, nativePasterIntervalTime, nativePasterIntervalNumber,
                       nativeIntersSwitch, nativeIntersRandomStyleSwitch, nativeIntersStartNumber,
                       nativeIntersIntervalTime, nativeIntersMaxNumber, nativeIntersIntervalNumber, nativeLucencySwitch,
                       nativeLucencyMaskSwitch, nativeLucencyStartNumber, nativeLucencyMaxNumber,
                       nativeLucencyIntervalTime, nativeLucencyIntervalNumber, nativeLucencyHeightRatio,
                       nativeSplashSwitch, nativeSplashStartNumber, nativeSplashMaxNumber, nativeSplashIntervalTime,
                       nativeSplashIntervalNumber))
BOOST_DESCRIBE_STRUCT(AdvertParams::AdCombineControl, (),
                      (id, configTypeValue, channelId, configType, enableSwitch, intersRatio, nativeIntersRatio,
                       intersVideoRatio, splashAdvertRatio, incentiveVideoRatio))
BOOST_DESCRIBE_STRUCT(AdvertParams::AdCombineDelayed, (),
                      (id, configTypeValue, channelId, configType, delayedSwitch, ejectionTime, ejectionInterval,
                       ejectionEndTime))
BOOST_DESCRIBE_STRUCT(AdvertParams::AdVirtualKeyControl, (), (virtualKeySwitch, virtualProbability))
BOOST_DESCRIBE_STRUCT(AdvertParams::AdSwitch, (),
                      (id, configTypeValue, channelId, configType, bannerSwitch, intersSwitch, splashSwitch,
                       videoSwitch, nativeBannerSwitch, nativeIntersSwitch, nativeBigSwitch, intersVideoSwitch,
                       floatSwitch, disableRealnameSwitch, jumpRealnameSwitch, rebootSkipLoginSwitch,
                       nativeLucencyAdvertSwitch, nativeSplashSwitch, customSwitch))
BOOST_DESCRIBE_STRUCT(AdvertParams::AdBannerControl, (),
                      (id, configTypeValue, channelId, configType, refreshRate, loadIntervalTime, priority,
                       maxCloseNum))
BOOST_DESCRIBE_STRUCT(AdvertParams::AdIncentiveVideoControl, (),
                      (id, configTypeValue, channelId, configType, enableSwitch, startNum, intervalTime, limitNum))
BOOST_DESCRIBE_STRUCT(AdvertParams::AdReturnKeyControl, (), (returnKeySwitch, returnProbability, popupType))
BOOST_DESCRIBE_STRUCT(AdvertParams::AdvertIdMini, (),
                      (channelId, enableSwitch, bannerAdvertId, intersAdvertId, incentiveVideoAdvertId,
                       nativeBannerAdvertId, nativeIntersAdvertId, nativeBigPictureAdvertId, floatIconAdvertId))
BOOST_DESCRIBE_STRUCT(AdvertParams, (),
                      (advertSwitch, ip, adIntersControl, adInoutControlEntity, adDynamicNativeInters, adCombineControl,
                       adCombineDelayed, adVirtualKeyControl, adSwitch, adBannerControl, adIncentiveVideoControl,
                       adReturnKeyControl, advertIdMini))

} // namespace NibSDK
