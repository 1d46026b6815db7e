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

// The copy that the last write was made from. Once the writer has let it go, the next save copies into it: a tower's
// thousand floors then fill memory that the heap holds already, and the frame takes no fresh pages for them.
std::shared_ptr<LocalGameData>& LastWritten() {
    static auto* written = new std::shared_ptr<LocalGameData>;
    return *written;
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

OffLineDataManager::OffLineDataManager() : _playGameData(std::make_unique<LocalGameData>()) {
    Files::CreateFolder(OffLineDataUtility::FullPath("/Data"));
}

OffLineDataManager::~OffLineDataManager() = default;

bool OffLineDataManager::LoadGameData() {
    Frame::Settle(this);
    FileWriter::Finish();
    auto record = OffLineDataUtility::LoadData<LocalGameData>(kSavePath);
    _mayReplaceFile = record && record->IsSound();
    if (_mayReplaceFile) {
        *_playGameData = std::move(*record);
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
    Frame::AtEnd(this, [inFrame = Frame::IsRunning()] {
        Instance()._playGameData->Save();
        Instance().WriteFile(inFrame);
    });
    _isChangeData = true;
    PlayDataManager::LobbyProc().ChangeOffLineData(_isChangeData);
}

bool OffLineDataManager::SetPlayGameData(const LocalGameData* record) {
    if (!record || !record->IsSound()) return false;
    Frame::Drop(this);
    *_playGameData = *record;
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
    _playGameData->SetCurrentVersion(target);
    return true;
}

void OffLineDataManager::StartNewPlayer() {
    *_playGameData = LocalGameData();
    _playGameData->DefaultData();
    _playGameData->Load();
}

void OffLineDataManager::WriteFile(bool inFrame) {
    if (!_mayReplaceFile && Files::Exists(SaveFile())) {
        Log::Error("Not saved: {} has not been loaded and would be lost", SaveFile());
    } else if (!_playGameData->IsSound()) {
        Log::Error("Not saved: a player without a floor or tower could not be loaded again");
    } else {
        // Whether or not it lands, the file is then ours or the one that was there before.
        _mayReplaceFile = true;
        // The record as it stands at the frame's end; its text is made beside the next frames, which may change
        // the state but not this copy of it.
        std::shared_ptr<LocalGameData>& written = LastWritten();
        if (written && written.use_count() == 1) {
            // What the writer's thread did with it comes before this.
            std::atomic_thread_fence(std::memory_order_acquire);
            *written = *_playGameData;
        } else {
            written = std::make_shared<LocalGameData>(*_playGameData);
        }
        OffLineDataUtility::SaveLater(
            kSavePath,
            [record = std::shared_ptr<const LocalGameData>(written)](std::string room) {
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
