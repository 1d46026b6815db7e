/*
 * Shows the player's floor and currencies beside those of the uploaded copy, and moves the save
 * between the two. Upload copies the current save record into _cloudSaveData, and Download puts
 * that copy back as the save and returns to the title. While _cloudSaveData is null the cloud
 * column shows dashes and a download tap does nothing. Both directions, and the auto-save switch,
 * go through a confirm box first.
 */
#include "lobby/options/data_sync_ui.h"

#include "core/app/game_manager.h"
#include "data/options/option_data_manager.h"
#include "data/play_data/play_data_manager.h"
#include "data/queries/language_utility.h"
#include "data/queries/tower_queries.h"
#include "data/save/local_game_data.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "lobby/options/option_support.h"
#include "tower/model/tower_manager.h"
#include "ui/popup/loading_block_utility.h"
#include "ui/popup/message_box_utility.h"
#include "ui/top_bar/common_top_ui_popup.h"

namespace KVRT {
namespace {

constexpr float kAutoSaveTimeout = 5, kUploadTimeout = 30;

void Ask(std::string_view key, Action<> confirm) {
    MessageBoxUtility::MessageBoxConfirmCancel(LanguageUtility::GetDescription(key), std::move(confirm));
}

// A null tower leaves just the floor text, so an unknown tower index still gives a readable line.
std::string FloorText(int floorLevel, const TowerInfoCSVData* tower) {
    const std::string floor = LanguageUtility::GetDescriptionFormat("LOBBY_STAGELIST_FLOOR_TXT", floorLevel);
    return tower ? floor + " " + LanguageUtility::GetDescription(tower->TowerName) : floor;
}

void LeaveForTitle() {
    if (const auto topBar = CommonTopUIPopup::Instance()) topBar->DisappearTopUI();
    FadeOutToTitle();
}

} // namespace

void DataSyncUI::Init() {
    // Ends a switch movement left from an earlier visit before the switch is set to the stored
    // value.
    _tweenSequence.Kill();
    // Looked up before RefreshLocalInfo, which prints this tower's name.
    _towerinfo = TowerInfoUtility::GetTowerInfoData(TowerManager::Instance().CurTowerIndex);
    _serverInfoIcon->SetSprite(_platformIconSprites.front());
    _upLoadBtnIcon->SetSprite(_platformIconSprites.front());
    ShowSwitch(_AutoSaveToggle, OptionDataManager::Instance().AutoSave());
    RefreshCloudInfo();
    RefreshLocalInfo();
    RefreshDownloadButton();
}

void DataSyncUI::Close() {
    _tweenSequence.Kill();
    OptionDataManager::Instance().SaveOptionData();
}

void DataSyncUI::RefreshCloudInfo() {
    if (!_cloudSaveData) {
        for (const auto& text : {_cloud_userFloorLv, _cloud_rubyCount, _cloud_goldCount, _cloud_ticketCount}) {
            text->SetText("-");
        }
        return;
    }
    // The tower comes from the copy's own floor index, not from _towerinfo, since the player may
    // have moved to another tower after the upload.
    const auto& saved = _cloudSaveData->GetPlayerInfoData();
    _cloud_userFloorLv->SetText(FloorText(saved.FloorLevel, TowerInfoUtility::GetTowerInfoData(saved.FloorIndex)));
    // Each currency is saved as a real and an event part but shown as one total: 120 and 30 read
    // 150.
    _cloud_rubyCount->SetText(std::to_string(SaturatingSum(saved.RealRuby, saved.EventRuby)));
    _cloud_goldCount->SetText(std::to_string(SaturatingSum(saved.RealGold, saved.EventGold)));
    _cloud_ticketCount->SetText(std::to_string(SaturatingSum(saved.RealTicket, saved.EventTicket)));
}

void DataSyncUI::RefreshLocalInfo() {
    const auto& player = DataManager::PlayerInfo;
    _local_userLv->SetText(FloorText(player.FloorLevel, _towerinfo));
    _local_rubyCount->SetText(std::to_string(player.Ruby()));
    _local_goldCount->SetText(std::to_string(player.Gold()));
    _local_ticketCount->SetText(std::to_string(player.Ticket()));
}

// Changes looks only. The button still takes taps, and OnClickDownLoad tests for the copy itself.
void DataSyncUI::RefreshDownloadButton() {
    _downLoadBtnImage->SetSprite(_downLoadBtnSprietes[_cloudSaveData ? 0 : 1]);
    _btnOutline->SetColor(_cloudSaveData ? _blueColor : _grayColor);
}

void DataSyncUI::OnClickAutoSave() {
    if (_tweenSequence) return;
    const bool isOn = OptionDataManager::Instance().AutoSave();
    // The new value is fixed here, together with the question, so confirming does what the text
    // asked.
    Ask(isOn ? "SAVE_DATA_AUTO_OFF_MSG" : "SAVE_DATA_AUTO_ON_MSG", Bind(this, &DataSyncUI::SetAutoSave, !isOn));
}

void DataSyncUI::SetAutoSave(bool on) {
    _tweenSequence = ShowSwitch(_AutoSaveToggle, on);
    // Stored before the lobby is notified, because the options popup reads the setting anew when
    // it refreshes its auto-save icon.
    OptionDataManager::Instance().SetAutoSave(on);
    OptionDataManager::Instance().SaveOptionData();
    PlayDataManager::LobbyProc().UpdataDataSyncOption();
    // Switching on makes a copy at once, under the shorter time limit; switching off keeps the
    // copy there is.
    if (on) Upload(kAutoSaveTimeout);
}

void DataSyncUI::OnClickUpLoad() {
    Ask("POPUP_SAVE_DATA_SERVER_MSG", Bind(this, &DataSyncUI::Upload, kUploadTimeout));
}

void DataSyncUI::Upload(float lockTimeout) {
    // Lowered before the loading block gets its test, or the flag left by an earlier upload would
    // count as done straight away.
    _syncDataLoadingBlock = false;
    LoadingBlockUtility::Loading(GameManager::Instance(), lockTimeout,
                                 {Bind(this, [](DataSyncUI& self) { return self._syncDataLoadingBlock; })});
    // What was uploaded, as it was then.
    _cloudSaveData = std::make_shared<const LocalGameData>(OffLineDataManager::Instance().PlayGameData());
    _syncDataLoadingBlock = true;
    RefreshCloudInfo();
    RefreshDownloadButton();
}

void DataSyncUI::OnClickDownLoad() {
    if (_cloudSaveData) Ask("POPUP_SAVE_DATA_DEVICE_MSG", Bind(this, &DataSyncUI::Download));
}

void DataSyncUI::Download() {
    auto& saves = OffLineDataManager::Instance();
    // When the save isn't taken over, the page stays open and nothing else changes.
    if (!saves.SetPlayGameData(_cloudSaveData.get())) return;
    RefreshLocalInfo();
    // The save now equals the copy, so the mark for changes not yet uploaded is cleared, and the
    // lobby is told the same.
    saves.SetIsChangeData(false);
    PlayDataManager::LobbyProc().ChangeOffLineData(false);
    Close();
    // The tower state is set up again from the new save, and leaving for the title is passed along
    // as its callback instead of being called here.
    TowerManager::Instance().Initialize(&LeaveForTitle);
}

} // namespace KVRT
