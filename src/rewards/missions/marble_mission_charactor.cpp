/*
 * Shows a marble roll whose steps are already decided, then claims the prize of a reward cell.
 * `MoveCharactor` takes the steps in order and waits out each hop, start grant and warp before the
 * next, and `Arrived` then deals with the song, the question and the next roll. A prize goes from
 * `AskReward` through the message box to `RewardResult`, which makes the trade first and flies the
 * goods after. `_curMarbleIndex` is the piece's place between these stages; it moves on a landing
 * or a warp, not on a hop.
 */
#include "rewards/missions/marble_mission_charactor.h"

#include <algorithm>

#include "data/play_data/play_data_manager.h"
#include "data/play_data/trade.h"
#include "data/queries/language_utility.h"
#include "data/queries/music_queries.h"
#include "data/state/data_manager.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "rewards/missions/marble_mission_controller.h"
#include "rewards/missions/marble_roll.h"
#include "rewards/missions/mission_manager.h"
#include "rewards/missions/mission_reward_flight.h"
#include "ui/popup/message_box_utility.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/util/spine_utility.h"

namespace KVRT {
namespace {

using Cell = Ref<MarbleMissionItem>;

// These strings must match the animation names in both the guitar and the piano skeleton. The
// return after the switch covers a value outside the enum.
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

// With no board the piece counts as being on the upper side, the same as the default of
// `_isUpperPostion`.
bool IsUpper(int index) {
    const auto board = Board();
    return !board || board->IsUpperPosition(index);
}

// The flag is shared because an animation's callback may still hold it after the waiting routine
// has been stopped. The callback then writes to memory that is still alive.
std::shared_ptr<bool> Flag() {
    return std::make_shared<bool>(false);
}

Action<> Raise(std::shared_ptr<bool> flag) {
    return [flag] { *flag = true; };
}

} // namespace

// Puts the piece straight onto its saved cell, without a walk. If the board or the cell is missing
// the position stays as it was, and if the song is unknown so does the instrument.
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
    // A negative x scale mirrors the piece, so one set of animations serves both sides of the
    // board.
    _charRect->SetScale(Vec2{isUpper ? 1.f : -1.f, 1});
}

void MarbleMissionCharactor::SetCharactorType(int type) {
    // Every type other than `kGuitar` gets the piano skeleton, so a new instrument value would
    // show as a piano until it has a case here.
    _spine->SetData(type != kGuitar ? _pianoData : _guitarData);
}

void MarbleMissionCharactor::SetCharactorAnimation(MarbleCharactorAniState state, bool isUpper, bool loop, bool reverse,
                                                   Action<> onCompleted) {
    Face(isUpper);
    SpineUtility::SetAnimation(_spine, 0, NameOf(state), loop,
                               {.isBlend = true, .isRevers = reverse, .complete = std::move(onCompleted)});
}

void MarbleMissionCharactor::AddCharactorAnimation(MarbleCharactorAniState state, bool isUpper, bool loop) {
    // The turn happens at once, not when the queued animation begins. Pass the side the piece is
    // already on, or it flips in the middle of the current animation.
    Face(isUpper);
    SpineUtility::AddAnimation(_spine, 0, NameOf(state), loop);
}

Routine MarbleMissionCharactor::MoveCharactor(std::shared_ptr<const MarbleRoll> roll) {
    _isMoving = true;
    co_await Wait::Frame();
    for (const MarbleRoll::Step& step : roll->steps) {
        const auto board = Board();
        // Leaving the loop still clears `_isMoving` and calls `Arrived`, so a walk cut short by a
        // vanished board does not leave the piece marked as moving.
        if (!board) break;
        const Cell cell = board->GetMarbleMissionItem(step.cell);
        switch (step.kind) {
            case MarbleRoll::Step::Kind::Hop:
                if (cell) co_await Hop(cell);
                break;
            case MarbleRoll::Step::Kind::PassStart: co_await GrantStart(roll); break;
            case MarbleRoll::Step::Kind::Land:
                // Taken even when the cell cannot be found, so the index keeps to the roll. A
                // `Warp` step reads it as its source, so the portal's `Land` has to come first.
                _curMarbleIndex = step.cell;
                if (cell) MarbleResult(cell, step.isWarp);
                break;
            case MarbleRoll::Step::Kind::Warp: co_await WarpCharactor(step.cell); break;
        }
    }
    // Cleared before `Arrived`, so that whatever it calls finds the piece at rest.
    _isMoving = false;
    Arrived(*roll);
}

Routine MarbleMissionCharactor::Hop(Ref<MarbleMissionItem> cell) {
    const int n = cell->MarbleIndex();
    // Side and arrow are those of the cell ahead, so the piece faces that way from take-off, and
    // `HopLanded` reads the arrow after the move.
    _isUpperPostion = IsUpper(n);
    _isArrowRight = MarbleMissionController::IsArrowRight(n);
    // The slide lasts exactly as long as the jump animation, so both end together at the cell.
    const float length = SpineUtility::GetAnimationTime(_spine, NameOf(MarbleCharactorAniState::Jump));
    SetCharactorAnimation(MarbleCharactorAniState::Jump, _isUpperPostion, false);
    co_await Tween::Move(_charRect, cell->Position(), length);
    HopLanded(cell);
}

