#include "data/save/off_line_data_manager.h"

#include <atomic>

#include "core/app/game_manager.h"
#include "core/scene/scene_controll_manager.h"
#include "core/tasks/common_utility.h"
#include "data/play_data/play_data_manager.h"
#include "data/queries/language_utility.h"
#include "data/save/encryption_utility.h"
#include "data/save/local_game_data.h"
#include "data/save/off_line_data_utility.h"
#include "engine/base/log.h"
#include "engine/platform/file_writer.h"
#include "engine/platform/files.h"
#include "engine/scene/frame.h"
#include "ui/popup/message_box_utility.h"

namespace KVRT {
namespace {

std::string SaveFile() {
    return OffLineDataUtility::FullPath(OffLineDataManager::kSavePath);
}

// The record before the player's present one. Once the writer has let it go, the next save fills it in place: a
// tower's thousand floors then fill memory that the heap holds already, and the frame copies no record.
std::shared_ptr<LocalGameData>& Spare() {
    static auto* spare = new std::shared_ptr<LocalGameData>;
    return *spare;
}

void SetDamagedFileAside() {
    std::string keptAs;
    for (int number = 1; keptAs.empty() || Files::Exists(keptAs); ++number) {
        keptAs = fmt::format("{}.damaged-{}", SaveFile(), number);
    }
    if (Files::Move(SaveFile(), keptAs)) {
        Log::Warning("The save file is damaged. It is kept as {}", keptAs);
    } else {
        Log::Error("The save file is damaged and cannot be moved to {}", keptAs);
    }
}

// Leaving the title scene clears the message box, so the news waits for the lobby.
Routine ReportDamagedFile() {
    co_await Wait::Until(
        [] { return GameManager::SceneCtr && GameManager::SceneCtr->CurrentScene() == SceneType::Lobby; });
    MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription("SAVE_DAMAGED_MSG"));
}

// The player's words for why a save failed.
std::string_view TroubleKey(std::error_code error) {
    if (error == std::errc::no_space_on_device || error == std::errc::file_too_large ||
        error == std::error_code(EDQUOT, std::generic_category())) {
        return "SAVE_FAILED_NO_ROOM";
    }
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
        error == std::errc::read_only_file_system) {
        return "SAVE_FAILED_NO_PERMISSION";
    }
    return "SAVE_FAILED_MSG";
}

} // namespace

OffLineDataManager& OffLineDataManager::Instance() {
    static OffLineDataManager instance;
    return instance;
}

OffLineDataManager::OffLineDataManager() : _playGameData(std::make_shared<LocalGameData>()) {
    Files::CreateFolder(OffLineDataUtility::FullPath("/Data"));
}

OffLineDataManager::~OffLineDataManager() = default;

bool OffLineDataManager::LoadGameData() {
    Frame::Settle(this);
    FileWriter::Finish();
    auto record = OffLineDataUtility::LoadData<LocalGameData>(kSavePath);
    _mayReplaceFile = record && record->IsSound();
    if (_mayReplaceFile) {
        Mine() = std::move(*record);
        _playGameData->Load();
        return false;
    }

    if (!EncryptionUtility::EncryptData("", EncryptType::File)) {
        // The installation is at fault, not the file, which stays where a mended one will find it.
        Log::Error("The setting aesFileKey is not a key of 32 bytes, so the save file cannot be used");
    } else if (Files::Exists(SaveFile())) {
        SetDamagedFileAside();
        CommonUtility::StartTask(ReportDamagedFile());
    }
    StartNewPlayer();
    return true;
}

void OffLineDataManager::SaveGameData(bool /*forceDisableCloudSave*/) {
    // The whole file is written, and synced, once for all the changes of a frame.
    Frame::AtEnd(this, [inFrame = Frame::IsRunning()] { Instance().SaveNow(inFrame); });
    _isChangeData = true;
    PlayDataManager::LobbyProc().ChangeOffLineData(_isChangeData);
}

bool OffLineDataManager::SetPlayGameData(const LocalGameData* record) {
    if (!record || !record->IsSound()) return false;
    Frame::Drop(this);
    const std::shared_ptr<const LocalGameData> offered = _playGameData; // `record` may be the player's own
    Mine() = *record;
    _playGameData->Load();
    WriteFile(false);
    return true;
}

void OffLineDataManager::DeleteGameData() {
    Frame::Drop(this);
    RemoveGameDataFile();
    StartNewPlayer();
}

void OffLineDataManager::RemoveGameDataFile() {
    // A write still on its way would bring the file back.
    FileWriter::Finish();
    Files::Delete(SaveFile());
}

bool OffLineDataManager::MigrationToTarget(std::optional<ProtocolVersion> target) {
    if (!target) target = VersioningExtension::GetSupportedProtocols<LocalGameData>().back();
    if (target->Equals(_playGameData->CurrentVersion())) return false;
    Mine().SetCurrentVersion(target);
    return true;
}

void OffLineDataManager::StartNewPlayer() {
    Mine() = LocalGameData();
    _playGameData->DefaultData();
    _playGameData->Load();
}

void OffLineDataManager::SaveNow(bool inFrame) {
    // The state as it stands at the frame's end goes into the spare record, which then takes the present one's place:
    // the file's text is made from it on the writer's thread, and the frame never copies a whole record.
    // A save refreshes only what the runtime state holds; the rest of a record stays as it was read.
    std::shared_ptr<LocalGameData>& spare = Spare();
    if (spare && spare.use_count() == 1) {
        // What the writer's thread did with it comes before this.
        std::atomic_thread_fence(std::memory_order_acquire);
    } else {
        spare = std::make_shared<LocalGameData>(*_playGameData);
    }
    spare->Save();
    std::swap(spare, _playGameData);
    WriteFile(inFrame);
}

LocalGameData& OffLineDataManager::Mine() {
    if (_playGameData.use_count() > 1) _playGameData = std::make_shared<LocalGameData>(*_playGameData);
    // The spare would hold what this change leaves behind, in the parts that a save does not refresh.
    Spare().reset();
    return *_playGameData;
}

void OffLineDataManager::WriteFile(bool inFrame) {
    if (!_mayReplaceFile && Files::Exists(SaveFile())) {
        Log::Error("Not saved: {} has not been loaded and would be lost", SaveFile());
    } else if (!_playGameData->IsSound()) {
        Log::Error("Not saved: a player without a floor or tower could not be loaded again");
    } else {
        // Whether or not it lands, the file is then ours or the one that was there before.
        _mayReplaceFile = true;
        // Its text is made beside the next frames, which may change the state but not this record.
        OffLineDataUtility::SaveLater(
            kSavePath,
            [record = std::shared_ptr<const LocalGameData>(_playGameData)](std::string room) {
                return record->ToJson(std::move(room));
            },
            [](std::error_code error) { Instance().Written(error); });
        // A frame does not wait for the disk; anything else may read the file next.
        if (!inFrame) FileWriter::Finish();
    }
}

void OffLineDataManager::Written(std::error_code error) {
    if (!error) {
        if (std::exchange(_writeFailing, false)) {
            Log::Warning("Saved again in {}", SaveFile());
            MessageBoxUtility::MessageBoxNotice(LanguageUtility::GetDescription("SAVE_RESUMED_MSG"));
        }
        return;
    }
    Log::Error("Not saved: {} cannot be written ({})", SaveFile(), error.message());
    // Once per spell of failures; every later change tries again.
    if (!std::exchange(_writeFailing, true)) {
        MessageBoxUtility::MessageBoxNotice(LanguageUtility::GetDescription(TroubleKey(error)));
    }
}

} // namespace KVRT
