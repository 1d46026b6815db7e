#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "core/app/common_behaviour.h"
#include "data/play_data/material_pop_info.h"
#include "data/tables/music_records.h"
#include "engine/tween/tween.h"
#include "services/ads/ad_result_queue.h"
#include "tower/collection/collection_types.h"

namespace engine {
class Image;
class SkeletonGraphic;
class Sprite;
class ScrollRect;
} // namespace engine

namespace KVRT {

namespace UI {
class CommonButton;
class CommonText;
} // namespace UI
namespace GameData {
struct RecipeInfo;
struct SpecialTowerInteriorInfo;
} // namespace GameData
class GradientImage;
class GrayUI;
struct ShopCSVData;

// One requirement row of the panel and what it shows.
struct MaterialPopRow {
    MaterialPopInfo info;
    Ref<Node> obj, enoughMark;
    Ref<UI::CommonText> needHaveCount;
};

// The main button's parts.
struct ButtonStateInfo {
    Ref<UI::CommonButton> button;
    Ref<Image> buttonImg;
    Ref<UI::CommonText> buttonTxt;
};

// The crafting panel over the book's grid: one theme, note skin or special object, with its preview, story,
// conditions, materials and the price of what is missing, and the one action that its state allows.
class CollectionDetailUI : public CommonBehaviour {
public:
    WIRED(objMainUIGroup, _mainFrame, _titleTxt, _titleNumberTxt, _gradeImg, _recipeIcon, _backBtnObj, _tapObj,
          _tutorialBtnObj, _themaObj, _themaSpine, _defaultImg, _bgGradient, _noteObj, _noteSkinImg, _noteSkinImgSecond,
          _speicalObj, _speicalObjSpine, _storyGroup, _storyDescTxt, _storyArrow, _storyContent, _scrollRect,
          _conditionGroup, _partyOpenObj, _partyOpenTxt, _partyIcon, _recipeGetGroup, _recipeOpenObj,
          _interiorRecipeTxt, _notCompleteItemTxt, _needRecipeTxt, _needTowerTxt, _tooltipTxt, _materialGroup,
          _materialEnoughObj, _materialLockObj, _materialUnLockObj, _needMaterialTxt, _materialGroup_SpecialObj,
          _materialEnoughObj_SpcialObj, _materialLockObj_SpcialObj, _materialUnLockObj_SpcialObj,
          _needMaterialTxt_specialObj, _specialObjCompleteGroup, _specialObjComplete, _normalBtn, _materialBuyBtn,
          _buyMaterialRubyCountTxt, _adGroup, _buyMaterialRubyCountAdTxt, _vipSubCraftBtn, _likeBtnGroup, _likeBtnImg,
          _remainAdCountText, _adCraftRemainObj, _specialObj, _cashFrame, _lockObj, _applyObj, _applyImg, _applyTxt,
          yaroUnlockSkinTip, _makeActionGroup, _makeEventGroup, _makeCollectionSpine, _makeNumberTxt,
          _makeCollectionImg, _makeCollectionBg, _specialObjCompleteSpine)

    static Ref<CollectionDetailUI> Instance() { return _instance; }

    // `complete` runs once the panel is built.
    void Open(int collectionindex, CollectionType collectionType, CollectionOpenType openType, CollectState state,
              int musicIndex, Action<> complete = {});
    // Back to the grid, which reloads.
    void Close();
    void Release();
    bool IsOpen() const { return _isOpen; }
    CollectState State() const { return _state; }
    int BuyMaterialRubyCount() const { return _buyMaterialRubyCount; }

    // The buttons.
    void OnClickEvent();
    void OnClickAdCraft();
    void OnClickAdCraftRemainCount();
    void OnVIPCraftButton();
    void OnTutorialComplete();
    void OnClickPackageDetail();
    void OnClickPreviewPlay();
    void OnClickLike();
    // The story's arrow: shown while more of the story lies below; a tap brings the rest into view.
    void OnDrag(Vec2 scrollPosition);
    void OnClickStoryArrow();

    // "1.5K" from 1500.
    static std::string GetCurrencyString(float value);

    void OnCreate() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;

    bool IsAction = false; // the player acted here; the book hands it on when it closes

    Ref<Node> objMainUIGroup, _backBtnObj, _tapObj, _tutorialBtnObj;
    Ref<Image> _mainFrame, _gradeImg, _recipeIcon;
    Ref<UI::CommonText> _titleTxt, _titleNumberTxt;
    std::shared_ptr<Sprite> _normalFrameSprite, _specialFrameSprite, _cashFrameSprite, _themaRecipeSprite,
        _noteSkineSprite;
    std::vector<std::shared_ptr<Sprite>> _gradeSpriteList;

    // Previews. A theme's stands at this share of the size a song draws it.
    static constexpr float kThemeStageScale = 0.36f;
    Ref<Node> _themaObj, _noteObj, _speicalObj, _previewBtnObj;
    Ref<SkeletonGraphic> _themaSpine, _speicalObjSpine;
    Ref<Image> _defaultImg, _noteSkinImg, _noteSkinImgSecond;
    Ref<GradientImage> _bgGradient;
    float _fadeTime = 1, _waitTime = 1, _spineBlendTime = 1, _changeTime = 0.5f, _themaWaitTime = 5;

    // Story.
    Ref<Node> _storyGroup, _storyArrow, _storyContent;
    Ref<UI::CommonText> _storyDescTxt;
    Ref<ScrollRect> _scrollRect;
    float _defaultHeight = 0; // what the story shows without scrolling

