#pragma once

#include <memory>
#include <vector>

#include "core/app/common_behaviour.h"
#include "engine/canvas/image.h"
#include "engine/tween/tween.h"

namespace KVRT {

using BonusPointEndPosCallBack = Event<>;

// The bonus point's icon: it runs through its frames while it hops to a counter and shrinks.
class SpriteAnimationObject : public CommonBehaviour {
public:
    // World positions.
    void SetStartPos(Vec3 pos) { GetNode().SetPosition(pos); }
    void SetEndPos(Vec3 pos) { _moveEndPosition = pos; }
    // It ends at half this size.
    void SetEndSize(Vec2 deltasize) { _endDeltaSize = deltasize / 2.f; }

    // On arrival raises `_endPosCallBack`, then calls `endPlayCallBack`.
    void Play(Action<> endPlayCallBack = {});
    void Clear();

    void OnDestroy() override { Clear(); }

    bool _loop = false;
    Ref<Image> _baseImg;
    std::vector<std::shared_ptr<Sprite>> _sprites;
    std::vector<float> _delayTimes; // one for each sprite
    float _moveTime = 0;
    Vec2 _bonusIconStartSize{128, 128};
    BonusPointEndPosCallBack _endPosCallBack;

private:
    Routine ShowFrames();
    void Move(Action<> endPlayCallBack);

    Task _aniCoroutine;
    Tween _scaleTween, _moveSequence;
    Vec3 _moveEndPosition{0};
    Vec2 _endDeltaSize{0};

    WIRED(_baseImg)
};

} // namespace KVRT
