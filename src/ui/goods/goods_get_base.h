#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/app/common_behaviour.h"
#include "core/pool/object_pool.h"
#include "engine/tween/tween.h"
#include "ui/goods/goods_callbacks.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace KVRT {

// One flying icon. It shows up, drifts to a point nearby, waits its turn, and flies: a reward along a curve, a spending
// in one hop. Once played it always arrives, exactly once, and then goes back to its pool.
class GoodsGetBase : public CommonBehaviour {
public:
    void SetType(GoodsType type);
    void SetBezierTransform(Ref<Node> anchor) { _bezierTransform = anchor; }
    void SetParentTr(Ref<Node> anchor) { _parentTr = anchor; }
    void SetGoodsValue(int value) { _goodsValue = value; }
    void SetMaxValue(int value) { _maxValue = value; }
    void SetLast() { _isLast = true; }
    void SetEndPos(Vec3 position) { _moveEndPosition = position; }
    void SetPointWrapper(ObjectPoolWrapper<Ref<GoodsGetBase>> wrapper) { _pointWrapper = std::move(wrapper); }
    // Counts round the frames.
    void SetFrame(std::size_t frame) { _count = _sprites.empty() ? 0 : frame % _sprites.size(); }
    void SetStartPos(Vec3 pos, float delay, bool isRandom);

    GoodsType Type() const { return _type; }
    Vec3 EndPos() const { return _moveEndPosition; }
    // From being played until a little after its arrival.
    float TotalTime() const;
    // Lands at the next frame, wherever it is, and delivers what it carries as it would have.
    void Hurry() { _moveSequence.Kill(); }

    // `startPlay` runs as the final flight begins.
    void Play(Action<> startPlay = {}, Action<> endPlayCallBack = {});
    void PlayUse(Action<> startPlay = {}, Action<> endPlayCallBack = {});
    // The flights alone, of an icon that is shown already.
    void StartMove(Action<> startPlay = {}, Action<> endPlayCallBack = {});
    void StartUseMove(Action<> startPlay = {}, Action<> endPlayCallBack = {});
    Routine StartAnimation();
    void Clear();
    // Without a pool, destroys it.
    void ReleaseWrapper();

    void OnFrame() override;
    void OnDestroy() override { Clear(); }

    bool IsEnd = true; // false while it flies
    GoodsGetEndCallBack _endCallBack;
    // These two are forgotten once called.
    GoodsGetStartCallBack _startCallBack;
    GoodsUseEndCallBack _useEndCallBack;

    // For an icon that serves several kinds: the picture of each.
    std::map<GoodsType, Ref<Node>> _materialList;
    Ref<Image> _baseImg;
    std::vector<std::shared_ptr<Sprite>> _sprites; // its frames, `_delayTime` each
    float _delayTime = 0.1f;
    bool _loop = false;

    // The stages of a flight, in order. The stagger comes on top of `_startIdleTime`.
    float _readyIdleTime = 0, _createMoveTime = 0, _startIdleTime = 0, _moveTime = 0, _scaleTime = 0;
    // World units: the radius of the scatter, and the range of the curve's control point from left to right.
    float _randomCreateDistanceX = 0;
    float _randomBeziorMinVlaue = 0, _randomBeziorMaxVlaue = 0;
    Vec2 _useScaleValue{1};      // of a spending icon as it lands
    Vec2 _useStartScaleValue{1}; // of a spent ticket as it shows up

private:
    void Show();
    void Fly(Tween flight, Action<> startPlay, Action<> endPlayCallBack);
    void TakeOff();
    void NotifyStart();
    void Arrive();
    void ShowArrival() const;
    void Finish();

    GoodsType _type = GoodsType::None;
    int _goodsValue = 0, _maxValue = 0;
    bool _isLast = false;
    bool _isUse = false;
    float _randomDelay = 0;
    Ref<Node> _bezierTransform, _parentTr;
    Vec3 _startPos{0}, p1{0}, _moveEndPosition{0};
    Action<> _startPlay, _endPlayCallBack;
    Tween _moveSequence;
    Task _spriteAni;
    std::size_t _count = 0; // the frame shown
    ObjectPoolWrapper<Ref<GoodsGetBase>> _pointWrapper;

    WIRED(_baseImg)
};

} // namespace KVRT