void MarbleMissionCharactor::HopLanded(Ref<MarbleMissionItem> cell) {
    const auto board = Board();
    if (!cell || !board) return;
    if (cell->EventType() == MarbleEventType::Portal) {
        cell->SetBoardAnimation(MarbleBoardAniState::Potal_Bounce, false);
        cell->AddBoardAnimation(MarbleBoardAniState::Potal_Idle, true);
    } else {
        // On any cell but a portal, all crossroads take the arrow of the cell just reached, so
        // they never point different ways. A portal leaves them as they are.
        const auto crossroads = board->GetDirectionMissionItems();
        for (const auto& crossroad : crossroads) {
            crossroad->SetDicretionSkin(_isArrowRight ? MarbleMissionItem::kCrossroadRight
                                                      : MarbleMissionItem::kCrossroadLeft);
        }
        const bool isCrossroad = cell->EventType() == MarbleEventType::Direction;
        // Landing on one crossroad bounces all of them together; elsewhere the list holds just the
        // cell landed on.
        for (const auto& bounced : isCrossroad ? crossroads : std::vector<Cell>{cell}) {
            bounced->SetBoardAnimation(MarbleBoardAniState::Bounce, false);
            bounced->AddBoardAnimation(MarbleBoardAniState::Idle, true);
        }
    }
    board->SetDiceSpotCount();
}

Routine MarbleMissionCharactor::WarpCharactor(int goalPoint) {
    const auto board = Board();
    const Cell source = board ? board->GetMarbleMissionItem(_curMarbleIndex) : Cell();
    // Set after the source is looked up, which needs the old index, and before any wait. If the
    // routine is stopped halfway, the index already names the goal.
    _curMarbleIndex = goalPoint;
    if (!source) co_return;
    // Cell and piece play opposite names: the source cell plays `Potal_In` while the piece leaves
    // with `Portal_Out`, and the target plays `Potal_Out` before the piece arrives with
    // `Portal_In`.
    source->SetBoardAnimation(MarbleBoardAniState::Potal_In, false);
    source->AddBoardAnimation(MarbleBoardAniState::Idle, true);
    auto step = Flag();
    SetCharactorAnimation(MarbleCharactorAniState::Portal_Out, IsUpper(source->MarbleIndex()), false, false,
                          Raise(step));
    co_await Wait::Until([step] { return *step; });

    const Cell target = board ? board->GetMarbleMissionItem(goalPoint) : Cell();
    if (!target) co_return;
    _charRect->SetPosition(target->Position());
    // Each stage needs a new flag. The last one is already true and would let the next wait
    // through at once.
    step = Flag();
    target->SetBoardAnimation(MarbleBoardAniState::Potal_Out, false, Raise(step));
    target->AddBoardAnimation(MarbleBoardAniState::Idle, true);
    co_await Wait::Until([step] { return *step; });

    _isUpperPostion = IsUpper(goalPoint);
    step = Flag();
    SetCharactorAnimation(MarbleCharactorAniState::Portal_In, _isUpperPostion, false, false, Raise(step));
    // Queued before the wait, so the piece goes from `Portal_In` into its loop without a gap.
    AddCharactorAnimation(MarbleCharactorAniState::Idle, _isUpperPostion, true);
    co_await Wait::Until([step] { return *step; });
}

// The cell the piece ends a move or a warp on; what it does is written already.
void MarbleMissionCharactor::MarbleResult(Ref<MarbleMissionItem> cell, bool isWarp) {
    const MarbleEventType event = cell->EventType();
    cell->SetMarleIcon(event, false);
    if (event == MarbleEventType::Direction && !isWarp) {
        if (const auto board = Board()) {
            for (const auto& crossroad : board->GetDirectionMissionItems()) {
                crossroad->SetBoardAnimation(MarbleBoardAniState::Bounce, false);
                crossroad->AddBoardAnimation(MarbleBoardAniState::Idle, true);
            }
        }
    }
    // On a portal the piece's animation is left for the warp step to set.
    if (event != MarbleEventType::Portal) SetCharactorAnimation(MarbleCharactorAniState::Idle, _isUpperPostion, true);
}

// The fresh board shows under the piece as it passes the start, and the ticket flies to a count that already holds
// it. The new song's instrument waits for the walk's end, where no hop cuts its change short.
Routine MarbleMissionCharactor::GrantStart(std::shared_ptr<const MarbleRoll> roll) {
    const auto board = Board();
    const Vec3 from = board ? board->GetNode().Position() : GetNode().Position();
    if (board) board->ShowFreshBoard(roll->freshBoard);
    const auto landed = Flag();
    FlyMissionReward(RewardType::GolenTicket, 1, from, RewardType::GolenTicket, Raise(landed));
    // The walk stops here until the ticket has landed. Only then is the top bar redrawn and the
    // next step taken.
    co_await Wait::Until([landed] { return *landed; });
    if (const auto bar = CommonTopUIPopup::Instance()) bar->UpdateUI();
}

