/*
 * Opens and closes the song popup, switches its tabs and fits its lists to the canvas. OpenPop
 * fills the selected tab first, then waits for the tower icons before the opening tween, and only
 * after that tween does the stage list take its scroll place. Close plays the tween back and shuts
 * the lists at its end. Both waits can be overtaken by the opposite call, so the callbacks check
 * _isOpen before they act.
 */
#include "lobby/music/music_menu_item.h"

#include "data/queries/music_queries.h"
#include "data/state/data_manager.h"
#include "lobby/music/music_like_scroll.h"
#include "lobby/music/music_list_scroll_controller.h"
#include "tower/model/tower_manager.h"
#include "ui/popup/tween_animation_utility.h"

namespace KVRT {

void MusicMenuItem::OpenPop() {
    // A second call while the popup is open stops here, so the callbacks and the popup entry are
    // added once per opening.
    if (std::exchange(_isOpen, true)) return;
    SetActive(true);
    objMainUIGroup->SetActive(true);
    objMainUIGroup->SetScale(1);
    AddPlayDataBaseCallback();
    AddPopUpIInterface();
    Init();
    TowerManager::Instance().LoadAsyncTowerIcon(Bind(this, &MusicMenuItem::PlayOpenTween));
}

void MusicMenuItem::Init() {
    UpdateNotyIcon();
    InitTransformFromResolution();
    SetTabMenu();
}

void MusicMenuItem::PlayOpenTween() {
    // The popup may have been closed while the icons were loading.
    if (!_isOpen) return;
    // The rows may have been filled before their icons were in.
    _stageScrollController->RefreshContentList();
    TweenAnimationUtility::OpenPopUpTween(objMainUIGroup, _bgImage, _bgAlphaMaxValue,
                                          Bind(this, &MusicMenuItem::OnOpened));
}

void MusicMenuItem::OnOpened() {
    if (_currentTabMenu == TabMenuType::Stage) _stageScrollController->SetScrollRectPos();
}

void MusicMenuItem::Close() {
    if (!std::exchange(_isOpen, false)) return;
    RemovePopUpIInterface();
    RemovePlayDataBaseCallback();
    TweenAnimationUtility::ClosePopUpTween(objMainUIGroup, _bgImage, _bgAlphaMaxValue,
                                           Bind(this, &MusicMenuItem::OnClosed));
}

void MusicMenuItem::OnClosed() {
    // The popup was opened again during the closing tween, so its lists must stay as they are.
    if (_isOpen) return;
    _stageScrollController->Close();
    _specialScrollController->Close();
    _likeScrollController->Close();
    SetActive(false);
}

float MusicMenuItem::FittedHeight(const Node& node, float margin) const {
    // A node hanging below the top has a negative y, which shortens it: a canvas of 1920, a y of
    // -200 and a margin of 340 give 1380.
    return _canvasRect->Size().y + node.AnchoredPosition().y - margin;
}

void MusicMenuItem::OnLateFrame() {
    // Comparing heights first limits the refitting to frames in which the canvas height has
    // changed.
    if (_canvasRect && _fittedToHeight != _canvasRect->Size().y) InitTransformFromResolution();
}

void MusicMenuItem::InitTransformFromResolution() {
    if (!_canvasRect) return;
    _fittedToHeight = _canvasRect->Size().y;
    const auto fit = [this](const std::vector<Ref<Node>>& nodes, float margin) {
        for (const auto& node : nodes) {
            if (node) node->SetSize({node->Size().x, FittedHeight(*node, margin)});
        }
    };
    fit(_scrollCtrlRect, _ctrRect);
    fit(_scrollMaskRect, _maskRect);
}

float MusicMenuItem::GetScrollVerticalPos(TabMenuType menu) {
    if (menu == TabMenuType::None) return 1;
    // Only the liked tab has a slot of its own; the special tab reads the stage slot, but
    // UpdateContentsUI does not pass that value on to its list.
    return DataManager::Instance().MusicScrollPos[menu == TabMenuType::Like ? SP_Music_Like : SP_Music_Stage];
}

void MusicMenuItem::SelectTab(TabMenuType menu, float verticalPosition) {
    // The global copy outlasts this popup's state and decides which tab Init selects at the next
    // opening.
    _currentTabMenu = GlobalValueUtility::gSelectedLobyTabMenu = menu;
    UpdateTabUI(menu);
    UpdateContentsUI(menu, verticalPosition);
}

void MusicMenuItem::UpdateTabUI(TabMenuType menu) {
    // Tab values start at 1 and the vectors at 0, so the tab with value 2 lights entry 1.
    for (int i = 0; i < std::ssize(_tabOnGroups); ++i) _tabOnGroups[i]->SetActive(int(menu) == i + 1);
    for (int i = 0; i < std::ssize(_tabOffGroups); ++i) _tabOffGroups[i]->SetActive(int(menu) != i + 1);
}

void MusicMenuItem::UpdateContentsUI(TabMenuType menu, float verticalPosition) {
    _stageGroup->SetActive(menu == TabMenuType::Stage);
    _specialGroup->SetActive(menu == TabMenuType::Spcial);
    _likeGroup->SetActive(menu == TabMenuType::Like);

    if (menu == TabMenuType::Stage) _stageScrollController->LoadData(verticalPosition, false);
    if (menu == TabMenuType::Spcial) _specialScrollController->LoadData(1, true);
    if (menu == TabMenuType::Like) {
        // The liked list needs its visible height, worked out from the second mask, so
        // _scrollMaskRect must hold at least two nodes.
        _likeScrollController->LoadData(verticalPosition, FittedHeight(*_scrollMaskRect.at(1), _maskRect));
    }
}

void MusicMenuItem::OnClickTabRefresh(TabMenuType menu) {
    if (menu == TabMenuType::Stage) _stageScrollController->MoveContents();
    if (menu == TabMenuType::Spcial) _specialScrollController->MoveContents();
    if (menu == TabMenuType::Like) _likeScrollController->MoveContents();
}

void MusicMenuItem::ReloadLists() {
    // A hidden popup needs no redraw, because OpenPop loads the selected tab again.
    if (!GetNode().IsActive()) return;
    _stageScrollController->LoadData(_stageScrollController->CachedScrollRect()->VerticalNormalizedPosition(), false);
    _likeScrollController->LoadData(_likeScrollController->CachedScrollRect()->VerticalNormalizedPosition(),
                                    FittedHeight(*_scrollMaskRect.at(1), _maskRect));
}

void MusicMenuItem::UpdateNotyIcon() {
    _notyIconGroup->SetActive(MusicInfoUtility::CanUnlockSpecialMusicWithGold() ||
                              MusicInfoUtility::CanUnlockSpecialMusicWithRuby());
}

PlayDataCallbacks MusicMenuItem::DeclaredCallbacks() const {
    // An unlock or a change of gold or rubies can alter the answer of UpdateNotyIcon, so these
    // results are the ones listened for.
    return {LOBBY::UNLOCK_SPECIAL_MUSIC, LOBBY::CHARGE_GOLD, LOBBY::CHARGE_RUBY};
}

void MusicMenuItem::PlayDataResultCallback(PlayDataCode, PlayDataResult result) {
    if (result == PlayDataResult::Success) UpdateNotyIcon();
}

} // namespace KVRT
