/*
 * Runs the book from opening to closing: it picks the tab left last time, has the grid load it
 * and, when a recipe is named, goes on to the crafting panel. Showing the popup hangs on the
 * grid's completion callback, so the caller's own callback runs after that. Closing clears marks,
 * saves, and reports back once the hide is done. The tab and the scroll position are kept in
 * GlobalValueUtility, outside the popup, and so carry over to the next opening.
 */
#include "tower/collection/collection_list_popup.h"

#include "data/queries/tower_queries.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "lobby/scene/lobby_scene.h"
#include "tower/collection/collection_detail_ui.h"
#include "tower/collection/collection_list_scroll_controller.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/top_bar/material_bar_ui.h"
#include "ui/util/global_value_utility.h"

namespace KVRT {

void CollectionListPopup::Open(CollectionOpenType openType, int musicIndex, int recipeIndex, Action<bool> onClose,
                               Action<> onloadedComplete) {
    _onClose = std::move(onClose);
    // Close does its work once per opening; without this reset a reopened book could not be
    // closed.
    _isClosing = false;
    // Over whatever popup it was opened from, such as the song list.
    GetNode().SetAsLastSibling();
    SetActive(true);
    _curOpenType = openType;
    _musicIndex = musicIndex;
    if (const auto topBar = CommonTopUIPopup::Instance(); topBar && topBar->MaterialBarUI)
        topBar->MaterialBarUI->Init();
    // Close passes this flag to the caller, so it must not carry over from an earlier opening.
    _detailUI->IsAction = false;
    SelectTab(GlobalValueUtility::gSelectedCollectTabMenu,
              Bind(this, [recipeIndex, onloadedComplete](CollectionListPopup& self) {
                  self.OnLoaded(recipeIndex, onloadedComplete);
              }));
}

void CollectionListPopup::OnLoaded(int recipeIndex, Action<> onloadedComplete) {
    Show();
    // Zero means no recipe was asked for. The pointer leads into the grid's own rows and holds
    // until the next LoadData.
    const CollectionItemInfo* entry =
        recipeIndex != 0 ? _collectionController->GetCollectionInfo(recipeIndex) : nullptr;
    if (!entry) {
        // Also when the recipe is not on this tab: whoever waits for the book must not wait for good.
        if (onloadedComplete) onloadedComplete();
        return;
    }
    const auto type = entry->RecipeCSVData ? CollectionType(entry->RecipeCSVData->Recipe) : entry->collectionType;
    _detailUI->Open(entry->Index, type, entry->collectionOpenType, entry->stateType, _musicIndex,
                    std::move(onloadedComplete));
}

void CollectionListPopup::SelectTab(CollectionType menu, Action<> initComplete) {
    _currentTabMenu = menu;
    UpdateTabUI(menu);
    _collectionController->LoadData(_curOpenType, menu, _musicIndex, false, std::move(initComplete));
}

void CollectionListPopup::UpdateTabUI(CollectionType menu) {
    // Leaves out the spare last entry; an empty list gives -1 and the loop does nothing. A tab of
    // value 2 lights index 1.
    const int shown = int(_tabOffGroups.size()) - 1;
    for (int i = 0; i < shown && i < int(_tabOnGroups.size()); ++i) {
        _tabOnGroups[i]->SetActive(i == int(menu) - 1);
        _tabOffGroups[i]->SetActive(i != int(menu) - 1);
    }
}

void CollectionListPopup::OnClickTab(CollectionType menu) {
    // LoadData scrolls to this stored value, so outside a tutorial the new tab opens at the same
    // relative height.
    GlobalValueUtility::CollectionListScrollPosition = _collectionController->VerticalPosition();
    SelectTab(menu);
}

void CollectionListPopup::OnBackButton() {
    _detailUI->Close();
}

void CollectionListPopup::OnClickTop() {
    _collectionController->ScrollToTop();
}

void CollectionListPopup::Close() {
    if (std::exchange(_isClosing, true)) return;
    auto& player = DataManager::PlayerInfo;
    // Only the tab shown at closing loses its marks; tabs merely visited before keep theirs.
    if (_currentTabMenu == CollectionType::SpecialObject) {
        for (const auto* row : TowerInteriorEtcInfoUtility::GetSpecialItemList()) {
            const auto* record = player.SpecialTowerInteriorInfo.GetSpecialTowerinteriorInfo(row->Index);
            if (record && record->IsNew) player.SpecialTowerInteriorInfo.SetSpecialTowerinteriorNew(row->Index, false);
        }
    } else {
        for (const auto* row : RecipeInfoUtility::GetCollectionTypeOfList(_currentTabMenu)) {
            const auto* record = player.RecipeInfo.GetRecipeInfo(row->Index);
            if (record && record->IsNew) player.RecipeInfo.SetRecipeNew(row->Index, false);
        }
    }
    if (_curOpenType == CollectionOpenType::Custom) {
        if (const auto lobby = LobbyScene::Current()) lobby->ReloadMusicLists();
    }
    // Saved after the marks are cleared, so that the save holds the change.
    OffLineDataManager::Instance().SaveGameData();
    GlobalValueUtility::CollectionListScrollPosition = _collectionController->VerticalPosition();
    GlobalValueUtility::gSelectedCollectTabMenu = _currentTabMenu;
    Hide(Bind(this, [](CollectionListPopup& self) {
        const bool isAction = self._detailUI->IsAction;
        // The callback is taken out before it runs, so one that it stores by opening the book
        // again is not lost.
        if (auto onClose = std::exchange(self._onClose, {})) onClose(isAction);
        self._detailUI->Close();
        self._collectionController->Close();
    }));
}

} // namespace KVRT
