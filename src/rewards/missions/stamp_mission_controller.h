#pragma once

#include <memory>
#include <vector>

#include "core/app/common_behaviour.h"
#include "rewards/missions/mission_manager.h"

namespace engine {
class Image;
class SkeletonGraphic;
class Sprite;
class Template;
struct SkeletonEvent;
} // namespace engine

namespace KVRT {

namespace UI {
class CommonText;
}
struct MissionRewardInfoCSVData;

// One slot of a stamp board: a reward that one stamp takes.
class StampMissionItem : public CommonBehaviour {
public:
    WIRED(_completeObj, _rewardObj, _rewardIcon, _rewardCount, _btnSpine, _completeSpine)

    void SetMissionItem(int rewardIndex);
    void OnClickGetReward();
    void Release();
    bool IsStamped() const { return _isGetReward; }

    Ref<Node> _completeObj, _rewardObj;
    Ref<Image> _rewardIcon;
    Ref<UI::CommonText> _rewardCount;
    Ref<SkeletonGraphic> _btnSpine, _completeSpine;
    std::vector<std::shared_ptr<Sprite>> _rewardSprites; // by the value of `RewardType`

private:
    void OnStampEvent(const SkeletonEvent& event);
    void Stamped();

    int _rewardIndex = 0;
    const MissionRewardInfoCSVData* _missionRewardData = nullptr;
    bool _isGetReward = false, _useStamp = false, _oneTimeCheck = false;
};

// The root of a board's picture, which lists its slots in order.
class StampThemaItem : public CommonBehaviour {
public:
    std::vector<Ref<StampMissionItem>> _stampMissionItemList;
};

// The stamp tab: the board in force, its slots, and its own reward once every slot is stamped.
class StampMissionController : public CommonBehaviour {
public:
    WIRED(_stampTitleTxt, _stampTipTxt, _stampCollectionImg, _defaultRewardCount, _stampProgressImg, _stampProgressTxt,
          _prevBtnObj, _defaultRewardBtnObj, _completeBtnObj, _completeCheckObj, _btnSpine, _completeSpine, _btnTxt,
          _completeBlockObj, _tooltipTxt, _tooltipObj, _themaParent, _blockObj)
    static Ref<StampMissionController> Instance() { return _instance; }

    void LoadData();
    void Release();
    void Init();
    void OnClickStampEvent();
    void SetBlock(bool flag);
    int SlotCount() const;
    void ShowStamped(const StampMissionItem& stamped);
    bool IsAction() const { return _isAction; }
    void SetIsAction(bool value) { _isAction = value; }
    MissionState State() const { return _curMissionState; }

    void OnCreate() override { _instance = this; }

    Ref<UI::CommonText> _stampTitleTxt, _stampTipTxt, _defaultRewardCount, _stampProgressTxt, _btnTxt, _tooltipTxt;
    Ref<Image> _stampCollectionImg, _stampProgressImg;
    std::shared_ptr<Sprite> _defaultRewardSprite;
    Color _stampProgressColor, _stampCompleteColor; // of the bar
    Ref<Node> _prevBtnObj, _defaultRewardBtnObj, _completeBtnObj, _completeCheckObj, _completeBlockObj, _themaParent,
        _blockObj, _tooltipObj;
    Ref<SkeletonGraphic> _btnSpine, _completeSpine;

private:
    void SetState(int stamped, int slots);
    void ShowPanel(MissionState state, int stamped, int slots);
    void ResetPanel();
    void PlaceTemplate();
    void PreviewReward();
    bool TakeBoardReward();
    void ShowBoardReward();

    static inline Ref<StampMissionController> _instance;
    Ref<Node> _stampThemaObj;
    Ref<StampThemaItem> _curThemaItem;
    const StampMissionInfoCSVData* _curStampMission = nullptr;
    MissionState _curMissionState = MissionState::None;
    bool _isDefaultReward = false, _oneTimeCheck = false, _isAction = false;
    int _prizeRecipe = 0, _prizeRubies = 0; // the board's prize, taken at the tap, while it shows
};

} // namespace KVRT
