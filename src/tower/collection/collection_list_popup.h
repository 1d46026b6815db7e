#pragma once

#include <vector>

#include "tower/collection/collection_types.h"
#include "ui/popup/popup_window.h"

namespace KVRT {

class CollectionListScrollController;
class CollectionDetailUI;

// The collection book: every theme, note skin and special object, a tab each, and the crafting panel over them. Open
// for all songs (`Global`) it sets the player's look; open for one song (`Custom`) it sets that song's.
class CollectionListPopup : public PopupWindow {
public:
    WIRED(_group, _bg, _collectionController, _detailUI)
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/Lobby/CollectionListPopup.prefab";

    // With a recipe it opens the crafting panel on it. `onloadedComplete` runs once all is shown.
    void Open(CollectionOpenType openType, int musicIndex, int recipeIndex, Action<bool> onClose,
              Action<> onloadedComplete = {});
    void OnClickTab(CollectionType menu);
    void UpdateTabUI(CollectionType menu);
    // The panel's back button.
    void OnBackButton();
    void OnClickTop();
    void Close();
    void ClosePopUp(bool isUnconditional) override { Close(); }

    // Index `CollectionType` - 1; one spare entry at the end.
    std::vector<Ref<Node>> _tabOnGroups, _tabOffGroups;
    Ref<CollectionListScrollController> _collectionController;
    Ref<CollectionDetailUI> _detailUI;

private:
    void SelectTab(CollectionType menu, Action<> initComplete = {});
    void OnLoaded(int recipeIndex, Action<> onloadedComplete);

    CollectionType _currentTabMenu = CollectionType::None;
    CollectionOpenType _curOpenType = CollectionOpenType::None;
    int _musicIndex = 0;
    Action<bool> _onClose;
    bool _isClosing = false;
};

} // namespace KVRT
