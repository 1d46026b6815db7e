/*
 * Carries one icon through its flight as a single tween sequence, with callbacks at take-off and
 * on arrival. When the sequence is killed while `IsEnd` is still false, the next OnFrame delivers
 * the icon's share, which is how both Hurry and a scene change end a flight. Finish is the common
 * end of both paths and gives the icon back after its callbacks have run.
 */
#include "ui/goods/goods_get_base.h"

#include <cmath>
#include <numbers>

#include "core/util/sound_manager_entry_extension.h"
#include "engine/base/random.h"
#include "engine/canvas/image.h"
#include "ui/effects/flight.h"
#include "ui/effects/fx_effect_manager.h"
#include "ui/top_bar/common_top_ui_popup.h"

namespace KVRT {
namespace {

Vec3 RandomPointInUnitCircle() {
    const float angle = Random::Range(0.f, 2 * std::numbers::pi_v<float>);
    // The square root spreads the points evenly over the disc; a plain radius would crowd them at
    // the centre. A value of 0.25 gives radius 0.5, a circle with a quarter of the area.
    return std::sqrt(Random::Value()) * Vec3{std::cos(angle), std::sin(angle), 0};
}

} // namespace

void GoodsGetBase::SetType(GoodsType type) {
    _type = type;
    // Only switches a picture on; the former one goes off in Clear.
    if (const auto own = _materialList.find(type); own != _materialList.end()) own->second->SetActive(true);
}

void GoodsGetBase::SetStartPos(Vec3 pos, float delay, bool isRandom) {
    _randomDelay = delay;
    // Needs the anchor from SetBezierTransform, which gives the control point its height; its x is
    // random.
    p1 = _bezierTransform->Position();
    p1.x = Random::Range(_randomBeziorMinVlaue, _randomBeziorMaxVlaue);
    _startPos = isRandom ? pos + RandomPointInUnitCircle() * _randomCreateDistanceX : pos;
    GetNode().SetPosition(pos);
}

// Includes the delay from SetStartPos. `_scaleTime` is no stage of the sequence in Fly, so the sum
// runs past the landing by that much.
float GoodsGetBase::TotalTime() const {
    return _readyIdleTime + _createMoveTime + _randomDelay + _startIdleTime + _moveTime + _scaleTime;
}

void GoodsGetBase::Play(Action<> startPlay, Action<> endPlayCallBack) {
    Show();
    StartMove(std::move(startPlay), std::move(endPlayCallBack));
}

void GoodsGetBase::PlayUse(Action<> startPlay, Action<> endPlayCallBack) {
    if (_type == GoodsType::Ticket) GetNode().SetScale(_useStartScaleValue);
    Show();
    StartUseMove(std::move(startPlay), std::move(endPlayCallBack));
}

void GoodsGetBase::Show() {
    SetActive(true);
    _spriteAni.Stop();
    _spriteAni = StartTask(StartAnimation());
}

void GoodsGetBase::StartMove(Action<> startPlay, Action<> endPlayCallBack) {
    _isUse = false;
    Fly(CurveFlight(GetNode(), _startPos, p1, _moveEndPosition, _moveTime), startPlay, endPlayCallBack);
}

void GoodsGetBase::StartUseMove(Action<> startPlay, Action<> endPlayCallBack) {
    _isUse = true;
    Fly(HopFlight(GetNode(), _moveEndPosition, _moveTime), startPlay, endPlayCallBack);
    // Must follow Fly, which builds the sequence that this joins.
    _moveSequence.Join(Tween::Scale(this, _useScaleValue, _moveTime).Ease(Ease::OutQuad));
}

void GoodsGetBase::Fly(Tween flight, Action<> startPlay, Action<> endPlayCallBack) {
    IsEnd = false;
    _startPlay = std::move(startPlay);
    _endPlayCallBack = std::move(endPlayCallBack);
    _moveSequence = Tween::Sequence(this)
                        .AppendInterval(_readyIdleTime)
                        .Append(Tween::Move(this, _startPos, _createMoveTime))
                        .AppendInterval(_randomDelay + _startIdleTime)
                        .Append(flight.OnStart(Bind(this, &GoodsGetBase::TakeOff)))
                        .OnComplete(Bind(this, &GoodsGetBase::Arrive));
}

Routine GoodsGetBase::StartAnimation() {
    if (!_baseImg || _count >= _sprites.size()) co_return;
    // Starts at the frame from SetFrame. Without `_loop` it stops at the wrap: of 5 frames, from 3
    // on, it shows 3 and 4 and stays on 4.
    do {
        _baseImg->SetSprite(_sprites[_count]);
        co_await Wait::Seconds(_delayTime);
        _count = (_count + 1) % _sprites.size();
    } while (_loop || _count != 0);
}

void GoodsGetBase::OnFrame() {
    // A scene change has killed the flight. What the icon carries must still be delivered.
    if (IsEnd || _moveSequence) return;
    // Does nothing if the icon had taken off, as the callback is emptied when it is called.
    // `_startPlay` and the arrival's effects are left out on this path.
    NotifyStart();
    Finish();
}

void GoodsGetBase::TakeOff() {
    CallGuarded(std::exchange(_startPlay, nullptr));
    FxEffectManager::Instance().StartGoodEffect(_startPos, _moveEndPosition, p1, _moveTime, _isUse);
    NotifyStart();
}

void GoodsGetBase::NotifyStart() {
    CallGuarded(std::exchange(_startCallBack, nullptr), _goodsValue, _maxValue);
}

void GoodsGetBase::Arrive() {
    ShowArrival();
    Finish();
}

void GoodsGetBase::ShowArrival() const {
    auto& effects = FxEffectManager::Instance();
    if (!_isUse) effects.StartCurrencyGetEffect(_type, Vec2(_moveEndPosition), _parentTr);
    if (_isUse || _type == GoodsType::TicketBoost) effects.StartExplosionEffect(_moveEndPosition);
    if (_isUse && _type != GoodsType::Gold) {
        SoundManagerEntryExtension::Play(_isLast ? FXSound::UseGoodsExplosion_End : FXSound::UseGoodsExplosion);
    }
}

void GoodsGetBase::Finish() {
    // Keeps OnFrame from delivering again once the sequence is gone.
    IsEnd = true;
    CallGuarded(_endCallBack, _type, _goodsValue);
    CallGuarded(std::exchange(_useEndCallBack, nullptr), _goodsValue, _maxValue);
    CallGuarded(std::exchange(_endPlayCallBack, nullptr));
    // `_isLast` must be read before ReleaseWrapper, whose Clear resets it.
    if (const auto bar = CommonTopUIPopup::Instance(); bar && _isLast) {
        if (const auto counter = bar->CounterOf(_type)) counter->StopGetAnimation();
    }
    ReleaseWrapper();
}

void GoodsGetBase::Clear() {
    _moveSequence.Kill();
    _spriteAni.Stop();
    for (const auto& [type, picture] : _materialList) picture->SetActive(false);
    _isLast = false;
    // Tells OnFrame that the killed sequence is not a lost flight, so nothing is delivered.
    IsEnd = true;
}

void GoodsGetBase::ReleaseWrapper() {
    if (!_pointWrapper) return GetNode().Destroy();
    // Cleared before the release, after which the pool may hand it out again.
    Clear();
    std::exchange(_pointWrapper, {}).Release();
}

} // namespace KVRT