    // Conditions.
    Ref<Node> _conditionGroup, _partyOpenObj, _recipeGetGroup, _recipeOpenObj, _notCompleteItemTxt;
    Ref<UI::CommonText> _partyOpenTxt, _interiorRecipeTxt, _needRecipeTxt, _needTowerTxt, _tooltipTxt;
    Ref<Image> _partyIcon;

    // Materials.
    Ref<Node> _materialGroup, _materialEnoughObj, _materialLockObj, _materialUnLockObj;
    Ref<Node> _materialGroup_SpecialObj, _materialEnoughObj_SpcialObj, _materialLockObj_SpcialObj,
        _materialUnLockObj_SpcialObj, _specialObjCompleteGroup, _specialObjComplete;
    Ref<UI::CommonText> _needMaterialTxt, _needMaterialTxt_specialObj;
    std::vector<MaterialPopRow> _materialPopInfos, _materialPopInfos_specialObj;
    MaterialPopRow _goldenTicketInfo;

    // Actions.
    ButtonStateInfo _btnInfo;
    Ref<Node> _adCraftRemainObj; // videos toward a free craft, with `_remainAdCountText` the ones still to watch
    Ref<Node> _normalBtn, _materialBuyBtn, _adGroup, _rubyBuyBtn, _pachageBuyObj, _vipSubCraftBtn, _likeBtnGroup,
        _previewPlayGroup, _specialObj, _cashFrame, _lockObj;
    Ref<UI::CommonText> _buyMaterialRubyCountTxt, _buyMaterialRubyCountAdTxt, _remainAdCountText;
    Ref<Image> _likeBtnImg;
    std::vector<std::shared_ptr<Sprite>> _likeBtnSprites;
    std::shared_ptr<Sprite> _lockBtnSprite, _applyBtnSprite, _cashBtnSprite;

    // The applied mark.
    Ref<Node> _applyObj;
    Ref<Image> _applyImg;
    std::vector<std::shared_ptr<Sprite>> _applySprites;
    Ref<UI::CommonText> _applyTxt, yaroUnlockSkinTip;
    Ref<Node> yaroSkinIcon;

    Color _grayColor, _greenColor, _enoghColor, _notEnoghColor, _notCompleteColor, _completeColor;

    // The craft's animation.
    Ref<Node> _makeActionGroup, _makeEventGroup;
    Ref<SkeletonGraphic> _makeCollectionSpine, _specialObjCompleteSpine;
    Ref<UI::CommonText> _makeNumberTxt;
    Ref<Image> _makeCollectionImg, _makeCollectionBg;
    std::shared_ptr<Sprite> _normalBGSprite, _specialBgSprite;

private:
    Routine Init(Action<> complete, bool isAnimation);
    Routine ThemaInit(bool isAnimation);
    Routine SetState();
    Routine CraftConditionCheck();
    void HideStateElements();
    void SetButtonLook(const std::shared_ptr<Sprite>& sprite, bool interactable);
    void SetLabel(const std::string& key);
    void SetLikeButton();
    void SetNeedMaterialTextColor(Color color);
    void NoteSkininit();
    void StartNoteSkinPreview();
    void SetStep(int step, bool isBgDuration);
    void SpecialObjectInit();
    void ShowEditionTip();
    void ShowStory();
    void ShowAdCraftRemain();

    // Crafting.
    void RubyCraft();
    void EditionUnlock();
    void Apply();
    using RewardAdType = ADManager::RewardAdType;
    void PlayRewardAdVideo(RewardAdType type);
    void PlayAdResultProc(bool rewardResult, RewardAdType type);
    // What a craft costs at this moment (not when the panel was drawn): 100 rubies and the shortfalls bought, and
    // each listed material as the player holds it now.
    struct CraftCost {
        int rubies = 100;
        bool allEnough = true;
        std::vector<MaterialPopInfo> materials;
    };
    CraftCost CostNow() const;
    // Whether what this panel makes is made already, as the state holds it now.
    bool IsCrafted() const;
    // The record of what this panel's craft makes, written inside the craft's trade.
    std::function<void()> CraftedRecord() const;
    // A craft with no price of its own (or one paid elsewhere) is recorded at once; then it shows.
    void CraftResult(bool result);
    // Shows a craft that is already made and saved.
    void ShowCraft();
    void OnCraftAnimationEnd();
    void FinishCraft();
    void Rebuild();

    static inline Ref<CollectionDetailUI> _instance;
    int _collectionindex = 0, _musicIndex = 0, _dataIndex = 0, _buyMaterialRubyCount = 0;
    CollectionType _collectionType = CollectionType::None;
    CollectionOpenType _openType = CollectionOpenType::None;
    CollectState _state = CollectState::None;
    CraftType _craftType = CraftType::None;
    const RecipeInfoCSVData* _recipeData = nullptr;
    const MusicThemaInfoCSVData* _themaData = nullptr;
    const MusicNoteSkinInfoCSVData* _noteSkinData = nullptr;
    const TowerInteriorEtcInfoCSVData* _specialObjectData = nullptr;
    const ShopCSVData* _shopData = nullptr;
    bool _isLike = false, _playBtnOneTimePushCheck = false, _isOpen = false, _isCrafting = false;
    std::vector<std::shared_ptr<Sprite>> _useIconSprites;
    Task _initProcess;
    Tween _previewSequence, _chageTween, _makeTween, _storyTween;
    int _currentStep = 0, _spineTranckIndex = 0, _ignoreLastIndex = 0;
    AdResultQueue _adResultQueue;
};

} // namespace KVRT
