#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/common_behaviour.h"
#include "core/pool/object_pool.h"
#include "data/state/tower_info_data.h"
#include "data/state/tower_interior_info_data.h"
#include "data/tables/tower_records.h"
#include "data/tables/tower_types.h"
#include "engine/base/date_time.h"
#include "engine/canvas/pointer_event.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class SkeletonData;
class SkeletonGraphic;
} // namespace engine

namespace KVRT::UI {
class CommonText;
}

namespace KVRT {

class TowerSupportItem;
namespace UI {
class CommonButton;
}

// One look of a slot's object: its node and its skeleton.
struct TowerInteriorSpineInfo {
    Ref<Node> InteriorObj;
    Ref<SkeletonGraphic> InteriorSpine;
    TowerInteriorType InteriorType = TowerInteriorType::None;
};

// One place for an object on a floor: locked, building with its timer, waiting for a tap, or placed with the style
// the player chose. Its record is the player's; it saves only what it alone changes.
class TowerInteriorItem : public CommonBehaviour,
                          public IPointerDownHandler,
                          public IPointerUpHandler,
                          public IRaycastFilter {
public:
    using IconHandle = ObjectPoolWrapper<Ref<SkeletonGraphic>>;

    void Init(TowerInteriorInfo& info, FloorBgType bgType);
    void Refresh();
    void Release();
    void ActiveIcon(bool active);
    void SetStateUI(bool isWait, bool isCopy);
    void SetItem(TowerInteriorType type, TowerInteriorState state, bool isUnLock, int reminedTime = 0,
                 bool isLobby = false);
    void SetAnimation(bool isLobby);
    void CreateItem(TowerInteriorType type, Action<> complete);
    void BatchComplete();
    void ImmdiateTime(TowerInteriorType type, Action<> complete);
    Ref<TowerSupportItem> GetSupportItem() const;
    // Null when the slot has no such variant.
    std::shared_ptr<SkeletonData> GetSkeletonData(TowerInteriorType type) const;
    const std::vector<int>* InteriorGroup() const { return _data ? &_data->InteriorGroup : nullptr; }

    // The press that becomes a swap, and the views that copies use.
    void OnPointerDown(PointerEvent& eventData) override;
    void OnPointerUp(PointerEvent& eventData) override;
    // A slot with nothing in it lets a press through to the object it stands in front of, and so does one under
    // another's label or sign, or where another object shows and its own does not.
    bool IsRaycastLocationValid(Vec2 screenPosition, const Viewpoint& viewpoint) override;
    // Its words or its sign are drawn at that point of the world.
    bool ShowsBadgeAt(Vec2 world) const;
    // Its object is drawn there, as it stands at rest.
    bool ShowsObjectAt(Vec2 world) const;
    void OnLongClickEvent();
    void OnCliclEvent();
    void SwapItem(TowerInteriorType type, Action<> complete);
    void ViewItem(TowerInteriorType type, TowerInteriorState state, bool isAlpha);
    void ViewDefaultItem(FloorBgType bgType);
    void ViewTutorial(TowerInteriorType type, TowerInteriorState state, bool isRevers, bool isDefault);
    void SetCreateEvent(TowerInteriorType type);
    void CreateEvent(int value, int maxValue);
    void SetAccelEvent(TowerInteriorType type);
    void AccelEvent(int value, int maxValue);

    int TowerIdx() const { return _towerIdx; }
    int FloorIndx() const { return _flooridx; }
    int Order() const { return _order; }
    int GetOrder() const { return _order; }
    TowerInteriorType CurInteriorType() const { return _curInteriorType; }
    TowerInteriorState CurState() const { return _curState; }
    bool IsDefault() const { return _isDefault; }
    bool IsUnLock() const { return _isUnLock; }
    bool IsSupport() const { return _isSupoort; }
    // A finished object that calls visitors starts their wait, once; it is written with the finish.
    void StartSupport();
    bool IsWaitSupport() const { return _isWaitSuppot; }
    void SetWaitSupport(bool wait) { _isWaitSuppot = wait; }
    bool ForceSupport() const { return _foreceSupport; }
    SupportSoundType SoundType() const { return _supportSoundType; }
    const std::string& SupportDescrtion() const { return _supportDescription; }
    int DescriptionMax() const { return _descriptionMax; }
    bool IsGetBonusReward() const { return _isGetBonusReward; }
    void SetGetBonusReward(bool taken) { _isGetBonusReward = taken; }
    bool IsGetCompleteReward() const { return _isGetCompleteReward; }
    void SetGetCompleteReward(bool taken) { _isGetCompleteReward = taken; }
    bool IsRecipe() const { return _isRecipe; }
    bool IsReward() const { return _isReward; }
    CollectionType CurCollectionType() const { return _recipeType; }
    bool IsReadySwap() const { return _isReadySwap; }
    void SetReadySwap(bool ready) { _isReadySwap = ready; }
    const std::vector<Ref<TowerInteriorItem>>& GetLinkItemList() const { return _linkItemlist; }
    Ref<Node> SwapTr() const { return _swapParent; }
    Ref<Node> RectTr() const { return GetNode(); }
    Ref<Node> TimerObj() const { return _timerObj; }
    Ref<Image> StateImg() const { return _stateImg; }
    // Whether the build's time has run out, with the slot still waiting for its tap.
    bool HasUntakenBonus() const { return _isReward && !_isGetBonusReward; }
    // Built, and waiting for the tap that places it; also while its floor is hidden and its timer stands.
    bool WaitsForTap() const;
    // For copies of the slot, which show without owning its icons, timer or tweens.
    void AsCopy();
    void SetCopyState(TowerInteriorState state);
    void HideObjects();
    void PlaceMarks();
    // The recipe's and the bonus's marks over the state badge, while they show.
    std::vector<Ref<SkeletonGraphic>> ShownMarks() const;
    // The object, in whichever look, or the placeholder that the slot shows now.
    std::vector<Ref<SkeletonGraphic>> ShownLooks() const;
    // Its words on lines no wider than its longest word, beside its sign, for a room where many wait for a tap.
    void SetCompactLabel(bool compact);

    void OnDestroy() override;

    // Set by the floor's template.
    bool _foreceSupport = false;
    Ref<Image> _stateImg, _gauageImg;
    Ref<Node> _timerObj, _clockRt;
    Ref<CommonText> _remaindTime;
    // The words' own box, and the words that the narrow one was measured for.
    std::optional<std::pair<Vec2, Vec2>> _labelPlace;
    std::string _compactFor;
    TowerInteriorSpineInfo _defaultInfo;
    std::vector<TowerInteriorSpineInfo> _spineInfoList;
    std::string _defaultSkin = "default";
    std::string _dustOnSkin = "Dust_On";
    Ref<Node> _swapParent;
    std::vector<Ref<TowerInteriorItem>> _linkItemlist;
    Ref<UI::CommonButton> _eventButton;
    Vec2 _recipeOffset{0.025f, 0.385f}; // in world units, from the state badge

private:
    void SetBadges(bool isWait, bool isCopy);
    friend class TowerInteriorItemTimer;

    bool HasPlaceholder() const { return _defaultInfo.InteriorObj != nullptr; }
    std::vector<const TowerInteriorSpineInfo*> SpinesOf(TowerInteriorType type) const;
    void ShowSpine(const TowerInteriorSpineInfo& spine, std::string_view animation, bool loop);
    void HideAllObjects();
    void SetTimer();
    void StopTimer();
    void ShowRecipeIcon();
    void ShowBonusIcon();
    void ReturnIcons();
    void ShowTime(int remaining);
    void UnlockRecipe(int remainAdCount);
    void OpenBonusBox(Action<bool> accepted, Action<> refused, Action<> confirmed = {});
    void TakeBonus();
    void FloorCheck();
    void ClearGuard() { _playBtnOneTimePushCheck = false; }
    void PlayIntro(TowerInteriorType type);
    bool CanHoldForSwap() const;
    TowerInteriorInfo* Record() const;

    static Routine Placing(Ref<TowerInteriorItem> self, TowerInteriorType type, Action<> complete);
    static Routine Finishing(Ref<TowerInteriorItem> self, TowerInteriorType type, bool hasPlaceholder,
                             Action<> complete);
    static Routine AfterFinish(Ref<TowerInteriorItem> self);
    static Routine BoxTurn(Ref<TowerInteriorItem> self, Action<bool> accepted, Action<> refused, Action<> confirmed);
    static Routine Swapping(Ref<TowerInteriorItem> self, TowerInteriorType from, TowerInteriorType to);
    Routine SwapAction();

    TowerInteriorType _curInteriorType = TowerInteriorType::None;
    TowerInteriorState _curState = TowerInteriorState::None;
    bool _isDefault = false;
    bool _isUnLock = false;
    int _towerIdx = 0, _flooridx = 0, _order = 0;
    bool _isReadySwap = false;
    int _batchTime = 0;
    DateTime _startDateTime;
    DateTime _accelDateTime;
    bool _isSupoort = false;
    bool _isWaitSuppot = false;
    SupportSoundType _supportSoundType = SupportSoundType::None;
    std::string _supportDescription;
    int _descriptionMax = 0;
    bool _isGetBonusReward = false;
    bool _isGetCompleteReward = false;
    bool _isRecipe = false;
    bool _isReward = false;
    const RecipeInfoCSVData* _recipeData = nullptr;
    CollectionType _recipeType = CollectionType::None;
    IconHandle _recipeWrapper, _rewardWrapper;
    float _fadeTime = 0.25f, _reverseTimeScale = 0.85f;
    Ease _tweenCurve = Ease::Linear;
    Task _timerProcess, _swapProcess;
    Tween _clockTurn, _markerPulse;
    TowerInteriorType _eventInteriorType = TowerInteriorType::None;
    bool _playBtnOneTimePushCheck = false;
    static inline bool _isTowerBoxOpen = false; // one reward box at a time fills `RewardBoxDic`
    const TowerInteriorInfoCSVData* _data = nullptr;
    const TowerInteriorEtcInfoCSVData* _etcData = nullptr;
    bool _isClone = false;
    FloorBgType _bgType = FloorBgType::A;
    int _value = 0, _eventValue = 0;
};

} // namespace KVRT
