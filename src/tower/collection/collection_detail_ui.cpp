/*
 * Builds, switches and clears the sheet that shows one craftable theme, note skin or special
 * object. Open clears the previous entry, stores the new one and starts Init, which looks up the
 * data rows, sets up the preview and then awaits SetState. SetState lays out what the states share
 * and then runs the case for the current one; where craft conditions matter, it awaits
 * CraftConditionCheck, which takes its price from CostNow. The steps talk mainly through member
 * fields, so the rows must be found before SetState reads them. Close and Open both go through
 * Release, which stops the animations and hides what a state turned on.
 */
#include "tower/collection/collection_detail_ui.h"

#include <cmath>
#include <limits>

#include "core/view/gradient.h"
#include "data/queries/key_value_info_utility.h"
#include "data/queries/language_utility.h"
#include "data/queries/music_queries.h"
#include "data/queries/music_thema_info_utility.h"
#include "data/queries/shop_queries.h"
#include "data/queries/tower_queries.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/assets/atlas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "tower/collection/collection_list_scroll_controller.h"
#include "tower/collection/collection_requirements.h"
#include "tower/model/tower_manager.h"
#include "ui/util/spine_utility.h"
#include "ui/widgets/common_button.h"
#include "ui/widgets/common_text.h"

namespace KVRT {
namespace {

using KVRTUtility::SpineUtility;

// Gives the six digits a rich text colour tag takes; alpha is dropped. Channels are clamped first,
// so a colour brighter than 1 cannot yield three digits: (1, 0.5, 0) becomes FF8000.
std::string Hex(Color color) {
    const auto byte = [](float v) { return int(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

// Fills one cost row and records the same numbers in row.info. What is owned is shortened but what
// is needed is written in full, so 1960 of 3000 reads 2K/3000. Only a shortage gets colour tags;
// otherwise the text keeps its own colour.
void ShowRow(MaterialPopRow& row, int have, int need, Color shortColor, Color enoughColor) {
    const bool isShort = have < need;
    row.obj->SetActive(true);
    row.info.useMaterial = true;
    row.info.isEnough = !isShort;
    row.info.haveCount = have;
    row.info.needCount = need;
    row.enoughMark->SetActive(!isShort);
    const std::string owned = CollectionDetailUI::GetCurrencyString(float(have));
    row.needHaveCount->SetText(isShort ? fmt::format("<color=#{0}>{1}</color>/<color=#{2}>{3}</color>", Hex(shortColor),
                                                     owned, Hex(enoughColor), need)
                                       : fmt::format("{0}/{1}", owned, need));
}

// Takes the row out of the cost as well as out of view. materialIndex is kept, since CostNow and
// CraftConditionCheck find the row's material by it.
void HideRow(MaterialPopRow& row) {
    if (row.enoughMark) row.enoughMark->SetActive(false);
    row.info.useMaterial = row.info.isEnough = false;
    if (row.obj) row.obj->SetActive(false);
}

// The extra rubies for a shortfall, rounded up; an overflowing product adds the least int, as it always has.
int RubiesFor(float weight, int shortfall) {
    // A weight of 0.5 and a shortfall of 7 give 3.5, hence 4 rubies.
    const float product = std::ceil(weight * float(shortfall));
    return std::isfinite(product) ? int(product) : std::numeric_limits<int>::min();
}

// A story scrolls by whole lines: the height of one, how many it has, and at which vertical position the last lines
// that fit show from the top of the first of them (the room the content keeps under the last is never brought up).
struct StoryLines {
    static constexpr float kTailRoom = 0.12f;
    float line = 0, view = 0, range = 0;
    int count = 0;

    // Measures the text as it is laid out now, so the layout must be up to date. A range of 0 or
    // less means the whole content fits the view. A line height of 0 gives no lines rather than a
    // division by zero.
    StoryLines(const Text& text, const ScrollRect& scroll, const Node& content) {
        line = text.Measure("A", text.FontSize()).y;
        view = (scroll.viewport ? *scroll.viewport : scroll.GetNode()).Size().y;
        range = content.Size().y - view;
        count = line > 0 ? int(std::lround(text.PreferredHeight() / line)) : 0;
    }
    float End() const {
        // The lines that have to leave at the top. With 10 lines of 30 in a view of 100, three fit
        // whole and seven go: 210, plus 3.6 for the tails, is 213.6. In content 340 high the range
        // is 240, and the position is 1 - 213.6 / 240 = 0.11.
        const int above = std::max(0, count - int(std::floor(view / line)));
        // A little into the first line's room above its letters, so that the tails of the line above stay hidden.
        const float offset = float(above) * line + (above > 0 ? kTailRoom * line : 0.f);
        // Position 1 is the top and 0 the bottom, so the offset is taken from 1. Clamping keeps an
        // offset larger than the range at the bottom.
        return range > 0 && line > 0 ? std::clamp(1 - offset / range, 0.f, 1.f) : 0.f;
    }
    // Whether a line below is not yet whole in view.
    bool MoreBelow(float position) const { return range > 0 && (1 - position) * range + view < count * line - 1; }
};

} // namespace

void CollectionDetailUI::OnCreate() {
    _instance = this;
    // Hidden until Init has finished building a sheet, and hidden again by Close.
    _backBtnObj->SetActive(false);
}

// Only going into the background clears the flag; coming back leaves it alone. Init clears it too,
// for each new sheet.
void CollectionDetailUI::OnAppPause(bool paused) {
    if (paused) _playBtnOneTimePushCheck = false;
}

// There is no unit above K, so 2500000 reads 2500K.
std::string CollectionDetailUI::GetCurrencyString(float value) {
    if (value >= 1000) {
        // One decimal at most, rounded half away from zero, and none when it is 0: 1960 reads 2K.
        const double tenths = std::round(double(value) / 100);
        return std::fmod(tenths, 10) == 0 ? fmt::format("{:.0f}K", tenths / 10) : fmt::format("{:.1f}K", tenths / 10);
    }
    // The fraction is cut off, not rounded, so 999.9 reads 999. Negative amounts also end up here,
    // whatever their size.
    return fmt::format("{:L}", int(value));
}

// collectionindex is a recipe's index for themes and note skins but an interior entry's index for
// special objects, so collectionType decides which table it may be looked up in. The build itself
// runs in a task, and complete is called only once that has finished.
void CollectionDetailUI::Open(int collectionindex, CollectionType collectionType, CollectionOpenType openType,
                              CollectState state, int musicIndex, Action<> complete) {
    // Must come before anything is set up: it clears the rows, the images and the nodes of the
    // entry shown before, which Init and SetState partly leave as they find them.
    Release();
    _musicIndex = musicIndex;
    _collectionindex = collectionindex;
    _state = state;
    _collectionType = collectionType;
    _openType = openType;
    auto& player = DataManager::PlayerInfo;
    // Looking at an entry takes away its new mark, and special objects keep theirs in a record of
    // their own.
    if (collectionType == CollectionType::SpecialObject) {
        player.SpecialTowerInteriorInfo.SetSpecialTowerinteriorNew(collectionindex, false);
    } else {
        player.RecipeInfo.SetRecipeNew(collectionindex, false);
    }
    SetActive(true);
    _isOpen = true;
    _tapObj->SetActive(false);
    _vipSubCraftBtn->SetActive(false);
    _tutorialBtnObj->SetActive(TutorialManager::AnyTutorialPlaying());
    // A build still running from an earlier Open would go on writing into this sheet.
    _initProcess.Stop();
    // Release holds the matching Remove.
    _scrollRect->onValueChanged.Add(Bind(this, &CollectionDetailUI::OnDrag));
    // The list is hidden and the sheet's group shown only after the build, so the list stays up
    // while a theme is still loading.
    const auto after = Bind(this, [complete](CollectionDetailUI& self) {
        if (const auto list = CollectionListScrollController::Instance()) list->SetActive(false);
        self.objMainUIGroup->SetActive(true);
        if (complete) complete();
    });
    _initProcess = StartTask(Init(after, true));
}

// Finds the data rows for the entry, fills title, grade and preview, then lets SetState do the
// part that depends on the state. It awaits ThemaInit, so a theme's title and buttons appear only
// after its skeleton and pictures are ready.
Routine CollectionDetailUI::Init(Action<> complete, bool isAnimation) {
    co_await Wait::Frame();
    _playBtnOneTimePushCheck = false;
    auto& player = DataManager::PlayerInfo;
    if (_collectionType == CollectionType::SpecialObject) {
        _specialObjectData = TowerInteriorEtcInfoUtility::GetInteriorEtcDataByIndex(_collectionindex);
        player.SpecialTowerInteriorInfo.GetOrAddSpecialTowerinteriorInfo(_collectionindex);
        if (_specialObjectData) {
            _craftType = CraftType(_specialObjectData->Craft);
            _titleTxt->SetText(TowerInteriorEtcInfoUtility::DisplayName(*_specialObjectData));
            _titleNumberTxt->SetText(
                LanguageUtility::GetDescriptionFormat("CRAFT_NO", _specialObjectData->CollectionSortOrder));
            SpecialObjectInit();
        }
        _gradeImg->SetActive(false);
        _recipeIcon->SetActive(false);
        co_await SetState();
    } else {
        // Found before the branches below, because NoteSkininit reads the icon name from it.
        _recipeData = RecipeInfoUtility::GetRecipeInfoData(_collectionindex);
        if (!_recipeData) co_return;
        const auto& record = player.RecipeInfo.GetOrAddRecipeInfo(_collectionindex);
        _craftType = CraftType(_recipeData->Craft);
        // Only a crafted recipe carries a like; for the rest _isLike keeps the false that Release
        // gave it.
        if (record.IsComplete) _isLike = record.IsLike;
        SetLikeButton();
        _recipeIcon->SetActive(true);
        if (_collectionType == CollectionType::NoteSkin) {
            _noteSkinData = MusicNoteSkinInfoUtility::GetMusicNoteSkinByRecipe(_collectionindex);
            if (_noteSkinData) NoteSkininit();
            _noteObj->SetActive(true);
            _recipeIcon->SetSprite(_noteSkineSprite);
            if (isAnimation) StartNoteSkinPreview();
        } else if (_collectionType == CollectionType::Thema) {
            _themaData = MusicThemaInfoUtility::GetThemaDataByRecipe(_collectionindex);
            if (_themaData) co_await ThemaInit(isAnimation);
            _recipeIcon->SetSprite(_themaRecipeSprite);
            _themaObj->SetActive(true);
        }
        _titleTxt->SetText(LanguageUtility::GetDescription(_recipeData->RecipeNameCode));
        _titleNumberTxt->SetText(LanguageUtility::GetDescriptionFormat("CRAFT_NO", _recipeData->RecipeSortOrder));
        // Grades count from 1 and sprites from 0. A grade of 0 wraps round to a huge index, which
        // the size test turns into no sprite.
        const auto grade = std::size_t(_recipeData->Grade - 1);
        _gradeImg->SetSprite(grade < _gradeSpriteList.size() ? _gradeSpriteList[grade] : nullptr);
        _gradeImg->SetActive(true);
        co_await SetState();
    }
    if (complete) complete();
    _backBtnObj->SetActive(true);
}

// Fills the list of conditions: tower opened, object placed, materials in hand. It also stores the
// ruby price in _buyMaterialRubyCount, so SetState must await it before writing that number on a
// button. The tip is written several times on the way, and the last write stands.
Routine CollectionDetailUI::CraftConditionCheck() {
    const bool special = _collectionType == CollectionType::SpecialObject;
    const int towerIndex = special ? _specialObjectData->TowerIndex : _recipeData->TowerIndex;
    const int interiorIndex = special ? _specialObjectData->InteriorIndex : _recipeData->InteriorIndex;

    // The tower's sign.
    const TowerInfoCSVData* tower = TowerInfoUtility::GetTowerInfoData(towerIndex);
    // As in ThemaInit, the outer optional marks the loader's answer. An answer without an atlas
    // ends the wait and leaves the sign unset.
    auto icons = std::make_shared<std::optional<std::shared_ptr<Atlas>>>();
    TowerManager::Instance().LoadAsyncTowerIcon([icons](const std::shared_ptr<Atlas>& atlas) { *icons = atlas; });
    co_await Wait::Until([icons] { return icons->has_value(); });
    if (tower && **icons) {
        // A tower drawn without a sign of its own shows its icon.
        const auto sign = (**icons)->Find(tower->IconName + "_ThemeSign");
        _partyIcon->SetSprite(sign ? sign : (**icons)->Find(tower->IconName));
    }

    // The tower opened.
    _partyOpenTxt->SetText(LanguageUtility::GetDescription(special ? "COMPLETED_PARTY" : "CRAFT_SUB_QUEST_1"));
    if (const auto* floor = LowestFloorOf(towerIndex)) {
        if (special) {
            // A special object asks for the whole tower to be complete, while a recipe is content
            // with the lowest floor being unlocked.
            _partyOpenObj->SetActive(TowerManager::Instance().IsCompleteTower(towerIndex));
            _tooltipTxt->SetText(LanguageUtility::GetDescription("CRAFT_TIP_13"));
        } else {
            _partyOpenObj->SetActive(floor->IsUnLock);
            if (floor->IsUnLock) {
                _partyOpenTxt->SetColor(_completeColor);
                _tooltipTxt->SetText(LanguageUtility::GetDescription("CRAFT_TIP_2"));
            }
        }
    } else {
        _partyOpenTxt->SetColor(_notCompleteColor);
        _tooltipTxt->SetText(LanguageUtility::GetDescription("CRAFT_TIP_1"));
    }

    // The object placed.
    bool placed = false;
    if (const auto* interior = TowerInteriorInfoUtility::GetInteriorData(interiorIndex)) {
        _interiorRecipeTxt->SetText(LanguageUtility::GetDescriptionFormat(
            "CRAFT_SUB_QUEST_2", LanguageUtility::GetDescription(interior->ItemName)));
        if (LowestSlotOf(interior->TowerIndex, interiorIndex)) {
            placed = IsInteriorPlaced(interior->TowerIndex, interiorIndex);
            _recipeOpenObj->SetActive(placed);
            _interiorRecipeTxt->SetColor(placed ? _completeColor : _notCompleteColor);
            if (!placed) _tooltipTxt->SetText(LanguageUtility::GetDescription("CRAFT_TIP_2"));
        }
    }
    _notCompleteItemTxt->SetActive(!placed);
    _recipeGetGroup->SetActive(!special);

    bool allEnough = true;
    auto& player = DataManager::PlayerInfo;
    if (special) {
        // Golden tickets are a condition for special objects only. A shortage of them blocks
        // allEnough but adds nothing to the ruby price, which covers materials alone.
        ShowRow(_goldenTicketInfo, player.GoldenTicket(), _specialObjectData->GoldenTicketCount, _notEnoghColor,
                _enoghColor);
        allEnough = _goldenTicketInfo.info.isEnough;
    }
    const CraftCost cost = CostNow();
    _buyMaterialRubyCount = cost.rubies;
    allEnough = allEnough && cost.allEnough;
    // Each row of the sheet stands for one material. Those the recipe does not use are hidden, and
    // the others take their counts from the cost just worked out, so the rows and the price cannot
    // disagree.
    for (MaterialPopRow& row : special ? _materialPopInfos_specialObj : _materialPopInfos) {
        const auto listed = std::ranges::find(cost.materials, row.info.materialIndex, &MaterialPopInfo::materialIndex);
        if (listed == cost.materials.end()) {
            HideRow(row);
        } else {
            ShowRow(row, listed->haveCount, listed->needCount, _notEnoghColor, _enoghColor);
        }
    }

    // This choice settles the tip for themes and note skins: ready to craft, short of materials,
    // or object still to be placed. Placement is judged first, so full materials do not help while
    // the object is missing.
    if (placed && allEnough) {
        SetNeedMaterialTextColor(_completeColor);
        if (!special) {
            _tooltipTxt->SetText(LanguageUtility::GetDescription(
                _collectionType == CollectionType::NoteSkin ? "CRAFT_TIP_5" : "CRAFT_TIP_4"));
        }
    } else if (placed) {
        SetNeedMaterialTextColor(_notCompleteColor);
        _tooltipTxt->SetText(LanguageUtility::GetDescription("CRAFT_TIP_3"));
    } else {
        _tooltipTxt->SetText(LanguageUtility::GetDescription("CRAFT_TIP_2"));
        SetNeedMaterialTextColor(_notCompleteColor);
    }
    _materialGroup_SpecialObj->SetActive(special);
    _materialEnoughObj_SpcialObj->SetActive(special && allEnough);
    _materialGroup->SetActive(!special);
    _materialEnoughObj->SetActive(!special && allEnough);
    // Special objects have one tip whatever the conditions, so it is written after all the others.
    if (special) _tooltipTxt->SetText(LanguageUtility::GetDescription("CRAFT_TIP_13"));
}

// Works out the price from what the player holds at the moment of the call and changes nothing.
// Without a data row it returns the cost untouched. Only materials that have a row on the sheet
// are counted.
CollectionDetailUI::CraftCost CollectionDetailUI::CostNow() const {
    CraftCost cost;
    const bool special = _collectionType == CollectionType::SpecialObject;
    if (special ? !_specialObjectData : !_recipeData) return cost;
    const auto& materials = special ? _specialObjectData->MaterialList : _recipeData->MaterialList;
    const auto& counts = special ? _specialObjectData->MaterialConsumeCounts : _recipeData->MaterialConsumeCounts;
    const auto& materialInfo = DataManager::PlayerInfo.MaterialInfo;
    for (const MaterialPopRow& row : special ? _materialPopInfos_specialObj : _materialPopInfos) {
        const auto listed = std::ranges::find(materials, row.info.materialIndex);
        // Materials and amounts are parallel lists, so the position found in one is used in the
        // other. A material without an amount is left out rather than read past the end.
        const auto at = std::size_t(listed - materials.begin());
        if (listed == materials.end() || at >= counts.size()) continue;
        const int have = materialInfo.GetMatrialCount(row.info.materialIndex), need = counts[at];
        if (have < need) {
            const auto* material = MaterialInfoUtility::GetMaterialData(row.info.materialIndex);
            // Each material is rounded up by itself: two shortfalls worth 3.5 rubies each cost 8,
            // not 7. A material without a row adds no rubies but still makes the cost not enough.
            cost.rubies += RubiesFor(material ? material->RubyWeight : 0, need - have);
            cost.allEnough = false;
        }
        cost.materials.push_back({.useMaterial = true,
                                  .isEnough = have >= need,
                                  .materialIndex = row.info.materialIndex,
                                  .needCount = need,
                                  .haveCount = have});
    }
    return cost;
}

void CollectionDetailUI::SetNeedMaterialTextColor(Color color) {
    (_collectionType == CollectionType::SpecialObject ? _needMaterialTxt_specialObj : _needMaterialTxt)
        ->SetColor(color);
}

// Sets the picture and whether the button can be pressed together, so a call replaces any earlier
// SetInteractable. A state that wants the button disabled has to say so after this.
void CollectionDetailUI::SetButtonLook(const std::shared_ptr<Sprite>& sprite, bool interactable) {
    _btnInfo.buttonImg->SetSprite(sprite);
    _btnInfo.button->SetInteractable(interactable);
}

void CollectionDetailUI::SetLabel(const std::string& key) {
    _btnInfo.buttonTxt->SetText(LanguageUtility::GetDescription(key));
}

// Runs in three stages: what every state shares, what a crafted entry changes, and the case for
// _state. The case comes last and so has the final word on nodes that an earlier stage also sets.
// Nodes of other states are not all turned off here, so HideStateElements or Release has to run
// first.
Routine CollectionDetailUI::SetState() {
    co_await Wait::Frame();
    const bool special = _collectionType == CollectionType::SpecialObject;
    const bool skin = _collectionType == CollectionType::NoteSkin;
    auto& player = DataManager::PlayerInfo;
    const bool vip = player.IsVIPSubscriber;
    // The two states in which the entry is unlocked rather than crafted from materials, so the
    // conditions give way to the story.
    const bool edition = _state == CollectState::CollectRuby || _state == CollectState::CollectCash;
    const bool complete = IsCrafted();

    // The frame follows how the entry is made, not its state, so it stays the same after crafting.
    _mainFrame->SetSprite(_craftType == CraftType::Ruby   ? _specialFrameSprite
                          : _craftType == CraftType::Cash ? _cashFrameSprite
                                                          : _normalFrameSprite);
    _conditionGroup->SetActive(!edition && !vip);
    _specialObj->SetActive(_state == CollectState::CollectRuby);
    _cashFrame->SetActive(_state == CollectState::CollectCash);
    // Undoes the disabling in Release; the cases below may disable it again.
    _btnInfo.button->SetInteractable(true);
    _lockObj->SetActive(false);

    if (edition || complete || vip) {
        // ShowStory reads _recipeData, which a special object does not have.
        if (special) {
            _specialObjCompleteGroup->SetActive(false);
        } else {
            ShowStory();
        }
    }
    // A finished special object gets its condition group back, now as a record of what was met,
    // whereas a finished theme or skin swaps the conditions for the apply and like buttons.
    if (complete) {
        // The tutorial's own craft button, once its craft is made, would lie over the one that wears the look.
        for (const auto& node : {_materialBuyBtn, _adGroup, _vipSubCraftBtn, _tutorialBtnObj}) node->SetActive(false);
        yaroUnlockSkinTip->SetActive(false);
        if (special) {
            _specialObjComplete->SetActive(true);
            _conditionGroup->SetActive(true);
            _materialUnLockObj_SpcialObj->SetActive(true);
            _normalBtn->SetActive(false);
            _likeBtnGroup->SetActive(false);
            _recipeGetGroup->SetActive(false);
        } else {
            _normalBtn->SetActive(true);
            _likeBtnGroup->SetActive(true);
            _conditionGroup->SetActive(false);
        }
    }

    const auto tip = [this](const std::string& key) { _tooltipTxt->SetText(LanguageUtility::GetDescription(key)); };
    switch (_state) {
        case CollectState::CollectReady:
            // Awaited before the count is printed below, since it is what updates
            // _buyMaterialRubyCount.
            co_await CraftConditionCheck();
            SetLabel("制作");
            _buyMaterialRubyCountTxt->SetText(std::to_string(_buyMaterialRubyCount));
            _adGroup->SetActive(false);
            _materialUnLockObj->SetActive(!special);
            _materialUnLockObj_SpcialObj->SetActive(special);
            _normalBtn->SetActive(false);
            _materialBuyBtn->SetActive(true);
            ShowAdCraftRemain();
            break;
        case CollectState::Collecting: {
            co_await CraftConditionCheck();
            _normalBtn->SetActive(false);
            if (special) {
                // Short of what a special object needs, it waits; its materials come from gift boxes.
                _materialUnLockObj_SpcialObj->SetActive(true);
                break;
            }
            ShowAdCraftRemain();
            const int limit = KeyValueInfoUtility::GetValue<int>("IMMEDIATE_CRAFT_LIMITED_RUBY");
            SetLabel("BUTTON_MAKE_CRAFT_WITH_RUBY");
            _materialUnLockObj->SetActive(true);
            // The route with videos is offered only up to the limit. With a limit of 100, a price
            // of 100 shows the group with both ways and 101 only the ruby button. During the
            // tutorial the ruby button is shown whatever the price.
            if (TutorialManager::AnyTutorialPlaying() || _buyMaterialRubyCount > limit) {
                _buyMaterialRubyCountTxt->SetText(std::to_string(_buyMaterialRubyCount));
                _adGroup->SetActive(false);
                _materialBuyBtn->SetActive(true);
            } else {
                _buyMaterialRubyCountAdTxt->SetText(std::to_string(_buyMaterialRubyCount));
                _adGroup->SetActive(true);
            }
            break;
        }
        case CollectState::CollectLock:
            co_await CraftConditionCheck();
            SetButtonLook(_lockBtnSprite, true);
            SetLabel("BUTTON_MAKE_CRAFT");
            if (special) {
                _materialLockObj_SpcialObj->SetActive(true);
                _recipeIcon->SetActive(false);
                const auto* tower = TowerInfoUtility::GetTowerInfoData(_specialObjectData->TowerIndex);
                _needTowerTxt->SetText(LanguageUtility::GetDescriptionFormat(
                    "NEEDED_PARTY_MSG", tower ? LanguageUtility::GetDescription(tower->TowerName) : std::string()));
            } else if (TutorialManager::AnyTutorialPlaying()) {
                // The tutorial's craft is free whatever is placed: the sheet must not ask for the recipe first.
                _recipeIcon->SetActive(true);
                tip("CRAFT_TIP_FIRST_FREE");
            } else {
                _materialLockObj->SetActive(true);
                _recipeIcon->SetActive(true);
                _needRecipeTxt->SetText(LanguageUtility::GetDescription("CRAFT_SUB_QUEST_3_TIP"));
            }
            // The padlock and its reason stand in the rows' place: over the counts they would read as neither.
            if (_materialLockObj->IsActiveSelf() || _materialLockObj_SpcialObj->IsActiveSelf()) {
                for (MaterialPopRow& row : special ? _materialPopInfos_specialObj : _materialPopInfos) {
                    // Only the view is hidden. The counts that ShowRow stored in row.info remain,
                    // which HideRow would have cleared.
                    if (row.obj) row.obj->SetActive(false);
                }
                if (special && _goldenTicketInfo.obj) _goldenTicketInfo.obj->SetActive(false);
            }
            // A subscriber gets a craft button of their own in place of the normal one, which is
            // disabled as well as hidden.
            _normalBtn->SetActive(!vip);
            _btnInfo.button->SetInteractable(!vip);
            _vipSubCraftBtn->SetActive(vip);
            yaroUnlockSkinTip->SetActive(false);
            break;
        case CollectState::CollectComplete:
        case CollectState::None:
            if (special) {
                co_await CraftConditionCheck();
                _materialUnLockObj_SpcialObj->SetActive(true);
            }
            _applyObj->SetActive(false);
            if (!special) {
                SetButtonLook(_applyBtnSprite, true);
                // The same sheet serves the look used for everything and the look chosen for one
                // purpose, so both the label and the tip depend on how it was opened.
                const bool custom = _openType == CollectionOpenType::Custom;
                SetLabel(custom ? (skin ? "BUTTON_APPLY_CUSTOMTILE" : "BUTTON_APPLY_CUSTOMTHEMA")
                                : (skin ? "BUTTON_APPLY_DEFAULTTILE" : "BUTTON_APPLY_DEFAULTTHEMA"));
            }
            tip(_openType == CollectionOpenType::Custom ? "CRAFT_TIP_7" : "CRAFT_TIP_6");
            break;
        case CollectState::CollectApplying:
            // Enabled, so that the look can be taken off again.
            SetButtonLook(_lockBtnSprite, true);
            if (_openType == CollectionOpenType::Global) {
                _applyTxt->SetColor(_greenColor);
                // The sprites are picked by position: 0 for the general look seen from its own
                // sheet, 2 for the same look seen from the custom one, and 1 for a custom look in
                // use. A list that is too short gives no sprite.
                _applyImg->SetSprite(_applySprites.size() > 0 ? _applySprites[0] : nullptr);
                SetLabel(skin ? "BUTTON_CANCLE_DEFAULTTILE" : "BUTTON_CANCLE_DEFAULTTHEMA");
            } else {
                _applyTxt->SetColor(_grayColor);
                _applyImg->SetSprite(_applySprites.size() > 2 ? _applySprites[2] : nullptr);
                // Replaces the look set above: from the custom sheet the general look can still be
                // applied as a custom one, so the button offers applying and not cancelling.
                SetButtonLook(_applyBtnSprite, true);
                SetLabel(skin ? "BUTTON_APPLY_CUSTOMTILE" : "BUTTON_APPLY_CUSTOMTHEMA");
            }
            _applyObj->SetActive(true);
            _applyTxt->SetText(LanguageUtility::GetDescription("SETTING_DEFAULT_CRAFT"));
            // This entry is itself the absence of a general look, so on the general sheet there is
            // nothing to take off and the button is disabled. On the custom sheet it can still be
            // applied.
            if (_dataIndex == GameData::PlayerInfoData::kNoGlobalLook) {
                tip("CRAFT_TIP_0");
                if (_openType == CollectionOpenType::Global) _btnInfo.button->SetInteractable(false);
            } else {
                // Its own number, where a bare 0 would name no entry.
                _tooltipTxt->SetText(LanguageUtility::GetDescriptionFormat(skin ? "CRAFT_TIP_9" : "CRAFT_TIP_8",
                                                                           _recipeData->RecipeSortOrder));
            }
            break;
        case CollectState::CollectCustomApplying: {
            SetButtonLook(_lockBtnSprite, true);
            SetLabel(skin ? "BUTTON_CANCLE_CUSTOMTTLE" : "BUTTON_CANCLE_CUSTOMTHEMA");
            _applyTxt->SetColor(_greenColor);
            _applyImg->SetSprite(_applySprites.size() > 1 ? _applySprites[1] : nullptr);
            _applyObj->SetActive(true);
            _applyTxt->SetText(LanguageUtility::GetDescription("SETTING_CUSTOM_CRAFT"));
            // The tip names the general look that lies under the custom one, not the entry on
            // show. Its number is reached in steps, from the look's index to its row, to the
            // recipe and to the sort order, and a missing row at any step ends in 0.
            const int global = skin ? player.GlobalNoteSkinIndex : player.GlobalThemaIndex;
            const int recipe = skin ? [&] {
                const auto* row = MusicNoteSkinInfoUtility::GetMusicNoteSkin(global);
                return row ? row->RecipeIndex : 0;
            }()
                                    : [&] {
                                          const auto* row = MusicThemaInfoUtility::GetThemaData(global);
                                          return row ? row->RecipeIndex : 0;
                                      }();
            const auto* recipeRow = RecipeInfoUtility::GetRecipeInfoData(recipe);
            _tooltipTxt->SetText(LanguageUtility::GetDescriptionFormat(skin ? "CRAFT_TIP_9" : "CRAFT_TIP_8",
                                                                       recipeRow ? recipeRow->RecipeSortOrder : 0));
            break;
        }
        case CollectState::CollectRuby:
        case CollectState::CollectCash:
            if (_state == CollectState::CollectCash && _recipeData) {
                for (const int index : _recipeData->ShopIndexs) {
                    // The assignment inside the condition is intended: the first index found in
                    // the package shop is kept and ends the search. If none is found, _shopData is
                    // left null.
                    if ((_shopData = ShopInfoUtility::GetShopInfoData(index, ShopLocationType::PackageShop))) break;
                }
            }
            SetButtonLook(_cashBtnSprite, true);
            _normalBtn->SetActive(true);
            _btnInfo.buttonTxt->SetText(LanguageUtility::GetDescription("解锁"));
            ShowEditionTip();
            tip("CRAFT_TIP_12");
            break;
    }
}

// Can be called on a sheet that is not open, and then only resets it. The tasks are stopped first,
// so that no half-finished build goes on filling fields that Release clears.
void CollectionDetailUI::Close() {
    StopAllTasks();
    _initProcess.Stop();
    // Reads and clears the flag in one go, so a second Close does not refresh the list again.
    const bool wasOpen = std::exchange(_isOpen, false);
    _tapObj->SetActive(true);
    _backBtnObj->SetActive(false);
    if (wasOpen) {
        if (const auto list = CollectionListScrollController::Instance()) list->Refresh(_musicIndex);
    }
    objMainUIGroup->SetActive(false);
    Release();
}

// Brings the sheet back to empty, whatever it was showing. Open calls it before each new entry and
// Close at the end, so it must work when nothing has been shown. It leaves the index, type and
// state alone; Open overwrites those.
void CollectionDetailUI::Release() {
    // The tweens go first, because their callbacks use the tiles, the gradient and the theme row
    // that are cleared below.
    _previewSequence.Kill();
    _chageTween.Kill();
    _makeTween.Kill();
    _storyTween.Kill();
    _scrollRect->onValueChanged.Remove(Bind(this, &CollectionDetailUI::OnDrag));
    _noteSkinImg->SetSprite(nullptr);
    _noteSkinImg->SetAlpha(1);
    _noteSkinImgSecond->SetSprite(nullptr);
    _noteSkinImgSecond->SetAlpha(0);
    _dataIndex = 0;
    _recipeData = nullptr;
    _themaData = nullptr;
    _noteSkinData = nullptr;
    _specialObjectData = nullptr;
    _shopData = nullptr;
    _isLike = false;
    _applyTxt->SetText({});
    _gradeImg->SetSprite(nullptr);
    _bgGradient->RefreshGradient();
    _useIconSprites.clear();
    // Animations and tracks are stopped while the skeleton is still there, before its data is
    // taken away.
    SpineUtility::StopAnimations(_themaSpine);
    SpineUtility::ClearTrack(_themaSpine);
    SpineUtility::StopAnimations(_speicalObjSpine);
    _themaSpine->SetData(nullptr);
    _speicalObjSpine->SetData(nullptr);
    // The preview's theme stays cached for the songs; its atlas need not stay on the device behind the lobby.
    MusicThemaInfoUtility::Instance().KeepPicturesAsFiles();
    for (const auto& image : {_defaultImg, _makeCollectionImg, _recipeIcon, _mainFrame, _partyIcon, _applyImg}) {
        image->SetSprite(nullptr);
    }
    for (const auto& node : {_themaObj, _noteObj, _speicalObj, _tutorialBtnObj, _makeActionGroup})
        node->SetActive(false);
    HideStateElements();
    _defaultImg->SetActive(false);
    yaroUnlockSkinTip->SetActive(false);
    // Stays disabled until SetState enables it, so the button cannot act on an entry that is still
    // being built.
    _btnInfo.button->SetInteractable(false);
    for (auto* rows : {&_materialPopInfos, &_materialPopInfos_specialObj}) {
        for (MaterialPopRow& row : *rows) HideRow(row);
    }
    HideRow(_goldenTicketInfo);
}

// What a state shows; a rebuild after an action starts from none of it.
void CollectionDetailUI::HideStateElements() {
    // SetState turns many of these on without ever turning them off, so a node added to one of its
    // cases belongs in this list too, or it will stay on in the next state. The unlock tip and the
    // tutorial button are not here; Release hides those itself.
    for (const auto& node : {_applyObj,
                             _likeBtnGroup,
                             _conditionGroup,
                             _recipeGetGroup,
                             _storyGroup,
                             _storyArrow,
                             _adCraftRemainObj,
                             _partyOpenObj,
                             _recipeOpenObj,
                             _materialGroup,
                             _materialEnoughObj,
                             _materialLockObj,
                             _materialUnLockObj,
                             _materialGroup_SpecialObj,
                             _materialEnoughObj_SpcialObj,
                             _materialLockObj_SpcialObj,
                             _materialUnLockObj_SpcialObj,
                             _materialBuyBtn,
                             _normalBtn,
                             _specialObjComplete,
                             _adGroup,
                             _specialObjCompleteGroup,
                             _vipSubCraftBtn,
                             _specialObj,
                             _cashFrame}) {
        node->SetActive(false);
    }
}

void CollectionDetailUI::SetLikeButton() {
    // The flag serves as the index: 0 for not liked, 1 for liked.
    const auto i = std::size_t(_isLike);
    _likeBtnImg->SetSprite(i < _likeBtnSprites.size() ? _likeBtnSprites[i] : nullptr);
}

// The button is shown only for a crafted theme or note skin, so _collectionindex is a recipe's
// index here. The change is saved at once and does not wait for the sheet to close.
void CollectionDetailUI::OnClickLike() {
    _isLike = !_isLike;
    SetLikeButton();
    DataManager::PlayerInfo.RecipeInfo.SetRecipeLike(_collectionindex, _isLike);
    OffLineDataManager::Instance().SaveGameData();
}

// Needs _recipeData. The text is set and the nodes are switched on before the layout is rebuilt,
// because the height and the scroll range below depend on both.
void CollectionDetailUI::ShowStory() {
    _storyDescTxt->SetText(LanguageUtility::GetDescription(_recipeData->RecipeStoryCode));
    _storyGroup->SetActive(true);
    _storyContent->SetActive(true);
    RebuildLayout(*_storyGroup); // the content takes the story's height at the width it is shown
    _storyArrow->SetActive(_storyDescTxt->PreferredHeight() > _defaultHeight);
    // Stops any movement left from the previous story, which would carry the new one away from its
    // top.
    _scrollRect->StopMovement();
    _scrollRect->SetVerticalNormalizedPosition(1);
}

// Hides the arrow when the last line is whole in view, which is a little before the scroll reaches
// its end.
void CollectionDetailUI::OnDrag(Vec2 scrollPosition) {
    if (!_storyGroup->IsActiveSelf()) return;
    // A story that fits its box has nothing below to bring up, whatever position its scroll reports.
    _storyArrow->SetActive(_storyDescTxt->PreferredHeight() > _defaultHeight &&
                           StoryLines(*_storyDescTxt, *_scrollRect, *_storyContent).MoreBelow(scrollPosition.y));
}

void CollectionDetailUI::OnClickStoryArrow() {
    // A second tap would otherwise leave two tweens pulling at the same scroll position.
    _storyTween.Kill();
    // Likewise, leftover momentum from a drag would work against the tween.
    _scrollRect->StopMovement();
    const float from = _scrollRect->VerticalNormalizedPosition();
    // The rest comes up by whole lines, so that the box's top edge never cuts one in half.
    const float to = StoryLines(*_storyDescTxt, *_scrollRect, *_storyContent).End();
    _storyTween = Tween::Value(from, to, 0.35f, Bind(this, [](CollectionDetailUI& self, float position) {
                                   self._scrollRect->SetVerticalNormalizedPosition(position);
                               }));
}

// Only a theme or note skin still to be made takes videos toward a free craft; the tutorial gives its own.
void CollectionDetailUI::ShowAdCraftRemain() {
    if (_collectionType == CollectionType::SpecialObject || TutorialManager::AnyTutorialPlaying()) return;
    const int needed = KeyValueInfoUtility::GetValue<int>("CRAFT_MAKE_AD_COUNT");
    // Despite its name, RemainAdCount is used as the number of videos already watched.
    const int watched = DataManager::PlayerInfo.RecipeInfo.GetOrAddRecipeInfo(_collectionindex).RemainAdCount;
    // A required count of 0 or less turns the offer off, and the label stays hidden.
    if (needed <= 0) return;
    // With 3 needed and 1 watched it shows 2. It never goes below 1, even when more have been
    // watched than needed.
    _remainAdCountText->SetText(std::to_string(std::max(1, needed - watched)));
    _adCraftRemainObj->SetActive(true);
}

void CollectionDetailUI::ShowEditionTip() {
    // The channel's own unlocks: rare skin chips, a share or its purchases.
    yaroUnlockSkinTip->SetActive(true);
}

} // namespace KVRT
