#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/app/common_behaviour.h"
#include "core/scene/pop_up.h"
#include "data/play_data/reward_amounts.h"
#include "data/state/tower_interior_info_data.h"
#include "data/tables/reward_type.h"
#include "data/tables/tower_records.h"
#include "data/tables/tower_types.h"
#include "ui/list/table_view_controller.h"

namespace engine {
class Atlas;
class Image;
class SkeletonGraphic;
class Sprite;
} // namespace engine

namespace KVRT {

namespace UI {
class CommonText;
}

enum class DashBoardItemState { Reward, Complete, Creating, Wating, Ready };

// One slot of the floor that the checklist shows.
struct TowerDashBoardScrollItemInfo {
    int TowerIndex = 0, FloorIndex = 0;
    const TowerInteriorInfoCSVData* interiorInfo = nullptr;
};

// What one press claims: the rewards of finished slots, and the slots (tower, floor, order) they are taken from.
struct CompleteRewardClaim {
    RewardAmounts<RewardType> rewards;
    std::vector<std::array<int, 3>> slots;
};

// The rows of one floor, and the button that claims every finished object's reward at once.
class TowerDashBoardScrollController : public TableViewController<TowerDashBoardScrollItemInfo> {
public:
    static Ref<TowerDashBoardScrollController> Instance() { return _instance; }

    void LoadData(int towerIdx, int floorIdx);
    // Scrolls the first row whose object waits for its tap to the top of the list; without one, the list's top.
    void ShowWaitingRow();
    void OnClickAllGetReward();
    // Adds a finished slot's reward to `claim`; false when there is nothing to take.
    static bool TakeCompleteReward(int tower, int floor, const TowerInteriorInfoCSVData& row,
                                   CompleteRewardClaim& claim);
    // Marks the slots taken and grants their rewards in one trade, then flies them to the top bar and shows the floor
    // again.
    static void GrantRewards(const CompleteRewardClaim& claim, Vec3 from, int tower, int floor);

    float CellHeightAtIndex(int index) const override { return HasRecord(index) ? _baseitemHeight : 0; }
    void OnCreate() override { _instance = this; }

    float _baseitemHeight = 0;
    Ref<Node> _allGetcompleteRewardBtn;

private:
    static inline Ref<TowerDashBoardScrollController> _instance;
    int _curTowerIndex = 0, _curFloorIndex = 0;

    WIRED(_allGetcompleteRewardBtn)
};

class TowerDashBoardScrollItem : public TableViewCell<TowerDashBoardScrollItemInfo> {
public:
    void UpdateContent(const TowerDashBoardScrollItemInfo& itemData) override;
    void RefreshContent() override { UpdateContent(_currentData); }
    void DisableContent() override { _timeProcess.Stop(); }
    // A row laid out while hidden starts its countdown once shown.
    void OnEnable() override {
        if (_dashBoardState == DashBoardItemState::Creating && !_timeProcess) RefreshContent();
    }
    void OnComplteEvent();
    DashBoardItemState GetState() const { return _dashBoardState; }
    const TowerDashBoardScrollItemInfo& Data() const { return _currentData; }

    Ref<UI::CommonText> _itemName, _costTxt, _remaindTimeTxt, _btnTxt;
    Ref<Image> _bgStateImg, _iconStateImg, _buttnonImg, _remindTimeImg;
    Ref<Node> _clockRt, _completeBtn, _blockObj, _costGroup, _remaindTimeGroup, _button;
    Ref<SkeletonGraphic> _badge;
    std::shared_ptr<Sprite> _timerIconSprite, _readyIconsprite, _rewardIconSprite, _themeIconSprite,
        _noteSkinIconSprite, _claimedIconSprite;
    Color _claimedIconColor = Color::White();

private:
    void SetItemUI(DashBoardItemState state, const std::shared_ptr<Sprite>& icon, int cost, const std::string& key);
    Routine CountDown(int remaining, int batchTime);

    TowerDashBoardScrollItemInfo _currentData;
    DashBoardItemState _dashBoardState = DashBoardItemState::Wating;
    bool _isGetRecipe = false, _isBonusReward = false, _isClone = false;
    CollectionType _recipe = CollectionType::None;
    Task _timeProcess;

    WIRED(_itemName, _costTxt, _remaindTimeTxt, _btnTxt, _bgStateImg, _iconStateImg, _buttnonImg, _clockRt,
          _completeBtn, _blockObj, _costGroup, _remaindTimeGroup, _button, _badge)
};

// The checklist of one floor's objects, with a step to the floors below and above.
class TowerDashBoardItem : public CommonBehaviour, public IPopUp {
public:
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/Lobby/TowerDashBoardItem.prefab";

    void OpenPop();
    void ClosePopUp(bool isUnconditional) override { Close(false); }
    void CloseCustomPopUp(bool isEvent) { Close(isEvent); }
    void OnClickPrevTower();
    void OnClickNextTower();
    void OnClickClose() { Close(false); }

    Ref<Node> objMainUIGroup;
    Ref<Image> _bgImage, _floorImg, _floorSignImg; // the floor's icon, and its theme's sign where it has one
    float _bgAlphaMaxValue = 0;
    Ref<TowerDashBoardScrollController> _dashboardScrollController;
    Ref<UI::CommonText> _floorName;
    Ref<Node> _leftBtn, _leftNotice, _lightBtn, _lightNotice;

private:
    void Show(const std::shared_ptr<Atlas>& atlas);
    void RefreshPopUp();
    void Close(bool isEvent);

    int _selectLevel = 1; // the floor shown, from 1

    WIRED(objMainUIGroup, _bgImage, _floorImg, _floorSignImg, _dashboardScrollController, _floorName, _leftBtn,
          _leftNotice, _lightBtn, _lightNotice)
};

} // namespace KVRT
