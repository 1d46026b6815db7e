#include "rewards/missions/marble_mission_charactor.h"

#include <algorithm>

#include "data/play_data/play_data_manager.h"
#include "data/play_data/trade.h"
#include "data/queries/language_utility.h"
#include "data/queries/mission_queries.h"
#include "data/queries/music_queries.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/base/random.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "rewards/missions/marble_mission_controller.h"
#include "rewards/missions/mission_manager.h"
#include "rewards/missions/mission_reward_flight.h"
#include "ui/popup/message_box_utility.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/util/spine_utility.h"

namespace KVRT {
namespace {

using Cell = Ref<MarbleMissionItem>;

const char* NameOf(MarbleCharactorAniState state) {
    switch (state) {
        case MarbleCharactorAniState::Idle: return "Idle";
        case MarbleCharactorAniState::Intro: return "Intro";
        case MarbleCharactorAniState::Portal_In: return "Portal_In";
        case MarbleCharactorAniState::Portal_Out: return "Portal_Out";
        case MarbleCharactorAniState::Jump: return "Jump";
    }
    return "Idle";
}

GameData::MissionInfoData& Missions() {
    return DataManager::MissionInfo;
}

Ref<MarbleMissionController> Board() {
    return MarbleMissionController::Instance();
}

bool IsUpper(int index) {
    const auto board = Board();
    return !board || board->IsUpperPosition(index);
}

void Save() {
    OffLineDataManager::Instance().SaveGameData();
}

std::shared_ptr<bool> Flag() {
    return std::make_shared<bool>(false);
}

Action<> Raise(std::shared_ptr<bool> flag) {
    return [flag] { *flag = true; };
}

} // namespace

void MarbleMissionCharactor::InitCharacrotPostion() {
    _curMarbleIndex = Missions().CurMarbleIndex;
    if (const auto board = Board()) {
        if (const Cell cell = board->GetMarbleMissionItem(_curMarbleIndex)) _charRect->SetPosition(cell->Position());
    }
    _isUpperPostion = IsUpper(_curMarbleIndex);
    Face(_isUpperPostion);
    _musicInfo = MusicInfoUtility::GetMusicInfoData(Missions().MarbleMissionMusicIndex);
    if (_musicInfo) {
        _instrumentType = _musicInfo->instrumentType;
        SetCharactorType(_instrumentType);
    }
    SetCharactorAnimation(MarbleCharactorAniState::Idle, _isUpperPostion, true);
}

void MarbleMissionCharactor::Face(bool isUpper) {
    _charRect->SetScale(Vec2{isUpper ? 1.f : -1.f, 1});
}

void MarbleMissionCharactor::SetCharactorType(int type) {
    _spine->SetData(type != kGuitar ? _pianoData : _guitarData);
}

void MarbleMissionCharactor::SetCharactorAnimation(MarbleCharactorAniState state, bool isUpper, bool loop, bool reverse,
                                                   Action<> onCompleted) {
    Face(isUpper);
    SpineUtility::SetAnimation(_spine, 0, NameOf(state), loop,
                               {.isBlend = true, .isRevers = reverse, .complete = std::move(onCompleted)});
}

void MarbleMissionCharactor::AddCharactorAnimation(MarbleCharactorAniState state, bool isUpper, bool loop) {
    Face(isUpper);
    SpineUtility::AddAnimation(_spine, 0, NameOf(state), loop);
}

Routine MarbleMissionCharactor::MoveCharactor(int from, int to, bool isGoal) {
    _isMoving = true;
    co_await Wait::Frame();
    const auto board = Board();
    for (int n = from;; ++n) {
        if (!board) break;
        if (n > to) {
            _curMarbleIndex = to;
            Missions().SetCurMarbleIndex(to);
            _isMoving = false;
            if (const Cell cell = board->GetMarbleMissionItem(to)) MarbleResult(cell, false, false, {});
            if (!_isMoving) SetCharactorAnimation(MarbleCharactorAniState::Idle, _isUpperPostion, true);
            co_return;
        }
        if (n == MarbleMissionController::kCells) {
            StartTask(MoveCharactor(0, to - MarbleMissionController::kCells, true));
            co_return;
        }
        const Cell cell = board->GetMarbleMissionItem(n);
        if (!cell) continue;
        _isUpperPostion = board->IsUpperPosition(n);
        _isArrowRight = MarbleMissionController::IsArrowRight(n);
        const float length = SpineUtility::GetAnimationTime(_spine, NameOf(MarbleCharactorAniState::Jump));
        SetCharactorAnimation(MarbleCharactorAniState::Jump, _isUpperPostion, false);
        const auto done = Flag();
        Tween::Move(_charRect, cell->Position(), length)
            .OnComplete(Bind(this, &MarbleMissionCharactor::HopLanded, cell, isGoal, done));
        co_await Wait::Until([done] { return *done; });
    }
    _isMoving = false;
}

void MarbleMissionCharactor::HopLanded(Ref<MarbleMissionItem> cell, bool isGoal, std::shared_ptr<bool> done) {
    const auto board = Board();
    if (!cell || !board) {
        *done = true;
        return;
    }
    if (cell->EventType() == MarbleEventType::Portal) {
        cell->SetBoardAnimation(MarbleBoardAniState::Potal_Bounce, false);
        cell->AddBoardAnimation(MarbleBoardAniState::Potal_Idle, true);
    } else {
        const auto crossroads = board->GetDirectionMissionItems();
        for (const auto& crossroad : crossroads) {
            crossroad->SetDicretionSkin(_isArrowRight ? MarbleMissionItem::kCrossroadRight
                                                      : MarbleMissionItem::kCrossroadLeft);
        }
        const bool isCrossroad = cell->EventType() == MarbleEventType::Direction;
        for (const auto& bounced : isCrossroad ? crossroads : std::vector<Cell>{cell}) {
            bounced->SetBoardAnimation(MarbleBoardAniState::Bounce, false);
            bounced->AddBoardAnimation(MarbleBoardAniState::Idle, true);
        }
    }
    board->SetDiceSpotCount();
    if (isGoal && cell->MarbleIndex() == 0) return MarbleResult(cell, true, false, Raise(done));
    *done = true;
}

Routine MarbleMissionCharactor::WarpCharactor(int goalPoint) {
    _isMoving = true;
    co_await Wait::Frame();
    const auto board = Board();
    goalPoint = std::clamp(goalPoint, 0, MarbleMissionController::kCells - 1);
    const Cell source = board ? board->GetMarbleMissionItem(_curMarbleIndex) : Cell();
    _curMarbleIndex = goalPoint;
    Missions().SetCurMarbleIndex(goalPoint);
    Save();
    if (!source) {
        _isMoving = false;
        co_return;
    }
    source->SetBoardAnimation(MarbleBoardAniState::Potal_In, false);
    source->AddBoardAnimation(MarbleBoardAniState::Idle, true);
    auto step = Flag();
    SetCharactorAnimation(MarbleCharactorAniState::Portal_Out, IsUpper(source->MarbleIndex()), false, false,
                          Raise(step));
    co_await Wait::Until([step] { return *step; });

    const Cell target = board ? board->GetMarbleMissionItem(goalPoint) : Cell();
    if (!target) {
        _isMoving = false;
        co_return;
    }
    _charRect->SetPosition(target->Position());
    step = Flag();
    target->SetBoardAnimation(MarbleBoardAniState::Potal_Out, false, Raise(step));
    target->AddBoardAnimation(MarbleBoardAniState::Idle, true);
    co_await Wait::Until([step] { return *step; });

    _isUpperPostion = IsUpper(goalPoint);
    step = Flag();
    SetCharactorAnimation(MarbleCharactorAniState::Portal_In, _isUpperPostion, false, false, Raise(step));
    AddCharactorAnimation(MarbleCharactorAniState::Idle, _isUpperPostion, true);
    co_await Wait::Until([step] { return *step; });
    _isMoving = false;
    MarbleResult(target, false, true, {});
}

void MarbleMissionCharactor::MarbleResult(Ref<MarbleMissionItem> cell, bool isGoal, bool isWarp, Action<> onCompleted) {
    Missions().SetDice(false);
    if (isGoal) return GrantStart(std::move(onCompleted));
    const MarbleEventType event = cell->EventType();
    cell->SetMarleIcon(event, false);
    const int index = cell->MarbleIndex();
    switch (event) {
        case MarbleEventType::Reward: return AskReward(cell);
        case MarbleEventType::Dice:
            Missions().MarbleMissionInfo.SetMarbleMissionComplete(index);
            Save();
            if (const auto board = Board()) board->SetDiceSpot();
            return;
        case MarbleEventType::Portal: {
            Missions().MarbleMissionInfo.SetMarbleMissionComplete(index);
            const auto* row = MarbleMissionInfoUtility::GetMarbleMissionInfoData(index);
            const int reach = std::max(1, row ? row->MarbleEventValue : 1);
            // A portal never carries the piece past the start, nor off the board; one on the last cell goes nowhere.
            const int target = std::min(index + Random::Range(1, reach + 1), MarbleMissionController::kCells - 1);
            if (target == index) return Renew(index, true);
            StartTask(WarpCharactor(target));
            return;
        }
        case MarbleEventType::Direction:
            if (!isWarp) {
                if (const auto board = Board()) {
                    for (const auto& crossroad : board->GetDirectionMissionItems()) {
                        crossroad->SetBoardAnimation(MarbleBoardAniState::Bounce, false);
                        crossroad->AddBoardAnimation(MarbleBoardAniState::Idle, true);
                    }
                }
            }
            return Renew(index, true);
        default: return Renew(index, true);
    }
}

// The cell's song mission is used up: a new song, and the piece takes up its instrument.
void MarbleMissionCharactor::Renew(int cell, bool changeCharactor) {
    MissionManager::Instance().RefreshMarbleMusicMission();
    if (const auto board = Board()) board->SetMarbleMusicInfo();
    Missions().MarbleMissionInfo.SetMarbleMissionComplete(cell);
    if (changeCharactor) ChangeCharactor();
    Save();
}

// One golden ticket for passing the start, and a fresh board under the piece: granted as the piece passes, with the
// board's renewal, so that a kill during the flight can neither lose the ticket nor give it twice.
void MarbleMissionCharactor::GrantStart(Action<> onCompleted) {
    Trade pass;
    pass.Require(!Missions().MarbleMissionComplete).Write([] {
        auto& player = DataManager::PlayerInfo;
        Missions().SetMarbleMissionComplete(true);
        player.SetRealGoldenTicket(player.RealGoldenTicket + 1);
        MissionManager::Instance().InitMarbleMission();
    });
    if (pass.Make() != PlayDataResult::Success) {
        if (onCompleted) onCompleted();
        return;
    }
    const auto board = Board();
    const Vec3 from = board ? board->GetNode().Position() : GetNode().Position();
    FlyMissionReward(RewardType::GolenTicket, 1, from, RewardType::GolenTicket, [onCompleted] {
        if (const auto board = Board()) {
            board->InitMarbleBoard();
            board->_marbleCharactor->ChangeCharactor();
        }
        if (const auto bar = CommonTopUIPopup::Instance()) bar->UpdateUI();
        if (onCompleted) onCompleted();
    });
}

void MarbleMissionCharactor::AskReward(Ref<MarbleMissionItem> cell) {
    const RewardType type = cell->MarbleRewardType();
    const int amount = cell->RewardValue(), index = cell->MarbleIndex();
    MessageBoxUtility::MessageBoxAdCancel(LanguageUtility::GetDescription("MARBLE_DOUBLE_REWARD_MSG"),
                                          Bind(this, &MarbleMissionCharactor::RewardResult, type, amount * 2, index),
                                          Bind(this, &MarbleMissionCharactor::RewardResult, type, amount, index),
                                          Bind(this, &MarbleMissionCharactor::RewardResult, type, amount, index),
                                          BtnStringType::Double_GetReward);
}

// The box's answer is the claim: the cell's goods, its renewed song and the cell done are one trade at that tap.
void MarbleMissionCharactor::RewardResult(RewardType type, int amount, int cell) {
    const auto* record = Missions().MarbleMissionInfo.GetMissionInfo(cell);
    Trade claim;
    claim.Require(record && !record->IsComplete).Write([type, amount, cell] {
        PlayDataManager::LobbyProc().MissionReward(type, amount);
        MissionManager::Instance().RefreshMarbleMusicMission();
        Missions().MarbleMissionInfo.SetMarbleMissionComplete(cell);
    });
    if (claim.Make() != PlayDataResult::Success) return;
    const auto board = Board();
    if (board) board->SetMarbleMusicInfo();
    const Vec3 from = board && board->GetMarbleMissionItem(cell) ? board->GetMarbleMissionItem(cell)->Position()
                                                                 : GetNode().Position();
    FlyMissionReward(type, amount, from, RewardType::GolenTicket, [] {
        if (const auto board = Board()) board->_marbleCharactor->ChangeCharactor();
    });
}

void MarbleMissionCharactor::ChangeCharactor() {
    _musicInfo = MusicInfoUtility::GetMusicInfoData(Missions().MarbleMissionMusicIndex);
    if (!_musicInfo) return;
    const int type = _musicInfo->instrumentType;
    if (type == _instrumentType) {
        return SetCharactorAnimation(MarbleCharactorAniState::Idle, _isUpperPostion, true);
    }
    _instrumentType = type;
    SetCharactorAnimation(MarbleCharactorAniState::Intro, _isUpperPostion, false, true,
                          Bind(this, [](MarbleMissionCharactor& self) {
                              self.SetCharactorType(self._instrumentType);
                              self.SetCharactorAnimation(MarbleCharactorAniState::Intro, self._isUpperPostion, false);
                              self.AddCharactorAnimation(MarbleCharactorAniState::Idle, self._isUpperPostion, true);
                          }));
}

} // namespace KVRT
