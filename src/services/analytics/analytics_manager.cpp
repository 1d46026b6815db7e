/*
 * Turns calls from game code into named events with parameters and hands them to every analytics
 * service through `Tallies`. The level methods send the same song under several event names, since
 * different consumers look for different ones. They all end in the first `LogEvent`, which drops
 * events until `Init` has finished.
 */
#include "services/analytics/analytics_manager.h"

#include "data/state/data_manager.h"
#include "services/analytics/event_senders.h"

namespace KVRT {

using boost::describe::enum_to_string;
using SmallKit::Tallies::Tallies;

void AnalyticsManager::Init() {
    Tallies::Init();
    // These two senders go to the attribution service directly, not through `LogEvent`, so they
    // work although `_isInit` is still false.
    RetentionEvent::Send();
    FirstOpenEvent::Send();
    FTUEAnalyticsEvents::Init();
    AdImpressionEvent::Register();
    _isInit = true;
}

void AnalyticsManager::LogEvent(const std::string& eventName, const AnalyticsData& data) const {
    if (_isInit) Tallies::SendEvent(eventName, data);
}

void AnalyticsManager::LogEvent(const std::string& eventName, const std::string& parameterName,
                                AnalyticsValue value) const {
    LogEvent(eventName, {{parameterName, std::move(value)}});
}

void AnalyticsManager::LogLevelStart(int musicIndex, int floorLvl, GameModeType mode,
                                     const std::string& location) const {
    // The `int` values are stored as `std::int64_t`, the type under which `GameEventsTallies`
    // looks for "FloorLvl" and "StarCount".
    LogPlayEvent("level_start", "PlayMusic_Start",
                 {{"MusicIndex", musicIndex},
                  {"FloorLvl", floorLvl},
                  {"PlayStart_Location", location},
                  {"Mode", enum_to_string(mode, "")}});
    LogEvent("music_start", "MusicIndex", musicIndex);
}

void AnalyticsManager::LogLevelEnd(int musicIndex, int floorLvl, int stars, GameModeType mode,
                                   AnalyticsValue result) const {
    LogPlayEvent("level_end", "PlayMusic_End",
                 {{"MusicIndex", musicIndex},
                  {"FloorLvl", floorLvl},
                  {"StarCount", stars},
                  {"Mode", enum_to_string(mode, "")},
                  {"Mission_Completed", result}});
    // Zero stars is a failed song and sends "music_fail" without a star count. With 3 stars
    // "music_end" goes out with `StarCount` 3. `GameEventsTallies` draws the same line for
    // "level_end".
    if (stars <= 0) {
        LogEvent("music_fail", "MusicIndex", musicIndex);
    } else {
        LogEvent("music_end", {{"MusicIndex", musicIndex}, {"StarCount", stars}});
    }
}

void AnalyticsManager::LogPlayEvent(const std::string& levelEvent, const std::string& playEvent,
                                    const AnalyticsData& data) const {
    LogEvent(levelEvent, data);
    LogEvent(playEvent, data);
    // An extra copy, not a replacement: on the first day a start sends "level_start",
    // "PlayMusic_Start" and "FirstDay_PlayMusic_Start".
    if (DataManager::PlayerInfo.IsFirstDay()) LogEvent("FirstDay_" + playEvent, data);
}

void AnalyticsManager::LogIAPEvent(const ShopCSVData* data, ShopSource source,
                                   const PurchaseSuccessResponse& iapData) const {
    // Without a shop row there is nothing to describe the purchase, so a null `data` is skipped.
    if (data) IAPEvent::Log(*data, source, iapData);
}

} // namespace KVRT
