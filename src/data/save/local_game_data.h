#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/save/local_player_info_data.h"
#include "data/save/protocol_version.h"

namespace KVRT {

// The whole content of the save file.
class LocalGameData final : public IProtocolVersion {
public:
    static std::vector<SerializableVersionAttribute> DeclaredVersions();

    explicit LocalGameData(std::optional<ProtocolVersion> version = {}) : _currentProtocolVersion(version) {}

    // Nothing when the text is not JSON, lacks the player record or has a member of the wrong type or range.
    static std::optional<LocalGameData> FromJson(std::string_view text);
    // A record without a version is written as 0.0. The text takes the room of `room` where it is large enough.
    std::string ToJson(std::string room = {}) const;

    const std::optional<ProtocolVersion>& CurrentVersion() const override { return _currentProtocolVersion; }
    void SetCurrentVersion(std::optional<ProtocolVersion> version) { _currentProtocolVersion = version; }
    LocalPlayerInfoData& GetPlayerInfoData() { return _playerInfoData; }
    const LocalPlayerInfoData& GetPlayerInfoData() const { return _playerInfoData; }
    // Every player stands on some floor of some tower.
    bool IsSound() const { return _playerInfoData.FloorLevel >= 1 && _playerInfoData.FloorIndex >= 1; }

    void Save() { _playerInfoData.SaveDataUpdate(); }
    void Load() { _playerInfoData.LoadDataUpdate(); }
    void DefaultData() { _playerInfoData.DefaultData(); }

private:
    std::optional<ProtocolVersion> _currentProtocolVersion;
    LocalPlayerInfoData _playerInfoData;
};

} // namespace KVRT
