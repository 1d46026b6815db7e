// Finishing a building object now, for rubies or free, and the video that shortens its build.
#include <cmath>

#include <fmt/format.h>

#include "core/util/sound_manager_entry_extension.h"
#include "data/play_data/play_data_manager.h"
#include "data/queries/key_value_info_utility.h"
#include "data/queries/language_utility.h"
#include "data/queries/tower_queries.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "data/state/timers.h"
#include "engine/canvas/image.h"
#include "gamemode/popups/ticket_boost_display.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "tower/model/tower_manager.h"
#include "tower/panel/tower_ui.h"
#include "tower/panel/tower_view_link.h"
#include "tower/view/tower_interior_item.h"
#include "ui/goods/goods_get_manager.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/util/spine_utility.h"
#include "ui/widgets/common_text.h"

namespace KVRT {
namespace {

constexpr int kBuildTutorialPhase = 5;

void SetText(const Ref<CommonText>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void Show(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

// Rubies for the time left: a step's price for each started `divisor` seconds.
int ImmediatePrice(int remaining, float divisor) {
    // A zero divisor makes the price 0 here, where the division below would give infinity or NaN,
    // neither of which has an int value to be cast to.
    if (divisor == 0) return 0;
    // Rounds up, so a single second left costs a whole step. With 601 seconds and a divisor of
    // 300, 601 / 300 is 2.003, which makes 3 steps; at 2 rubies a step the price is 6.
    return int(std::ceil(float(remaining) / divisor)) * KeyValueInfoUtility::GetValue<int>("IMMEDIATE_USE_RUBY");
}

} // namespace

bool TowerUI::IsBuildTutorial() {
    return TutorialManager::AnyTutorialPlaying() && TutorialManager::Instance()->GetCurPhase() == kBuildTutorialPhase;
}

// Reads the slot's start time and the batch length, works out the time and price left, and starts
// the two tasks. _data is used unchecked, so a caller must have set it, as ShowSheet makes sure.
// False tells ShowSheet to drop the sheet, and this call has started no task then.
bool TowerUI::SetTimer() {
    auto& player = DataManager::PlayerInfo;
    const auto* slot =
        player.TowerInteriorInfo.GetTowerInteriorInfo(_curSelectTowerIndex, _curSelectFloor, _curSelectOrder);
    const auto* floor = player.TowerInfo.GetTowerInfo(_curSelectTowerIndex, _curSelectFloor);
    const bool isClone = floor && floor->IsClone;
    _batchTime = isClone ? _data->CloneBatchTime : _data->BatchTime;
    _startDateTime = slot ? DateTime::Parse(slot->StartTime).value_or(DateTime::MinValue()) : DateTime::MinValue();
    const int elapsed = GameData::SecondsSince(_startDateTime);
    // Stops at 0 once the batch time has passed: 450 of 600 seconds gone leaves 150, and 700 gone
    // leaves 0, not -100.
    const int remaining = elapsed < _batchTime ? _batchTime - elapsed : 0;
    _immediateUseRuby = ImmediatePrice(remaining, KeyValueInfoUtility::GetValue<float>("SETTING_OBJ_REDUCE_TIME"));
    SetText(_needImmidiateCount, std::to_string(_immediateUseRuby));
    const bool isTutorial = IsBuildTutorial();
    // Nothing is left to finish: the sheet stops opening here.
    if (remaining <= 0 && !isTutorial) return false;
    // A task already held is left to run, so a second call does not start a second countdown. A
    // new one gets the time left as a number and counts down by itself.
    if (!_timerProcess) _timerProcess = StartTask(OnProcessRemaindTime(remaining));
    if (!_adAccelTimePrcess) _adAccelTimePrcess = StartTask(OnProcessAdRefreshTime());
    if (isTutorial) {
        const auto* first = TowerInteriorInfoUtility::GetInteriorData(1, 1);
        SetText(_immediateTime, TicketBoostDisplay::FormatTime(first ? first->BatchTime : 0));
    }
    return true;
}

void TowerUI::SetRemainUI(int remaining) {
    SetText(_immediateTime, TicketBoostDisplay::FormatTime(remaining));
    // The share still to go: 150 of 600 seconds fills 0.25. A batch time of 0 gives an empty image
    // instead of a division by zero.
    if (_remindTimeImg) _remindTimeImg->SetFillAmount(_batchTime == 0 ? 0.f : float(remaining) / float(_batchTime));
}

// Counts down one second a turn from the number it was given and does not read the start time
// again, so a change to the slot's time needs StopTimers and a fresh SetTimer. At zero it closes
// the sheet through OnClose.
Routine TowerUI::OnProcessRemaindTime(int remaindTime) {
    if (IsBuildTutorial()) co_return;
    Show(_clockRt_normal, true);
    Tween hands = Tween::Value(0, -360, 60,
                               Bind(this,
                                    [](TowerUI& self, float angle) {
                                        for (const auto& hand : {self._clockRt_normal, self._progressClockRt}) {
                                            if (hand) hand->SetRotation(angle);
                                        }
                                    }))
                      .Loops(-1);
    for (int r = remaindTime;; --r) {
        if (r <= 0) {
            hands.Kill();
            Show(_clockRt_normal, false);
            // A road under way ends the sheet itself.
            if (!_isRoadRunning) OnClose();
            co_return;
        }
        SetRemainUI(r);
        _immediateUseRuby =
            ImmediatePrice(r, KeyValueInfoUtility::GetValue<float>("SETTING_OBJ_REDUCE_RUBY_TIME")) * 20;
        SetText(_needImmidiateCount, std::to_string(_immediateUseRuby));
        co_await Wait::RealSeconds(1);
        if (IsBuildTutorial()) co_return;
    }
}

// With PXO or a VIP subscription neither group is shown; otherwise the video button, or a wait
// that is checked once a second and gives way to the button when it ends.
Routine TowerUI::OnProcessAdRefreshTime() {
    auto& player = DataManager::PlayerInfo;
    if (player.PXO || player.IsVIPSubscriber) {
        Show(_adAbleGroup, false);
        Show(_adDisAbleGroup, false);
        co_return;
    }
    const auto showAble = [this] {
        Show(_adAbleGroup, true);
        Show(_adDisAbleGroup, false);
        SetText(_adAccelBtnTxt, LanguageUtility::GetDescriptionFormat(
                                    "BUTTON_OBJ_REDUCE_SETTING_AD",
                                    KeyValueInfoUtility::GetValue<int>("SETTING_OBJ_REDUCE_AD_TIME") / 60));
    };
    if (player.IsValidBatchAccelUse()) {
        showAble();
        co_return;
    }
    Show(_adDisAbleGroup, true);
    Show(_adAbleGroup, false);
    while (!player.IsValidBatchAccelUse()) {
        const TimeSpan left = player.NextBatchAccelUseRemaindTime();
        SetText(_adAccelTimeTxt, fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds()));
        co_await Wait::Seconds(1);
    }
    showAble();
}

// The handles are emptied as well as stopped, because SetTimer starts a task when its handle is
// empty; one left in place could keep the next sheet without a countdown.
void TowerUI::StopTimers() {
    _timerProcess.Stop();
    _adAccelTimePrcess.Stop();
    _timerProcess = {};
    _adAccelTimePrcess = {};
}

void TowerUI::OnImmdiateItem() {
    if (_selectType == TowerInteriorType::None || _isRoadRunning || _curUiType != TowerUIType::Immediate) return;
    Show(_hideBG, false);
    if (DataManager::PlayerInfo.Ruby() < _immediateUseRuby) return OnRubiesShort();
    // Copied now, so the object finished is the one tapped, whatever the selection fields hold
    // when the flight ends.
    const SlotTarget target{_curSelectTowerIndex, _curSelectFloor, _curSelectOrder, _selectType};
    // Raised before the flight, so a second tap, a close or the countdown's OnClose is refused
    // while it lasts.
    _isRoadRunning = true;
    const auto goods = GoodsGetManager::Instance();
    const auto bar = CommonTopUIPopup::Instance();
    const Action<> finish =
        Bind(this, [target](TowerUI& self) { self.FinishSlot(target, self._immediateUseRuby, true); });
    if (!goods || !bar || _immediateUseRuby <= 0) return finish();
    goods->SetGoodsUseAnimation(GoodsType::Ruby, GoodsUseType::CREATE_ITEM, Vec2(bar->RubyPos()),
                                TowerViewLink::PreviewTarget(), _immediateUseRuby, false, false, false);
    goods->StartGoodsUseAnimation(0, finish);
}

void TowerUI::OnVipSubBuildItem() {
    if (_isRoadRunning || _curUiType != TowerUIType::Immediate) return;
    _isRoadRunning = true;
    FinishSlot({_curSelectTowerIndex, _curSelectFloor, _curSelectOrder, _selectType}, 0, true);
}

void TowerUI::OnImmdiateItemTutorial() {
    if (_selectType == TowerInteriorType::None || _isRoadRunning || _curUiType != TowerUIType::Immediate) return;
    Show(_hideBG, false);
    _isRoadRunning = true;
    FinishSlot({_curSelectTowerIndex, _curSelectFloor, _curSelectOrder, _selectType}, 0, false);
}

// The price is the one shown when the rubies have landed; the countdown lowers it meanwhile.
void TowerUI::FinishSlot(SlotTarget target, int rubies, bool charge) {
    StopTimers();
    TowerViewLink::DestroyPreview();
    TowerViewLink::ImmdiateTowerInteriorItem(target.order, target.tower, target.floor, target.type, [rubies, charge] {
        if (charge && PlayDataManager::LobbyProc().ImmeateUseRuby(rubies) != PlayDataResult::Success) return;
        OffLineDataManager::Instance().SaveGameData();
        // Looked up anew because the view may call back after the panel is gone; the lambda holds
        // no pointer to it.
        const auto panel = TowerUI::Instance();
        if (!panel) return;
        panel->_isRoadRunning = false;
        panel->Init(true);
    });
}

// The reward for the video: moves the build's start back by the configured minutes. The clocks'
// flight previews the change through AccelAction, and OnAccelLanded writes it to the slot.
void TowerUI::BatchAccel() {
    ClearGuard();
    if (_curUiType != TowerUIType::Immediate || _isRoadRunning) return;
    _isRoadRunning = true;
    const int minutes = KeyValueInfoUtility::GetValue<int>("SETTING_OBJ_REDUCE_AD_TIME") / 60;
    const SlotTarget target{_curSelectTowerIndex, _curSelectFloor, _curSelectOrder, _selectType};
    const auto* slot =
        DataManager::PlayerInfo.TowerInteriorInfo.GetTowerInteriorInfo(target.tower, target.floor, target.order);
    _startDateTime = slot ? DateTime::Parse(slot->StartTime).value_or(DateTime::MinValue()) : DateTime::MinValue();
    _eventValue = 0;
    // The countdown writes the same text and fill as AccelAction, so left running it would
    // overwrite the shortened time each second.
    StopTimers();
    DataManager::PlayerInfo.InitNextBatchAccelUseTime();

    const auto goods = GoodsGetManager::Instance();
    const Vec2 from = _progressClockRt ? Vec2(_progressClockRt->Position()) : Vec2{0, 0};
    if (goods) {
        // The previewed object's time runs down as each clock lands on it.
        const auto item = TowerViewLink::AccelTarget(target.type);
        // Half as many clocks as minutes are sent, and AccelAction counts 2 minutes for each: 30
        // minutes fly as 15 clocks.
        goods->SetGoodsUseAnimation(
            GoodsType::Clock, GoodsUseType::NONE, from, item ? Vec2(item->GetNode().Position()) : Vec2{0, 0},
            minutes / 2, false, false, false, Bind(this, &TowerUI::AccelAction),
            item ? GoodsUseEndCallBack(Bind(item, &TowerInteriorItem::AccelEvent)) : GoodsUseEndCallBack{});
    }
    const auto landed = [target, minutes] {
        if (const auto panel = TowerUI::Instance()) return panel->OnAccelLanded(target, minutes);
    };
    const auto fly = [goods, landed] {
        if (goods) return goods->StartGoodsUseAnimation(0, landed);
        landed();
    };
    if (!_accelSpine) return fly();
    _accelSpine->SetActive(true);
    SoundManagerEntryExtension::Play(FXSound::ReduceTime);
    SpineUtility::SetAnimation(
        _accelSpine, 0, "Intro", false,
        {.isBlend = true, .blendDuration = 0.25f, .spineEvent = [fly](const SkeletonEvent& event) {
             if (event.name == "CurrencyGet" && event.value == 1) fly();
         }});
}

void TowerUI::AccelAction(int timeValue, int maxValue) {
    // _startDateTime is still the old one during the flight, so the minutes landed so far are
    // summed here. With a batch of 3600 seconds, 600 gone and 3 clocks landed, 3600 - (600 + 360)
    // shows 2640.
    _eventValue += timeValue * 2;
    const int shown = std::max(0, _batchTime - (GameData::SecondsSince(_startDateTime) + _eventValue * 60));
    SetRemainUI(shown);
}

void TowerUI::OnAccelLanded(SlotTarget target, int minutes) {
    // An earlier start is how the time is shortened, the batch time staying as it is: a start at
    // 12:00 less 30 minutes becomes 11:30, and the build ends 30 minutes sooner.
    _startDateTime = _startDateTime.AddMinutes(-minutes);
    DataManager::PlayerInfo.TowerInteriorInfo.SetTime(target.tower, target.floor, target.order,
                                                      _startDateTime.ToString());
    OffLineDataManager::Instance().SaveGameData();
    TowerViewLink::DestroyPreview();
    _isRoadRunning = false;
    if (_accelSpine) _accelSpine->SetActive(false);
    Init(false);
}

} // namespace KVRT
