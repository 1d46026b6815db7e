#pragma once

#include <memory>
#include <vector>

#include "core/app/common_behaviour.h"
#include "data/tables/reward_type.h"

namespace engine {
class SkeletonData;
class SkeletonGraphic;
} // namespace engine

namespace KVRT {

class MarbleMissionItem;
struct MarbleRoll;
struct MusicInfoCSVData;

enum class MarbleCharactorAniState { Idle, Intro, Portal_In, Portal_Out, Jump };

// The piece on the marble board: it plays the board song's instrument, and shows a roll already made (`MarbleRoll`):
// it hops cell by cell, brings the start's golden ticket and fresh board, warps through portals and shows the cell it
// ends on. A reward cell's answer is its own claim.
class MarbleMissionCharactor : public CommonBehaviour {
public:
    WIRED(_charRect, _spine)
    static constexpr int kGuitar = 0, kPiano = 1;

    void InitCharacrotPostion();
    Routine MoveCharactor(std::shared_ptr<const MarbleRoll> roll);
    Routine WarpCharactor(int goalPoint);
    void MarbleResult(Ref<MarbleMissionItem> cell, bool isWarp);
    void AskReward(Ref<MarbleMissionItem> cell);
    void ChangeCharactor();
    void SetCharactorType(int type);
    void SetCharactorAnimation(MarbleCharactorAniState state, bool isUpper, bool loop, bool reverse = false,
                               Action<> onCompleted = {});
    void AddCharactorAnimation(MarbleCharactorAniState state, bool isUpper, bool loop);
    int CurMarbleIndex() const { return _curMarbleIndex; }
    bool IsMoving() const { return _isMoving; }
    // A hidden piece's routines are stopped, and with them any move under way.
    void OnDisable() override { _isMoving = false; }

    Ref<Node> _charRect;
    Ref<SkeletonGraphic> _spine;
    std::shared_ptr<SkeletonData> _guitarData, _pianoData;

private:
    void Face(bool isUpper);
    Routine Hop(Ref<MarbleMissionItem> cell);
    void HopLanded(Ref<MarbleMissionItem> cell);
    Routine GrantStart(std::shared_ptr<const MarbleRoll> roll);
    void Arrived(const MarbleRoll& roll);
    void RewardResult(RewardType type, int amount, int cell);

    int _curMarbleIndex = 0;
    int _instrumentType = kGuitar;
    bool _isUpperPostion = true, _isArrowRight = true, _isMoving = false;
    const MusicInfoCSVData* _musicInfo = nullptr;
};

} // namespace KVRT
