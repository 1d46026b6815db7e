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
    // The runtime state into a record of its own, which becomes the player's record and the file's.
    void SaveNow(bool inFrame);
    // The record, to be changed: one that the writer still reads is left to it.
    LocalGameData& Mine();
    // The record's text is made and encrypted on the file writer's thread; `inFrame`, the disk is not waited for.
    void WriteFile(bool inFrame);
    void Written(std::error_code error);

    // Shared with the file writer while it makes the file's text; nothing changes it meanwhile.
    std::shared_ptr<LocalGameData> _playGameData;
    bool _isChangeData = false;
    bool _mayReplaceFile = false; // the file on disk is one that this run has loaded or written
    bool _writeFailing = false;   // the player has been told that progress cannot be saved
};

} // namespace KVRT
