#include "services/config/afar.h"

#include "engine/base/log.h"
#include "services/analytics/game_events_service.h"

namespace CorvinaFramework::Afar {

void AfarBaseConfig::ApplyJson(std::string_view json) {
    if (json.empty()) return;
    Overwrite(json);
    ConfigUpdated();
    ConfigUpdatedEvent();
}

const AfarSettings::Records& AfarSettings::GetEditorCopy() {
    if (EditorCopy.empty()) {
        for (const auto& record : afarConfigsList) EditorCopy.push_back(record->Copy());
    }
    return EditorCopy;
}

void AppEventsAfar::FetchComplete(bool fetchCompleted) const {
    if (!fetchCompleted) Log::Error("Retrieval hasn't finished.");
}

void GameEventsAfar::Init() {
    if (GameEventsService::Instance().AreRemoteValuesReady()) return FetchCompleteEvent();
    GameEventsService::Instance().remoteValuesUpdated.Add(Bind(this, &GameEventsAfar::OnConfigsUpdatedEvent));
}

void GameEventsAfar::OnConfigsUpdatedEvent() {
    GameEventsService::Instance().remoteValuesUpdated.Remove(Bind(this, &GameEventsAfar::OnConfigsUpdatedEvent));
    FetchCompleteEvent();
}

std::string GameEventsAfar::GetValue(const std::string& key) const {
    return GameEventsService::Instance().RemoteValue(key);
}

} // namespace CorvinaFramework::Afar
