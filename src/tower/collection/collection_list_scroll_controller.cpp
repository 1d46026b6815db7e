/*
 * Builds the book's grid from the recipe tables and the player's records, and works out the state
 * of each entry. LoadData is the centre: it keeps the tab, mode and song, makes an entry per table
 * row, sorts the entries, cuts them into rows and hands these to the table view. Tab changes, sort
 * taps and Refresh go through it again rather than patching the rows. Finding a state can also
 * change the player's records, so the order of steps matters. Pictures are cached in maps by key,
 * apart for the grid and the pages, and Close empties them.
 */
#include "tower/collection/collection_list_scroll_controller.h"

#include <algorithm>

#include "core/app/game_manager.h"
#include "data/options/option_data_manager.h"
#include "data/queries/language_utility.h"
#include "data/queries/music_queries.h"
#include "data/queries/music_thema_info_utility.h"
#include "data/queries/tower_queries.h"
#include "data/state/data_manager.h"
#include "engine/assets/art_detail.h"
#include "engine/assets/atlas.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "tower/collection/collection_item_ui.h"
#include "tower/collection/collection_requirements.h"
#include "tower/model/tower_manager.h"
#include "ui/util/spine_utility.h"
#include "ui/widgets/common_text.h"

namespace KVRT {
namespace {

// Must match the number of cells in the row template, which holds three.
constexpr int kRowLength = 3;

using KVRTUtility::SpineUtility;

// On the special-object tab the sorts by liking and by grade have no meaning.
CollectSortType ShownOn(CollectionType tab, CollectSortType sort) {
    // Relies on the order of the enum: the sorts by number and by state come first, up to
    // StateDesc, and the rest lie above it.
    return tab == CollectionType::SpecialObject && sort > CollectSortType::StateDesc ? CollectSortType::OrderNumberAsc
                                                                                     : sort;
}

// The number of the note skin or theme that a recipe makes, or none.
std::optional<int> LookOf(const RecipeInfoCSVData& row) {
    // The recipe does not hold the number itself; it is looked up in the skin or theme table by
    // the recipe's index. A recipe that neither table names gives none.
    if (CollectionType(row.Recipe) == CollectionType::NoteSkin) {
        if (const auto* skin = MusicNoteSkinInfoUtility::GetMusicNoteSkinByRecipe(row.Index)) return skin->Index;
    } else if (CollectionType(row.Recipe) == CollectionType::Thema) {
        if (const auto* theme = MusicThemaInfoUtility::GetThemaDataByRecipe(row.Index)) return theme->Index;
    }
    return std::nullopt;
}

// A copy of `copy`, which nothing else holds, fitted into a box of `side`: a skin's tile is made for a lane and drawn
// a quarter of that size in a cell, where in full it and its grey form would take about four times the memory. It
// keeps no fewer texels to a pixel than the screen's other pictures, so it looks the same.
std::shared_ptr<Sprite> ShownInABox(std::shared_ptr<Sprite> copy, float side) {
    const Vec2 size = copy->size;
    // The smaller ratio keeps the whole picture inside the box: a 264 by 132 picture in a box of
    // 132 gives 0.5, not 1.
    const float fit = std::min(side / size.x, side / size.y);
    const int step = ArtDetail::ShrinkStep(float(copy->region.height) / size.y, fit);
    // A step below 2 would shrink nothing, so the picture is passed on as it is.
    if (step < 2) return copy;
    auto shown = std::make_shared<Sprite>(*copy);
    shown->texture = copy->texture->Shrunk(step);
    // The region spans the whole new texture, which is right only because the copy's texture holds
    // this one picture. The sprite's size stays as it was, so the layout does not change with the
    // texel count.
    shown->region = {0, 0, shown->texture->Width(), shown->texture->Height()};
    return shown;
}

} // namespace

void CollectionListScrollController::OnDestroy() {
    // Tests the pointer rather than calling CollectionItemListUIPool, which would build a pool
    // just to dispose of it.
    if (_collectionItemListUIPool) _collectionItemListUIPool->Dispose();
}

// Builds the pool on first use and returns the same one afterwards. Its hooks pass over empty
// references, since the create hook gives one when no row template is set.
CollectionListScrollController::RowPool& CollectionListScrollController::CollectionItemListUIPool() {
    if (_collectionItemListUIPool) return *_collectionItemListUIPool;
    auto& pool = *(_collectionItemListUIPool = std::make_unique<RowPool>());
    pool.InitializeCreateCount = 10;
    pool.ExpandCreateCount = 5;
    pool.OnTake = [](Ref<CollectionListItemUI> row) {
        if (row) row->SetActive(true);
    };
    pool.OnRelease = Bind(this, [](CollectionListScrollController& self, Ref<CollectionListItemUI> row) {
        if (!row) return;
        row->SetActive(false);
        // The row goes back under the controller's own parent, so that it no longer hangs under
        // the cell that borrowed it.
        row->GetNode().SetParent(self._uiParent, Keep::Local);
    });
    pool.OnObjectDestroy = [](Ref<CollectionListItemUI> row) {
        if (row) row->GetNode().Destroy();
    };
    pool.SetOnCreate(Bind(this, [](CollectionListScrollController& self) -> Ref<CollectionListItemUI> {
        if (!self._collectionItemListUI) return {};
        auto& copy = CloneOf(*self._collectionItemListUI, self._uiParent);
        // A fresh row stays hidden until the take hook shows it.
        copy.SetActive(false);
        return copy;
    }));
    return pool;
}

// Returns a reference so that OnClickSort can write through it. Which setting it is depends on
// _curOpenType, so LoadData must set that first.
CollectSortType& CollectionListScrollController::SortOfBook() {
    return _curOpenType == CollectionOpenType::Custom ? GlobalValueUtility::LobbyCustomCollectSortType
                                                      : GlobalValueUtility::LobbyCollectSortType;
}

void CollectionListScrollController::LoadData(CollectionOpenType openType, CollectionType type, int musicIdx,
                                              bool isRefresh, Action<> onComplete) {
    SetActive(true);
    const Ref<CollectionListScrollController> self = this;
    if (TutorialManager::AnyTutorialPlaying()) {
        // Position 1 is the top of the list. During a tutorial the grid starts there whatever
        // position was stored, even on a refresh.
        GameManager::Instance().StartTask(SetScrollRectPos(self, 1));
    } else if (!isRefresh) {
        GameManager::Instance().StartTask(SetScrollRectPos(self, GlobalValueUtility::CollectionListScrollPosition));
    }
    // From here on, pointers given out earlier by GetCollectionInfo are no longer valid.
    _tableData.clear();
    _infolist.clear();
    // The tab left lets its cells' pictures go once the cells show the new one's.
    if (type != _curType) _gridIcons.clear();
    if (!RecipeInfoUtility::RecipeTableData().IsLoaded()) return;

    // These three must be set before the entries are made: MakeEntry, GetCollectState and
    // SortOfBook read them. The tab may change only now, because the check above compares the new
    // one with the old.
    _musicIdx = musicIdx;
    _curType = type;
    _curOpenType = openType;
    const int total = RecipeInfoUtility::GetTotalRecipeCount(type);
    _isLoading = true;
    auto& recipes = DataManager::PlayerInfo.RecipeInfo;
    for (const RecipeInfoCSVData* row : RecipeInfoUtility::GetCollectionTypeOfList(type)) {
        if (type == CollectionType::SpecialObject) {
            // Only rows that have an object are passed on, for MakeEntry uses the object without a
            // check.
            if (const auto* special = TowerInteriorEtcInfoUtility::GetInteriorEtcDataByIndex(row->Index)) {
                _infolist.push_back(MakeEntry(*row));
                _infolist.back().TowerInteriorEtcCsvData = special;
            }
            continue;
        }
        const auto& record = recipes.GetOrAddRecipeInfo(row->Index);
        // An event recipe stays out of the grid until the player owns it.
        if (row->Event && !record.IsComplete) continue;
        _infolist.push_back(MakeEntry(*row));
    }
    _isLoading = false;
    // Counted after the entries are made, because making them can mark looks as owned.
    const int owned = int(std::ranges::count(_infolist, true, &CollectionItemInfo::IsComplete));
    _collectionCountTxt->SetText(LanguageUtility::GetDescriptionFormat("CRAFT_COUNT", owned, total));

    // Only the shown sort is adapted; the stored choice stays. With Like stored, the
    // special-object tab sorts by number and the next tab by liking again.
    _selectSortType = ShownOn(type, SortOfBook());
    UpdateSortUI();
    Sort(_selectSortType);

    // Cut only after sorting, since the rows hold copies of the entries. Seven entries give rows
    // of 3, 3 and 1; none give no rows.
    for (std::size_t i = 0; i < _infolist.size(); i += kRowLength) {
        CollectionScrollItemInfo row;
        const auto end = _infolist.begin() + std::ptrdiff_t(std::min(i + kRowLength, _infolist.size()));
        row.infoList.assign(_infolist.begin() + std::ptrdiff_t(i), end);
        _tableData.push_back(std::move(row));
    }
    UpdateNotyIcon();
    UpdateContents();
    // The callback is captured by value because the icons may arrive after this call has returned.
    // The atlas itself is not needed here.
    TowerManager::Instance().LoadAsyncTowerIcon([onComplete](const std::shared_ptr<Atlas>&) {
        if (onComplete) onComplete();
    });
}

CollectionItemInfo CollectionListScrollController::MakeEntry(const RecipeInfoCSVData& row) {
    const auto type = CollectionType(row.Recipe);
    CollectionItemInfo entry{.Index = row.Index,
                             .SortOrder = row.RecipeSortOrder,
                             .musicIndex = _musicIdx,
                             .collectionType = type,
                             .collectionOpenType = _curOpenType,
                             .RecipeCSVData = &row};
    // Comes before the record's flags are copied below: this call may unlock or complete the
    // record, and the entry would otherwise show the old flags.
    entry.stateType = GetCollectState(type, row.Index);
    if (type == CollectionType::SpecialObject) {
        // Its row, number and icon are those of the object itself.
        const auto* special = TowerInteriorEtcInfoUtility::GetInteriorEtcDataByIndex(row.Index);
        const auto& record =
            DataManager::PlayerInfo.SpecialTowerInteriorInfo.GetOrAddSpecialTowerinteriorInfo(row.Index);
        entry.SortOrder = special->CollectionSortOrder;
        entry.SpecailSortOrder = special->CollectionSortOrder;
        entry.iconSprites = GridIcons(type, special->TypeSprite, special->TowerIndex);
        entry.IsUnLock = record.IsUnLock;
        entry.IsComplete = record.IsComplete;
        entry.IsNew = record.IsNew;
        return entry;
    }
    entry.iconSprites = GridIcons(type, row.SpriteIcon, 0);
    const auto& record = DataManager::PlayerInfo.RecipeInfo.GetOrAddRecipeInfo(row.Index);
    entry.IsUnLock = record.IsUnLock;
    entry.IsComplete = record.IsComplete;
    entry.IsNew = record.IsNew;
    entry.IsLike = record.IsLike;
    return entry;
}

void CollectionListScrollController::Refresh(int musicIndex) {
    SetActive(true);
    // Passing true leaves the scroll position alone, outside a tutorial. Mode and tab are those of
    // the last load.
    LoadData(_curOpenType, _curType, musicIndex, true);
}

// The checks run in order of precedence: owned, then locked, then the price in ruby or cash, then
// materials. For an owned look the answer also depends on the open mode and, in Custom, on the
// song given to the last LoadData.
CollectState CollectionListScrollController::GetCollectState(CollectionType collectionType, int collectionIndex) {
    auto& player = DataManager::PlayerInfo;
    if (collectionType == CollectionType::SpecialObject) {
        const auto* row = TowerInteriorEtcInfoUtility::GetInteriorEtcDataByIndex(collectionIndex);
        if (!row) return CollectState::None;
        auto& record = player.SpecialTowerInteriorInfo.GetOrAddSpecialTowerinteriorInfo(collectionIndex);
        // Worked out afresh on each call, so the flag follows the tower's completion.
        record.IsUnLock = TowerManager::Instance().IsCompleteTower(row->TowerIndex);
        if (record.IsComplete) return CollectState::CollectComplete;
        if (!record.IsUnLock) return CollectState::CollectLock;
        if (CraftType(row->Craft) == CraftType::Ruby) return CollectState::CollectRuby;
        if (CraftType(row->Craft) == CraftType::Cash) return CollectState::CollectCash;
        // Both are needed: with materials in hand but 2 golden tickets out of 3, the state is
        // Collecting.
        const bool enough = HasMaterials(row->MaterialList, row->MaterialConsumeCounts) &&
                            player.GoldenTicket() >= row->GoldenTicketCount;
        return enough ? CollectState::CollectReady : CollectState::Collecting;
    }

    const RecipeInfoCSVData* row = RecipeInfoUtility::GetRecipeInfoData(collectionIndex);
    if (!row) return CollectState::None;
    auto& record = player.RecipeInfo.GetOrAddRecipeInfo(collectionIndex);
    const auto craft = CraftType(row->Craft);
    const auto look = LookOf(*row);
    // A look of default craft needs no crafting and is handed out the first time its state is
    // asked for. The remaining ad count is passed back in so that it is kept.
    if (craft == CraftType::Default && look && !record.IsComplete) {
        player.RecipeInfo.SetRecipeInfo(collectionIndex, true, true, false, false, DateTime::Now().ToString(),
                                        record.RemainAdCount);
    }
    // Ruby and cash recipes are open from the start; others open once their interior piece is
    // placed. The flag is only set here, not cleared, so a piece removed later does not lock the
    // recipe again.
    if (craft == CraftType::Ruby || craft == CraftType::Cash || IsInteriorPlaced(row->TowerIndex, row->InteriorIndex)) {
        record.IsUnLock = true;
    }
    if (!record.IsComplete) {
        if (!record.IsUnLock) return CollectState::CollectLock;
        if (craft == CraftType::Ruby) return CollectState::CollectRuby;
        if (craft == CraftType::Cash) return CollectState::CollectCash;
        return HasMaterials(row->MaterialList, row->MaterialConsumeCounts) ? CollectState::CollectReady
                                                                           : CollectState::Collecting;
    }
    const auto type = CollectionType(row->Recipe);
    if (_curOpenType == CollectionOpenType::Custom) {
        const auto& song = player.MusicInfo.GetOrAddMusicInfo(_musicIdx);
        // Must come before the test of the look: a recipe of another kind has none and would end
        // up as None although it is owned.
        if (type != CollectionType::NoteSkin && type != CollectionType::Thema) return CollectState::CollectComplete;
        if (!look) return CollectState::None;
        const int applied = type == CollectionType::NoteSkin ? song.NoteSkinIndex : song.ThemaIndex;
        // With skin 4 on the song, the recipe that makes skin 4 is the one applied and other owned
        // skins are merely complete.
        return *look == applied ? CollectState::CollectCustomApplying : CollectState::CollectComplete;
    }
    if (_curOpenType == CollectionOpenType::Global) {
        if (!look) return CollectState::None;
        // Reading anything but a skin as a theme is sound here, since only these two kinds have a
        // look.
        const int applied = type == CollectionType::NoteSkin ? player.GlobalNoteSkinIndex : player.GlobalThemaIndex;
        return *look == applied ? CollectState::CollectApplying : CollectState::CollectComplete;
    }
    return CollectState::None;
}

// Gives the full-size pictures, unlike GridIcons. Skins and objects come from the caches and yield
// an empty list when nothing is found; a theme yields one element, which is null while no theme
// atlas is set.
SpriteList CollectionListScrollController::GetSrpites(CollectionType type, const std::string& spriteName,
                                                      int towerindex) {
    SpriteList list;
    if (type == CollectionType::SpecialObject) {
        // An object's icon is a copy of just its picture: drawn from its tower's icons, the book would put every
        // tower's whole page on the graphics device for a few icons each.
        auto& copy = _objectCopies[fmt::format("{}/{}", towerindex, spriteName)];
        // A failed load leaves the cached entry empty, so the next call tries again.
        if (!copy) {
            const auto* tower = TowerInfoUtility::GetTowerInfoData(towerindex);
            const std::string_view name = spriteName;
            const auto copies =
                tower ? Atlas::Copies("IconAtlas/" + tower->IconName, std::span(&name, 1)) : SpriteList{};
            if (!copies.empty()) copy = copies.front();
        }
        if (copy) list.push_back(copy);
    } else if (type == CollectionType::NoteSkin) {
        // A skin's pictures are its own atlas: the tile, its other colours and a hold's head. The book keeps copies
        // of just these, not every skin's whole atlas, and its grid and its pages share them.
        auto& copies = _noteSkinCopies[spriteName];
        if (copies.empty()) {
            static constexpr std::string_view kShown[] = {"tap_1", "tap_2", "tap_3", "tap_lit", "hold_head"};
            copies = Atlas::Copies("Notes/" + spriteName, kShown);
        }
        list.insert(list.end(), copies.begin(), copies.end());
    } else if (type == CollectionType::Thema) {
        list.push_back(_themaAtlas ? _themaAtlas->Find(spriteName) : nullptr);
    }
    // Holds a share of each picture until Close, whatever the caller does with the list.
    _useList.insert(_useList.end(), list.begin(), list.end());
    return list;
}

SpriteList CollectionListScrollController::GridIcons(CollectionType type, const std::string& spriteName,
                                                     int towerindex) {
    if (type != CollectionType::NoteSkin && type != CollectionType::SpecialObject) {
        return GetSrpites(type, spriteName, towerindex);
    }
    // A copy of its own, for the pages show the whole picture.
    auto& icon = _gridIcons[fmt::format("{}/{}/{}", int(type), towerindex, spriteName)];
    // The key carries type, tower and picture, so equal picture names in two towers do not clash;
    // skins use tower 0. Nothing goes into _useList, or the pictures would outlive a change of
    // tab.
    if (!icon) {
        SpriteList copies;
        float side = CollectionItemUI::kIconSide;
        if (type == CollectionType::NoteSkin) {
            static constexpr std::string_view kFirst[] = {"tap_1"};
            copies = Atlas::Copies("Notes/" + spriteName, kFirst);
        } else if (const auto* tower = TowerInfoUtility::GetTowerInfoData(towerindex)) {
            const std::string_view name = spriteName;
            copies = Atlas::Copies("IconAtlas/" + tower->IconName, std::span(&name, 1));
            side = CollectionItemUI::kObjectIconSide;
        }
        if (!copies.empty()) icon = ShownInABox(copies.front(), side);
    }
    return icon ? SpriteList{icon} : SpriteList{};
}

void CollectionListScrollController::Sort(CollectSortType sortType) {
    // Sorting by number first settles ties, as the stable sorts below keep that order among
    // equals. Entries numbered 5, 2 and 9 with grades 1, 1 and 3 come out as 9, 2, 5 under
    // GradeDesc. The grid shows the result only once LoadData has cut new rows.
    std::ranges::stable_sort(_infolist, {}, &CollectionItemInfo::SortOrder);
    const auto grade = [](const CollectionItemInfo& entry) {
        return entry.RecipeCSVData ? entry.RecipeCSVData->Grade : 0;
    };
    switch (sortType) {
        case CollectSortType::OrderNumberDesc:
            std::ranges::stable_sort(_infolist, std::greater{}, &CollectionItemInfo::SortOrder);
            break;
        case CollectSortType::StateAsc: std::ranges::stable_sort(_infolist, {}, &CollectionItemInfo::stateType); break;
        case CollectSortType::StateDesc:
            std::ranges::stable_sort(_infolist, std::greater{}, &CollectionItemInfo::stateType);
            break;
        case CollectSortType::Like:
            std::ranges::stable_sort(_infolist, std::greater{}, &CollectionItemInfo::IsLike);
            break;
        case CollectSortType::GradeAsc: std::ranges::stable_sort(_infolist, {}, grade); break;
        case CollectSortType::GradeDesc: std::ranges::stable_sort(_infolist, std::greater{}, grade); break;
        default: break;
    }
}

void CollectionListScrollController::UpdateSortUI() {
    const auto sort = _selectSortType;
    // The comparisons rely on the enum listing the sorts by number, then by state, ahead of the
    // others.
    const char* key = sort <= CollectSortType::OrderNumberDesc ? "CRAFT_SORT_NO"
                      : sort <= CollectSortType::StateDesc     ? "CRAFT_SORT_CONDITION"
                      : sort == CollectSortType::Like          ? "CRAFT_SORT_LIKE"
                                                               : "CRAFT_SORT_GRADE";
    _sortText->SetText(LanguageUtility::GetDescription(key));
    const bool up = sort == CollectSortType::OrderNumberAsc || sort == CollectSortType::StateAsc ||
                    sort == CollectSortType::Like || sort == CollectSortType::GradeAsc;
    _sortArrowIcon->SetRotation(up ? 180.f : 0.f);
}

void CollectionListScrollController::OnClickSort() {
    CollectSortType& stored = SortOfBook();
    // Steps on from the sort the player sees, not the stored one. On the special-object tab, the
    // step after StateDesc is stored as it is but shown as the number sort, and the next tap goes
    // on from there, so the round closes.
    const auto current = ShownOn(_curType, stored);
    const auto next = CollectSortType((int(current) + 1) % int(CollectSortType::Max));
    stored = next;
    auto& options = OptionDataManager::Instance();
    if (_curOpenType == CollectionOpenType::Custom) {
        options.SetCustomSort(int(next));
    } else {
        options.SetGlobalSort(int(next));
    }
    LoadData(_curOpenType, _curType, _musicIdx, false);
}

// Needs no loaded grid: it reads the player's records directly, so it can answer for tabs that are
// not open.
bool CollectionListScrollController::GetNotice(CollectionType type) {
    auto& player = DataManager::PlayerInfo;
    if (type == CollectionType::SpecialObject) {
        return std::ranges::any_of(player.SpecialTowerInteriorInfo.SpeiclaTowerInteriorInfoList(),
                                   &GameData::SpecialTowerInteriorInfo::IsNew);
    }
    return std::ranges::any_of(RecipeInfoUtility::GetCollectionTypeOfList(type), [&](const RecipeInfoCSVData* row) {
        const auto* record = player.RecipeInfo.GetRecipeInfo(row->Index);
        // A recipe without a record counts as not new, and asking does not create one.
        return record && record->IsNew;
    });
}

void CollectionListScrollController::UpdateNotyIcon() {
    const std::pair<Ref<SkeletonGraphic>, CollectionType> notices[] = {
        {_themaNoticeSpine, CollectionType::Thema},
        {_noteSkineNoteiceSpine, CollectionType::NoteSkin},
        {_specialObjectNoticeSpine, CollectionType::SpecialObject}};
    for (const auto& [spine, type] : notices) {
        if (!spine) continue;
        const bool shown = GetNotice(type);
        spine->SetActive(shown);
        if (shown) SpineUtility::SetAnimation(spine, 0, "Idle", true);
    }
}

const CollectionItemInfo* CollectionListScrollController::GetCollectionInfo(int recipeIndex) const {
    // Searches the rows, not _infolist, so the pointer leads to the entry as the grid shows it. It
    // finds only entries of the loaded tab and is null for the rest.
    for (const auto& row : _tableData) {
        for (const auto& entry : row.infoList) {
            if (entry.Index == recipeIndex) return &entry;
        }
    }
    return nullptr;
}

void CollectionListScrollController::SetActive(bool active) {
    CachedScrollRect()->GetNode().SetActive(active);
    for (const auto& node : _browseControls) {
        if (node) node->SetActive(active);
    }
}

// The scroll position has to be read before this, as the popup does, since the cells' content is
// dropped here.
void CollectionListScrollController::Close() {
    _useList.clear();
    _noteSkinCopies.clear();
    _gridIcons.clear();
    _objectCopies.clear();
    DisableContent();
}

void CollectionListScrollController::DisableContent() {
    TableViewController::DisableContent();
}

float CollectionListScrollController::VerticalPosition() const {
    return CachedScrollRect()->VerticalNormalizedPosition();
}

void CollectionListScrollController::ScrollToTop() {
    CachedScrollRect()->SetVerticalNormalizedPosition(1);
}

// Waits a frame, so that the rows are laid out.
Routine CollectionListScrollController::SetScrollRectPos(Ref<CollectionListScrollController> list, float position) {
    co_await Wait::Frame();
    // The list may have been destroyed during the wait, so the reference is tested again before
    // use.
    if (list) list->CachedScrollRect()->SetVerticalNormalizedPosition(position);
}

} // namespace KVRT
