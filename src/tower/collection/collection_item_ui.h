#pragma once

#include <memory>
#include <vector>

#include "core/app/common_behaviour.h"
#include "core/pool/object_pool.h"
#include "engine/base/math.h"
#include "tower/collection/collection_types.h"
#include "ui/list/table_view_cell.h"

namespace engine {
class Image;
class SkeletonGraphic;
class Sprite;
} // namespace engine

namespace KVRT {

namespace UI {
class CommonText;
}
class GrayUI;
class CollectionItemUI;
struct MusicThemaInfoCSVData;
struct MusicNoteSkinInfoCSVData;

// One entry of the grid: its picture, number, grade and marks. A tap opens the crafting panel on it.
class CollectionItemUI : public CommonBehaviour {
public:
    WIRED(_uiGroup, _collectImg, _gradeImg, _recipeNumTxt, _recipeImg, _lockObj, _grayUI, _newSpine, _craftReadySpine,
          _specialCraftReadyIcon, _likeOnBtnObject, _normalBgObj, _specialBgObj, _cashBgObj, _rooftopObj, _ribbonObj,
          _buySpine, _frameBg, _applyObj, _applyImg, _defaultApplyImg, _applyTxt, _applyDefaultTxt)

    // The sides of the box that an entry's picture is fitted into: a theme's or a skin's, and an object's.
    static constexpr float kIconSide = 132, kObjectIconSide = 120;

    void SetEnable(bool enable);
    void Release();
    void SetCollectionItem(const CollectionItemInfo& currentData);
    void SetTutorialView();
    void OnClickEvent();
    CollectState State() const { return _state; }

    Ref<Node> _uiGroup;
    Ref<Image> _collectImg, _gradeImg, _recipeImg, _frameBg, _applyImg, _defaultApplyImg;
    std::vector<std::shared_ptr<Sprite>> _gradeSpriteList, _recipeSprites, _frameSprites, _applySprites;
    Ref<UI::CommonText> _recipeNumTxt, _applyTxt, _applyDefaultTxt;
    Ref<Node> _lockObj, _specialCraftReadyIcon, _likeOnBtnObject, _normalBgObj, _specialBgObj, _cashBgObj, _rooftopObj,
        _ribbonObj, _applyObj;
    Ref<GrayUI> _grayUI;
    Ref<SkeletonGraphic> _newSpine, _craftReadySpine, _buySpine;
    Color _grayColor, _greenColor, _normalNoColor, _specialNoColor, _cashNoColor;

private:
    void SetAppliedMark();

    CollectionItemInfo _currentData;
    int _recipeIndex = 0, _musicIndex = 0;
    CollectionType _collectionType = CollectionType::None;
    CollectionOpenType _openType = CollectionOpenType::None;
    CollectState _state = CollectState::None;
    CraftType _craftType = CraftType::None;
    const MusicThemaInfoCSVData* _themaData = nullptr;
    const MusicNoteSkinInfoCSVData* _noteSkinData = nullptr;
    bool _playBtnOneTimePushCheck = false;
};

// A row of three cells, lent to the grid's cells by the list's pool.
class CollectionListItemUI : public CommonBehaviour {
public:
    WIRED(_collectionItemUI)
    void SetCollectionItemList(const std::vector<CollectionItemInfo>& list);
    void Release();

    std::vector<Ref<CollectionItemUI>> _collectionItemUI;
};

// A cell of the grid's list view: it borrows a row and fills it.
class CollectionListScrollItem : public TableViewCell<CollectionScrollItemInfo> {
public:
    void UpdateContent(const CollectionScrollItemInfo& data) override;
    void RefreshContent() override { UpdateContent(_currentData); }
    void DisableContent() override { RemoveUI(); }
    void RemoveUI();
    void OnDestroy() override { RemoveUI(); }

private:
    ObjectPoolWrapper<Ref<CollectionListItemUI>> _currentInfoUIWrapper;
    CollectionScrollItemInfo _currentData;
};

} // namespace KVRT