// The walk is over: a new song's instrument, the reward cell's question or the die's next roll.
void MarbleMissionCharactor::Arrived(const MarbleRoll& roll) {
    const auto board = Board();
    if (roll.renewsSong) {
        if (board) board->SetMarbleMusicInfo();
        ChangeCharactor();
    }
    // A new instrument comes from saved data and needs no board, so it is handled above; the
    // question and the dice cannot do without one.
    if (!board) return;
    if (roll.asksReward) {
        if (const Cell cell = board->GetMarbleMissionItem(*roll.asksReward)) AskReward(cell);
    }
    if (roll.rollsAgain) board->SetDiceSpot();
}

void MarbleMissionCharactor::AskReward(Ref<MarbleMissionItem> cell) {
    const RewardType type = cell->MarbleRewardType();
    // Read before the box opens, so the answer claims the amount the question showed.
    const int amount = cell->RewardValue(), index = cell->MarbleIndex();
    // The board's prize doubles with no video, so its question shows no film, asks nothing of the network and, for a
    // VIP, wears the crown of a VIP's free double. Both it and the board show what was found, which the piece stands
    // on.
    if (const auto board = Board()) board->ShowFoundPrize(*cell);
    // The first answer claims double and the other two the plain amount: for a prize of 5 that is
    // 10, 5 and 5. All three lead to the same claim, so closing the question does not lose the
    // prize.
    MessageBoxUtility::MessageBoxPrize(
        LanguageUtility::GetDescription("MARBLE_DOUBLE_REWARD_MSG"), cell->GetRewardSprite(), amount,
        Bind(this, &MarbleMissionCharactor::RewardResult, type, amount * 2, index),
        Bind(this, &MarbleMissionCharactor::RewardResult, type, amount, index),
        Bind(this, &MarbleMissionCharactor::RewardResult, type, amount, index), BtnStringType::Double_GetReward);
}

// The box's answer is the claim: the cell's goods, its renewed song and the cell done are one trade at that tap.
void MarbleMissionCharactor::RewardResult(RewardType type, int amount, int cell) {
    const auto* record = Missions().MarbleMissionInfo.GetMissionInfo(cell);
    Trade claim;
    // The cell must have a record and not be done yet. Marking it complete in the same write makes
    // this condition false for a second answer on that cell.
    claim.Require(record && !record->IsComplete).Write([type, amount, cell] {
        PlayDataManager::LobbyProc().MissionReward(type, amount);
        MissionManager::Instance().RefreshMarbleMusicMission();
        Missions().MarbleMissionInfo.SetMarbleMissionComplete(cell);
    });
    const auto board = Board();
    const auto item = board ? board->GetMarbleMissionItem(cell) : nullptr;
    // The prize flies from where it was held up. The question showed what it was; the prize now shows once what it
    // came to, and the goods go to their count with no second dimming to count it up again.
    const Vec3 from = item ? board->FoundPrizePosition(*item) : GetNode().Position();
    // A failed claim takes the held prize down and stops here, before anything is shown as granted
    // or flown.
    if (claim.Make() != PlayDataResult::Success) {
        if (board) board->HideFoundPrize();
        return;
    }
    if (board) {
        board->SetMarbleMusicInfo();
        board->ShowFoundPrizeGranted(amount);
    }
    // The callback captures nothing and finds the board again when the flight ends, since the
    // board or this piece may be gone by then. The instrument changes only after the goods have
    // landed.
    FlyMissionReward(
        type, amount, from, RewardType::GolenTicket,
        [] {
            if (const auto board = Board()) {
                board->HideGrantedPrize();
                board->_marbleCharactor->ChangeCharactor();
            }
        },
        false);
}

void MarbleMissionCharactor::ChangeCharactor() {
    _musicInfo = MusicInfoUtility::GetMusicInfoData(Missions().MarbleMissionMusicIndex);
    if (!_musicInfo) return;
    const int type = _musicInfo->instrumentType;
    // The same instrument needs no change of skeleton, so the piece just goes back to its loop.
    if (type == _instrumentType) {
        return SetCharactorAnimation(MarbleCharactorAniState::Idle, _isUpperPostion, true);
    }
    _instrumentType = type;
    // The old instrument leaves by playing `Intro` backwards. Going from guitar (0) to piano (1),
    // the guitar skeleton plays it in reverse, the completion callback swaps in the piano
    // skeleton, and that one plays `Intro` forwards and then idles. Swapping earlier would cut off
    // the old instrument's exit.
    SetCharactorAnimation(MarbleCharactorAniState::Intro, _isUpperPostion, false, true,
                          Bind(this, [](MarbleMissionCharactor& self) {
                              self.SetCharactorType(self._instrumentType);
                              self.SetCharactorAnimation(MarbleCharactorAniState::Intro, self._isUpperPostion, false);
                              self.AddCharactorAnimation(MarbleCharactorAniState::Idle, self._isUpperPostion, true);
                          }));
}

} // namespace KVRT
