/*
 * Creates the analytics implementation by class name on first use and keeps it, so every event of
 * the manager goes to the same object or is dropped.
 */
#include "services/channel/mini/channel_analytics.h"

#include "services/channel/game_setting.h"
#include "services/channel/mini/named_classes.h"

namespace NibSDK {
namespace {

constexpr auto kClassName = "NibGravityEngine";

std::unique_ptr<AnalyticsInterface> CreateInterface() {
    if (!GameSetting::Instance().isGravityEngine()) return nullptr;
    try {
        if (auto created = NamedClasses<AnalyticsInterface>::Create(kClassName)) return created;
        // Thrown inside the try, so a missing class ends like a failed construction: a warning and
        // null.
        throw std::runtime_error(fmt::format("there is no class {}", kClassName));
    } catch (const std::exception& error) {
        Log::Warning("NIBSDK AnalyticsManager _analyticsInterface Exception:{}", error.what());
        return nullptr;
    }
}

} // namespace

AnalyticsManager& AnalyticsManager::Instance() {
    static AnalyticsManager instance;
    return instance;
}

AnalyticsInterface* AnalyticsManager::_analyticsInterface() {
    // Runs once and keeps a null too; changing analyticsType afterwards has no effect.
    static const auto analyticsInterface = CreateInterface();
    return analyticsInterface.get();
}

} // namespace NibSDK
