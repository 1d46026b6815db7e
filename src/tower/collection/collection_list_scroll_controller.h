#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/pool/object_pool.h"
#include "tower/collection/collection_types.h"
#include "ui/list/table_view_controller.h"
#include "ui/util/global_value_utility.h"

namespace engine {
class Atlas;
class SkeletonGraphic;
} // namespace engine

namespace KVRT {

namespace UI {
class CommonText;
}
class CollectionListItemUI;

using SpriteList = std::vector<std::shared_ptr<Sprite>>;

// The book's grid: every entry of one tab, three to a row, with the count owned, the sort and the tabs' notices.
class CollectionListScrollController : public TableViewController<CollectionScrollItemInfo> {
public:
    WIRED(_collectionCountTxt, _sortText, _sortArrowIcon, _collectionItemListUI, _uiParent, _themaNoticeSpine,
          _noteSkineNoteiceSpine)
    using RowPool = ObjectPool<Ref<CollectionListItemUI>>;

    static Ref<CollectionListScrollController> Instance() { return _instance; }

    // Fills the grid. `onComplete` runs once the tower icons are at hand.
    void LoadData(CollectionOpenType openType, CollectionType type, int musicIdx, bool isRefresh,
                  Action<> onComplete = {});
    // Shows the grid again and reloads it where it was.
    void Refresh(int musicIndex);
    // Records what it finds out (unlocks, looks given by default) in memory; the book saves when it closes.
    CollectState GetCollectState(CollectionType collectionType, int collectionIndex);
    SpriteList GetSrpites(CollectionType type, const std::string& spriteName, int towerindex);
    // What an entry's cell in the grid shows: a skin's first tile or an object's icon at about the size drawn there,
    // a theme's as its pages.
    SpriteList GridIcons(CollectionType type, const std::string& spriteName, int towerindex);

    void Sort(CollectSortType sortType);
    void UpdateSortUI();
    void OnClickSort();
    static bool GetNotice(CollectionType type);
    void UpdateNotyIcon();
    const CollectionItemInfo* GetCollectionInfo(int recipeIndex) const;

    void SetActive(bool active);
    void Close();
    void DisableContent() override;
    float CellHeightAtIndex(int index) const override { return HasRecord(index) ? _baseItemHeight : 0; }
    float CellWidthAtIndex(int index) const override { return HasRecord(index) ? _baseItemWidth : 0; }
    float VerticalPosition() const;
    void ScrollToTop();
    RowPool& CollectionItemListUIPool();

    void OnCreate() override { _instance = this; }
    void OnDestroy() override;

    CollectionType CurType() const { return _curType; }
    CollectionOpenType CurOpenType() const { return _curOpenType; }

    float _baseItemHeight = 0, _baseItemWidth = 0;
    Ref<UI::CommonText> _collectionCountTxt, _sortText;
    Ref<Node> _sortArrowIcon;
    Ref<CollectionListItemUI> _collectionItemListUI; // the row template, hidden under `_uiParent`
    Ref<Node> _uiParent;
    // The tabs and tools above the grid: the crafting panel covers them, so they hide with the grid.
    std::vector<Ref<Node>> _browseControls;
    Ref<SkeletonGraphic> _themaNoticeSpine, _noteSkineNoteiceSpine, _specialObjectNoticeSpine;
    std::shared_ptr<Atlas> _themaAtlas, _noteSkinAtlas;

private:
    static Routine SetScrollRectPos(Ref<CollectionListScrollController> list, float position);
    CollectSortType& SortOfBook();
    CollectionItemInfo MakeEntry(const RecipeInfoCSVData& row);

    static inline Ref<CollectionListScrollController> _instance;
    CollectionType _curType = CollectionType::None;
    CollectionOpenType _curOpenType = CollectionOpenType::None;
    int _musicIdx = 0;
    CollectSortType _selectSortType = CollectSortType::OrderNumberAsc;
    std::vector<CollectionItemInfo> _infolist;
    SpriteList _useList;
    std::map<std::string, SpriteList, std::less<>> _noteSkinCopies;            // by skin
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> _gridIcons;    // by "type/tower/picture"
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> _objectCopies; // by "tower/picture"
    std::unique_ptr<RowPool> _collectionItemListUIPool;
    bool _isLoading = false;
};

} // namespace KVRT
