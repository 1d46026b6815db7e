/*
 * Declares the singleton through which game code reports songs, purchases and free-form events.
 * The specific methods put together names and parameters, and the general `LogEvent` passes them
 * on.
 */
#pragma once

#include <string>

#include "core/app/singletons.h"
#include "data/state/game_mode_type.h"
#include "data/tables/shop_records.h"
#include "services/analytics/tallies.h"
#include "services/billing/billing_manager.h"

namespace KVRT {

// Where game code reports named events. Until `Init`, which the game does not call, they are dropped.
class AnalyticsManager : public DontDestroyOnLoadObject<AnalyticsManager> {
public:
    // Made on first use, so callers needn't place it in a scene. Being created doesn't initialize
    // it.
    static AnalyticsManager& Instance() { return InstanceOrCreate("AnalyticsManager"); }

    void Init();
    bool IsInit() const { return _isInit; }
    bool IsRealDevice() const { return true; }

    void LogEvent(const std::string& eventName, const AnalyticsData& data = {}) const;
    // Shorthand for an event with exactly one parameter.
    void LogEvent(const std::string& eventName, const std::string& parameterName, AnalyticsValue value) const;
    void LogLevelStart(int musicIndex, int floorLvl, GameModeType mode, const std::string& location) const;
    void LogLevelEnd(int musicIndex, int floorLvl, int stars, GameModeType mode, AnalyticsValue result) const;
    void LogIAPEvent(const ShopCSVData* data, ShopSource source, const PurchaseSuccessResponse& iapData) const;
    void LogEventDateFormat(const std::string& func, const std::string& dateKey, const std::string& dateValue,
                            const std::string& exception) const {}

private:
    void LogPlayEvent(const std::string& levelEvent, const std::string& playEvent, const AnalyticsData& data) const;

    // Set at the end of `Init` and not cleared again. `LogEvent` alone tests it, which covers the
    // methods built on it.
    bool _isInit = false;
};

} // namespace KVRT
