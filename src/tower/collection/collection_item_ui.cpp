/*
 * Draws the collection list out of recycled parts: a list cell takes a pooled row, the row spreads
 * its items over a fixed set of cells, and each cell turns one item's data into icons, marks and
 * backgrounds. A cell is blanked before it is filled again, because several elements are only ever
 * switched on during a fill. The state that arrives with the data decides the lock, ready and
 * price looks; the applied-mark step may then replace it. A tap hands that final state to the
 * detail panel.
 */
#include "tower/collection/collection_item_ui.h"

#include "core/view/gray_ui.h"
#include "data/queries/language_utility.h"
#include "data/queries/music_queries.h"
#include "data/queries/music_thema_info_utility.h"
#include "data/state/data_manager.h"
#include "engine/canvas/image.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "tower/collection/collection_detail_ui.h"
#include "tower/collection/collection_list_scroll_controller.h"
#include "ui/util/spine_utility.h"
#include "ui/widgets/common_text.h"

namespace KVRT {
namespace {

using KVRTUtility::SpineUtility;

// A negative index turns into a huge unsigned value in the cast, so one bounds test covers both
// ends and gives null instead of reading outside the list.
template <class T>
std::shared_ptr<Sprite> At(const std::vector<std::shared_ptr<Sprite>>& sprites, T index) {
    const auto i = std::size_t(index);
    return i < sprites.size() ? sprites[i] : nullptr;
}

// The tutorial points at the cell of its note skin.
constexpr int kTutorialInteriorIndex = 2;

} // namespace

// The list view's cell.

void CollectionListScrollItem::UpdateContent(const CollectionScrollItemInfo& data) {
    // The row held so far goes back first; otherwise its wrapper would be overwritten by the one
    // taken below. If there is no list instance, the cell then stays without a row.
    RemoveUI();
    _currentData = data;
    const auto list = CollectionListScrollController::Instance();
    if (!list) return;
    _currentInfoUIWrapper = list->CollectionItemListUIPool().Take();
    const Ref<CollectionListItemUI> row = _currentInfoUIWrapper.Value();
    if (!row) return;
    row->GetNode().SetParent(GetNode(), Keep::Local);
    row->SetCollectionItemList(data.infoList);
}

// The row is blanked while the wrapper still holds it, and only then given up. Emptying the
// wrapper makes a second call return at the first test.
void CollectionListScrollItem::RemoveUI() {
    if (!_currentInfoUIWrapper) return;
    if (const auto row = _currentInfoUIWrapper.Value()) row->Release();
    _currentInfoUIWrapper.Release();
    _currentInfoUIWrapper = {};
}

// A row.

void CollectionListItemUI::SetCollectionItemList(const std::vector<CollectionItemInfo>& list) {
    // Runs over the cells, not the items, so a short last row hides its surplus: with 4 cells and
    // 3 items, cells 0 to 2 are filled and cell 3 is hidden. Items beyond the number of cells are
    // not shown.
    for (std::size_t i = 0; i < _collectionItemUI.size(); ++i) {
        const auto& cell = _collectionItemUI[i];
        cell->SetEnable(i < list.size());
        if (i < list.size()) cell->SetCollectionItem(list[i]);
    }
}

void CollectionListItemUI::Release() {
    for (const auto& cell : _collectionItemUI) {
        cell->Release();
        cell->SetEnable(false);
    }
}

// A cell.

void CollectionItemUI::SetEnable(bool enable) {
    _uiGroup->SetActive(enable);
}

// Filled also while hidden: the list does not fill a cell again for the same row when it shows.
void CollectionItemUI::SetCollectionItem(const CollectionItemInfo& currentData) {
    // Must come first: it resets the fields assigned below and switches off what this fill only
    // switches on, such as the ribbon, the rooftop and the price animation.
    Release();
    _currentData = currentData;
    _musicIndex = currentData.musicIndex;
    _collectionType = currentData.collectionType;
    _openType = currentData.collectionOpenType;
    _state = currentData.stateType;
    const bool special = _collectionType == CollectionType::SpecialObject;
    const auto& player = DataManager::PlayerInfo;
    const bool vip = player.IsVIPSubscriber;

    if (special) {
        const auto* row = currentData.TowerInteriorEtcCsvData;
        _gradeImg->SetActive(false);
        _collectImg->GetNode().SetSizeDelta(Vec2{kObjectIconSide});
        // A special object may come without its table row; it then has no craft type and is known
        // by the item's own index, which is also what a tap passes on.
        _craftType = row ? CraftType(row->Craft) : CraftType::None;
        _recipeIndex = row ? row->Index : currentData.Index;
        GetNode().SetName("Entry" + std::to_string(_recipeIndex));
    } else {
        // Everything but a special object must bring its recipe row, which is read from here on
        // without a null test.
        const auto* row = currentData.RecipeCSVData;
        // Grades count from 1: grade 1 takes sprite 0, while grade 0 gives index -1 and so no
        // sprite.
        _gradeImg->SetSprite(At(_gradeSpriteList, row->Grade - 1));
        _gradeImg->SetActive(true);
        // Named after what it shows, so that a player's script finds it wherever the sort puts it.
        GetNode().SetName(TutorialManager::AnyTutorialPlaying() && row->InteriorIndex == kTutorialInteriorIndex
                              ? "ItemGroup_Tutorial"
                              : "Entry" + std::to_string(row->Index));
        _collectImg->GetNode().SetSizeDelta(Vec2{kIconSide});
        _craftType = CraftType(row->Craft);
        _recipeIndex = row->Index;
    }
    _likeOnBtnObject->SetActive(currentData.IsLike);
    _recipeNumTxt->SetText(LanguageUtility::GetDescriptionFormat("CRAFT_NO", currentData.SortOrder));
    _recipeNumTxt->SetColor(_craftType == CraftType::Ruby   ? _specialNoColor
                            : _craftType == CraftType::Cash ? _cashNoColor
                                                            : _normalNoColor);
    const bool markShown = !currentData.IsUnLock && !vip && !special;
    _recipeImg->SetActive(markShown);
    if (markShown) _recipeImg->SetSprite(At(_recipeSprites, int(_collectionType) - 1));

    // Without an icon the image stays hidden, as Release left it.
    if (!currentData.iconSprites.empty() && currentData.iconSprites.front()) {
        _collectImg->SetSprite(currentData.iconSprites.front());
        _collectImg->SetActive(true);
    }
    _newSpine->SetActive(currentData.IsNew);
    if (currentData.IsNew) SpineUtility::SetAnimation(_newSpine, 0, "Idle", true);

    // Items sold for cash or rubies show neither lock nor gray, whatever their unlock and
    // completion flags say.
    if (_state == CollectState::CollectCash || _state == CollectState::CollectRuby) {
        _lockObj->SetActive(false);
        _grayUI->SetGrayMaterial(false);
    } else {
        // Lock and gray are judged separately: an unlocked item that is not complete is gray
        // without a lock. A VIP subscriber sees neither.
        _lockObj->SetActive(!currentData.IsUnLock && !vip);
        _grayUI->SetGrayMaterial(!currentData.IsComplete && !vip);
    }

    // Release leaves these two alone, so they are hidden here before one may be shown; a recycled
    // cell would otherwise keep the previous item's ready mark.
    _craftReadySpine->SetActive(false);
    _specialCraftReadyIcon->SetActive(false);
    if (special) {
        _specialCraftReadyIcon->SetActive(_state == CollectState::CollectReady);
    } else if (_state == CollectState::CollectReady) {
        _craftReadySpine->SetActive(true);
        SpineUtility::SetAnimation(_craftReadySpine, 0, "On", true);
    }

    // Exactly one of the three backgrounds is on, since every craft type other than ruby and cash
    // falls to the normal one.
    _normalBgObj->SetActive(_craftType != CraftType::Ruby && _craftType != CraftType::Cash);
    _specialBgObj->SetActive(_craftType == CraftType::Ruby);
    _cashBgObj->SetActive(_craftType == CraftType::Cash);
    if (_state == CollectState::CollectCash || _state == CollectState::CollectRuby) {
        const bool cash = _state == CollectState::CollectCash;
        (cash ? _rooftopObj : _ribbonObj)->SetActive(true);
        _buySpine->SetActive(true);
        SpineUtility::SetAnimationSkin(_buySpine, cash ? "Shop" : "Ruby");
        SpineUtility::SetAnimation(_buySpine, 0, "Idle", true);
    }

    // Comes last because it may replace the state that the steps above have already drawn from.
    if (!special) {
        _themaData = MusicThemaInfoUtility::GetThemaDataByRecipe(_recipeIndex);
        _noteSkinData = MusicNoteSkinInfoUtility::GetMusicNoteSkinByRecipe(_recipeIndex);
        SetAppliedMark();
    }
}

// Marks the look in use and records that in the state, which OnClickEvent later passes to the
// panel. Types other than note skin and theme are left untouched.
void CollectionItemUI::SetAppliedMark() {
    const auto& player = DataManager::PlayerInfo;
    const bool skin = _collectionType == CollectionType::NoteSkin;
    const bool theme = _collectionType == CollectionType::Thema;
    if (!skin && !theme) return;
    // Stays empty when the recipe has no look of the cell's type, so it can match neither the
    // song's choice nor the global one.
    const std::optional<int> look = skin && _noteSkinData ? std::optional(_noteSkinData->Index)
                                    : theme && _themaData ? std::optional(_themaData->Index)
                                                          : std::nullopt;
    const int globalLook = skin ? player.GlobalNoteSkinIndex : player.GlobalThemaIndex;

    if (_openType == CollectionOpenType::Custom) {
        _defaultApplyImg->SetActive(false);
        _applyImg->SetActive(true);
        auto& song = DataManager::PlayerInfo.MusicInfo.GetOrAddMusicInfo(_musicIndex);
        const int songLook = skin ? song.NoteSkinIndex : song.ThemaIndex;
        // The song's own choice is tested before the global one. With song look 5 and global look
        // 3, cell 5 gets the custom mark and cell 3 the default mark; if both are 5, cell 5 gets
        // the custom mark only.
        if (look && *look == songLook) {
            _frameBg->SetActive(true);
            _frameBg->SetSprite(At(_frameSprites, 1));
            _applyImg->SetSprite(At(_applySprites, 2));
            _applyTxt->SetActive(true);
            _applyTxt->SetText(LanguageUtility::GetDescription("SETTING_CUSTOM_CRAFT"));
            _applyTxt->SetColor(_greenColor);
            _applyDefaultTxt->SetActive(false);
            _state = CollectState::CollectCustomApplying;
            _applyObj->SetActive(true);
        } else if (look && *look == globalLook) {
            _frameBg->SetActive(true);
            _frameBg->SetSprite(At(_frameSprites, 0));
            _applyImg->SetSprite(At(_applySprites, 0));
            _applyDefaultTxt->SetActive(true);
            _applyDefaultTxt->SetText(LanguageUtility::GetDescription("SETTING_DEFAULT_CRAFT"));
            _applyDefaultTxt->SetColor(_grayColor);
            _applyTxt->SetActive(false);
            _state = CollectState::CollectApplying;
            _applyObj->SetActive(true);
        } else {
            // A look used by neither keeps the state that came with its data.
            _frameBg->SetActive(false);
            _applyTxt->SetText({});
            _applyObj->SetActive(false);
        }
        return;
    }
    if (!look) {
        _applyObj->SetActive(false);
        return;
    }
    // Outside a song's own selection, only the global look counts.
    const bool applied = *look == globalLook;
    _applyObj->SetActive(applied);
    if (!applied) return;
    _state = CollectState::CollectApplying;
    _applyImg->SetActive(false);
    _defaultApplyImg->SetSprite(At(_applySprites, 1));
    _defaultApplyImg->SetActive(true);
}

void CollectionItemUI::OnClickEvent() {
    // The exchange sets the flag and returns its old value, so further taps are dropped until the
    // panel reports that it is built, or until Release clears the flag for a new fill.
    if (std::exchange(_playBtnOneTimePushCheck, true)) return;
    const auto panel = CollectionDetailUI::Instance();
    if (!panel) {
        _playBtnOneTimePushCheck = false;
        return;
    }
    panel->Open(_recipeIndex, _collectionType, _openType, _state, _musicIndex,
                Bind(this, [](CollectionItemUI& self) { self._playBtnOneTimePushCheck = false; }));
}

// Shows the new mark whatever the data says; the next fill sets it from the item again.
void CollectionItemUI::SetTutorialView() {
    _newSpine->SetActive(true);
    SpineUtility::SetAnimation(_newSpine, 0, "Idle", true);
}

// The like, lock, new and craft-ready marks are not reset here, since each fill sets them either
// way. An element that a fill only switches on has to be switched off here.
void CollectionItemUI::Release() {
    _applyTxt->SetText({});
    _recipeIndex = 0;
    _themaData = nullptr;
    _noteSkinData = nullptr;
    _collectionType = CollectionType::None;
    _openType = CollectionOpenType::None;
    _state = CollectState::None;
    _craftType = CraftType::None;
    _playBtnOneTimePushCheck = false;
    for (Node* node : {&_frameBg->GetNode(), &_applyTxt->GetNode(), &_applyDefaultTxt->GetNode(), &_applyImg->GetNode(),
                       &_defaultApplyImg->GetNode()}) {
        node->SetActive(false);
    }
    _grayUI->SetGrayMaterial(false);
    for (Node* node :
         {&_buySpine->GetNode(), &*_ribbonObj, &*_cashBgObj, &*_rooftopObj, &*_normalBgObj, &*_specialBgObj}) {
        node->SetActive(false);
    }
    // Dropping the sprites keeps a previous item's picture from reappearing when an image is shown
    // again before it gets a new one.
    for (const auto& image : {_gradeImg, _collectImg, _frameBg, _recipeImg, _applyImg, _defaultApplyImg}) {
        image->SetSprite(nullptr);
    }
    _collectImg->SetActive(false);
}

} // namespace KVRT
