#pragma once

#include <memory>
#include <optional>
#include <system_error>

#include "data/save/protocol_version.h"

namespace KVRT {

class LocalGameData;

// Owns the save file, the only copy of everything the player has earned. The file is replaced in one step or not at
// all, and never before it has been read.
class OffLineDataManager {
public:
    static constexpr const char* kSavePath = "/Data/GameData.data";

    static OffLineDataManager& Instance();

    const LocalGameData& PlayGameData() const { return *_playGameData; }
    // Raised by every save.
    bool IsChangeData() const { return _isChangeData; }
    void SetIsChangeData(bool changed) { _isChangeData = changed; }

    // Fills the runtime state from the file. Answers true when it started a new player instead: there was no file, or
    // a damaged one, which is then kept under another name and reported to the player.
    bool LoadGameData();
    // Broadcasts CHANGE_OFFLINE_DATA and writes the runtime state at the frame's end (at once outside a frame), once
    // for all the saves of that frame. From a frame the file is written on the file writer's thread and lands a few
    // frames later; quitting and pausing wait for it. A failed write is logged and keeps the old file.
    void SaveGameData(bool forceDisableCloudSave = false);
    // Replaces the runtime state and the file. A missing or damaged record is refused, and nothing changes.
    bool SetPlayGameData(const LocalGameData* record);
    // Deletes the file and starts a new player.
    void DeleteGameData();
    void RemoveGameDataFile();
    // Stamps the record with `target`, by default the newest version. Answers whether that changed it.
    bool MigrationToTarget(std::optional<ProtocolVersion> target = {});

private:
    OffLineDataManager();
    ~OffLineDataManager();

    void StartNewPlayer();
    // Serialises and encrypts here. `inFrame`: the disk's part is left to the file writer, not waited for.
    void WriteFile(bool inFrame);
    void Written(std::error_code error);

    std::unique_ptr<LocalGameData> _playGameData;
    bool _isChangeData = false;
    bool _mayReplaceFile = false; // the file on disk is one that this run has loaded or written
    bool _writeFailing = false;   // the player has been told that progress cannot be saved
};

} // namespace KVRT
