/*
 * Shows the towers as a sorted strip of icons and turns a tap on one into a jump of the song list.
 * The song list supplies the entries and the selection through LoadData; a tapped item calls
 * ShortCut, which goes back to that list.
 */
#include "lobby/music/music_list_short_cut_scroll.h"

#include "core/view/gray_ui.h"
#include "data/queries/tower_queries.h"
#include "engine/assets/atlas.h"
#include "engine/canvas/image.h"
#include "lobby/music/music_list_scroll_controller.h"
#include "tower/model/tower_manager.h"

namespace KVRT {

void MusicListShortCutScrollController::LoadData(std::vector<MusicScrollShortCutItemInfo> infos) {
    _tableData = std::move(infos);
    // False sorts before true, so unlocked towers come first, each part by level: unlocked 3 and 1
    // with locked 2 become 1, 3, 2.
    std::ranges::stable_sort(_tableData, {}, [](const auto& info) {
        return std::pair{!info.isUnLock, info.TowerLevel};
    });
    UpdateContents();
}

void MusicListShortCutScrollController::SetShortcutItem(int towerindex) {
    if (const auto* info = GetShortCutInfo(towerindex); info && _shortcutIcon) _shortcutIcon->SetScrollIconUI(*info);
}

// The pointer leads into _tableData and must not be kept beyond the next LoadData.
const MusicScrollShortCutItemInfo* MusicListShortCutScrollController::GetShortCutInfo(int towerIdx) const {
    const auto found = std::ranges::find(_tableData, towerIdx, &MusicScrollShortCutItemInfo::TowerIndex);
    return found == _tableData.end() ? nullptr : &*found;
}

void MusicListShortCutScrollController::ShortCut(int towerIndex) {
    _musicListScroll->ShortCutScrollTab(towerIndex);
}

void MusicListShortCutScrollController::Close() {
    CachedScrollRect()->SetEnabled(false);
    DisableContent();
}

void MusicListShortCutScrollItem::UpdateContent(const MusicScrollShortCutItemInfo& itemData) {
    SetScrollIconUI(itemData);
    // This has to follow SetScrollIconUI, which clears the mark.
    _selectObject->SetActive(itemData.isSelect);
}

void MusicListShortCutScrollItem::SetScrollIconUI(const MusicScrollShortCutItemInfo& info) {
    _currentData = info;
    _selectObject->SetActive(false);
    _lockIcon->SetActive(!info.isUnLock);
    _grayUI->SetGrayMaterial(!info.isUnLock);
    TowerManager::Instance().LoadAsyncTowerIcon(Bind(this, &MusicListShortCutScrollItem::ShowIcon));
}

void MusicListShortCutScrollItem::ShowIcon(std::shared_ptr<Atlas> icons) {
    // The tower is read when the icons arrive, not when they were requested, so a cell reused in
    // between shows the icon of its current row.
    _iconImg->SetSprite(icons->Find(TowerInfoUtility::GetTowerInfoData(_currentData.TowerIndex)->IconName));
}

} // namespace KVRT
