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
struct MusicInfoCSVData;

enum class MarbleCharactorAniState { Idle, Intro, Portal_In, Portal_Out, Jump };

// The piece on the marble board: it plays the board song's instrument, hops cell by cell, warps through portals and
// applies the cell it ends on. Passing the start pays a golden ticket and lays out a fresh board.
class MarbleMissionCharactor : public CommonBehaviour {
public:
    WIRED(_charRect, _spine)
    static constexpr int kGuitar = 0, kPiano = 1;

    void InitCharacrotPostion();
    Routine MoveCharactor(int from, int to, bool isGoal);
    Routine WarpCharactor(int goalPoint);
    void MarbleResult(Ref<MarbleMissionItem> cell, bool isGoal, bool isWarp, Action<> onCompleted);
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
    void HopLanded(Ref<MarbleMissionItem> cell, bool isGoal, std::shared_ptr<bool> done);
    void PassStart();
    void GrantStart(Action<> onCompleted);
    void AskReward(Ref<MarbleMissionItem> cell);
    void RewardResult(RewardType type, int amount, int cell);
    void Renew(int cell, bool changeCharactor);

    int _curMarbleIndex = 0;
    int _instrumentType = kGuitar;
    bool _isUpperPostion = true, _isArrowRight = true, _isMoving = false;
    const MusicInfoCSVData* _musicInfo = nullptr;
};

} // namespace KVRT
