// A hold from the press to its settling.

#include "core/tasks/common_utility.h"
#include "engine/base/time.h"
#include "gamemode/notes/guitar_long_note.h"

namespace KVRT::GameMode {
namespace {

constexpr int kHeadPoints = 3;
constexpr float kMinTopHeight = 0.8f; // of the overlay's top piece
// The finger rests this far up that piece.
constexpr float kFingerShare = 0.25f;
constexpr float kReverseFadeSeconds = 0.1f;

} // namespace

void GuitarLongNote::InputDown(Vec2 pos) {
    // While the note is held, a second finger changes nothing.
    if (_press || !ValidInputDown()) return;
    _press = true;
    _touchPos = pos;
    _touchOffSetPosY = std::abs(_noteGroup->Position().y - pos.y);
    CommonUtility::SetActive(_touchInactiveList, false);
    Vibrate(kPopSeconds);
    // Comes last because the hold that a hit starts reads the press flag and the touch position
    // set above.
    SetJudgeMent(false);
}

void GuitarLongNote::InputUp() {
    // A lift without a press does nothing. A lift after completion gets through, but
    // `EndPressAction` has settled the note by then and returns at once.
    if (std::exchange(_press, false)) EndPressAction(false);
}

void GuitarLongNote::SetHitAction(JudgeMent judgement, bool judgeMentOut) {
    GuitarNoteBase::SetHitAction(judgement, judgeMentOut);
    if (judgeMentOut) return StartBlink();
    if (judgement == JudgeMent::Miss) return;
    // The head's points are banked at the press, so even an immediate lift has something to score.
    _longGetPoint += kHeadPoints;
    _soundCor = StartTask(PlayAction());
}

// Goes on after a completion, so that a hold pressed high up still sounds to its end.
Routine GuitarLongNote::PlayAction() {
    const float fingerY = BeginPress();
    size_t nextGroup = 0, nextDot = 0;
    float holdTime = 0;
    // Turns a tick into seconds of holding: with 0.01 seconds per tick, tick 50 is due after 0.5
    // seconds.
    const auto isDue = [&](float tick) { return tick * Timing().divideTickTime <= holdTime; };

    while ((_press || _completed) && !isDue(float(NoteLength()))) {
        holdTime += Time::Delta();
        while (nextGroup < groupList.size() && isDue(groupList[nextGroup].StartTick)) PlayGroup(groupList[nextGroup++]);
        // A loop rather than a single check, so that a long frame that spans several dots skips
        // none of them.
        while (nextDot < _centerDotList.size() && isDue(_centerDotList[nextDot].StartTick)) {
            PassDot(_centerDotList[nextDot++]);
        }
        // After completion the overlay has to stay as `Complete` left it.
        if (!_completed) FollowFinger(fingerY);
        co_await Wait::Frame();
    }
}

// Answers the world height at which the overlay's top piece will stay while the note passes.
float GuitarLongNote::BeginPress() {
    _frontPressObject->SetActive(true);
    _frontPressObject->SetLocalPosition(Vec2(0, kMinTopHeight));
    if (!_isReverse) _frontPressObject->SetScale(1);
    _frontPressBodyObject->SetLocalPosition(Vec2(0, _frontPressBottomImageSize));
    _pressBottom->SetActive(true);
    _headEffectTask.Stop();
    _headEffectTask = StartTask(HeadEffectAnimation());
    if (_isReverse) {
        if (!_successInactiveRendererList.empty()) StartTask(HideUnpressedLook());
        CommonUtility::SetActive(_successActiveList, true);
    }

    // With the finger at 2 and a top piece 1.87 high, the piece would rest at 1.5325. If the
    // note's bottom is at 0 that stands; if it is at 1, the minimum of 1.8 applies and `topOffset`
    // becomes 0.2675.
    const float underFinger = _touchPos.y - kFingerShare * _frontPressTopImageSize;
    const float topOffset = std::max(0.f, _noteGroup->Position().y + kMinTopHeight - underFinger);
    // The sum is the height of the overlay's top edge above the note's bottom, so the dots are
    // measured from that edge. In the second case above it is 1 + 1.4025 + 0.2675 = 2.67, which is
    // 0.8 + 1.87.
    UpdateCenterDot(_touchOffSetPosY + (1 - kFingerShare) * _frontPressTopImageSize + topOffset);
    return underFinger + topOffset;
}

void GuitarLongNote::PlayGroup(const JudgeMentGroupInfo& group) {
    for (const auto& [tick, sound] : group.SoundInfos) {
        // The tick counts from the start of the tile, as the whole group is handed over when its
        // tile begins.
        PlaySound(sound.Sound, sound.Volume, tick * Timing().divideTickTime);
    }
}

void GuitarLongNote::PassDot(const CenterDotInfo& dot) {
    if (_centerDotList.size() >= 2) {
        _dotEffectTask.Stop();
        _dotEffectTask = StartTask(DotEffectAnimation());
    }
    // Dots in the first tile add nothing, and neither do dots passed after completion, when the
    // full score has already been reported.
    if (dot.StartTick >= TickUnits::MIDI_DIVIDE_BEAT_TIME && !_completed) ++_longGetPoint;
    Vibrate(kPopSeconds);
    ReportProgress(GuitarNoteType::LongMid, false, 0);
}

void GuitarLongNote::FollowFinger(float fingerY) {
    // `fingerY` is fixed in the world, so this height grows as the note moves down past it.
    const float height = fingerY - _noteGroup->Position().y;
    // The hold is complete when the overlay's top edge would pass the note's: for a note 6 high
    // and a piece of 1.87, once the height exceeds 4.13.
    if (height + _frontPressTopImageSize > NoteHeight()) return Complete();
    if (height <= kMinTopHeight) return;

    const float top = _isReverse ? height + _reverseOffset : height;
    _frontPressObject->SetLocalPosition(Vec2(0, top));
    if (_isReverse) _frontPressBodyObject->SetLocalPosition(Vec2(0, std::max(top, _frontPressTopImageSize)));
    ReleaseDotsUpTo(_frontPressObject->Position().y);

    const float lead = _isReverse ? _reverseScaleOffset + _reverserPressScaleOffset : 0;
    const float full = CenterScale(_frontPressTopImageSize, _frontPressBottomImageSize) + _reverseScaleOffset;
    // Clamped at zero, because the height can still be smaller than the bottom piece and a
    // negative scale would flip the body.
    const float held = std::max(0.f, (height - _frontPressBottomImageSize + lead) / _baseNoteHeight);
    float scale = _isReverse ? 0 : full;
    if (held < full) {
        _frontPressBodyObject->SetActive(true);
        // With `full` at 3 and `held` at 1, the normal body is scaled to 1 and the reverse one to
        // the remaining 2. The reverse body stays full while the top is still within the first
        // piece. Once `held` reaches `full`, the values set above apply: 3 for normal, 0 for
        // reverse.
        scale = !_isReverse ? held : top <= _frontPressTopImageSize ? full : full - held;
    }
    _frontPressBodyObject->SetScale({1, scale});
}

void GuitarLongNote::Complete() {
    // Keeps the loop in `PlayAction` going after the finger has lifted.
    _completed = true;
    _frontPressBodyObject->SetScale({1, 0});
    if (_isReverse) {
        _frontPressBodyObject->SetLocalPosition(Vec2(0, _frontPressBottomImageSize));
    } else {
        _frontPressObject->SetLocalPosition(Vec2(0, NoteHeight() - _frontPressTopImageSize));
    }
    EndPressAction(true);
}

void GuitarLongNote::EndPressAction(bool success) {
    // A note is settled once, by completion or by a lift, whichever comes first.
    if (std::exchange(_longEnd, true)) return;
    _headEffectTask.Stop();
    _frontNoteEffectImage->SetActive(false);
    CommonUtility::SetActive(_successActiveList, true);
    CommonUtility::SetActive(_successInactiveList, false);
    ReleaseDots();
    StartTask(Fade(_successFadeRendererList, _fadeValue, _successFadeTime));

    if (success) return ReportProgress(GuitarNoteType::LongEnd, true, ScorePoint());
    // With 3 head points, 4 dots and a note worth 5, the sum of 7 is cut to 5.
    _longGetPoint = std::min(ScorePoint(), _longGetPoint);
    ReportProgress(GuitarNoteType::LongMid, true, _longGetPoint);
    // Reached only by an early lift. A completed hold has returned above, so its remaining sounds
    // still play.
    _soundCor.Stop();
}

void GuitarLongNote::ReportProgress(GuitarNoteType type, bool addScore, int score) {
    _judgeMentDefaultCallback(Report(type, _scorePointer), _judgeMent, addScore, score);
}

void GuitarLongNote::UpdateCenterDot(float offsetY) {
    size_t shown = 0;
    for (const JudgeMentGroupInfo& group : groupList) {
        if (group.SoundInfos.empty()) continue;
        // The entry is made before deciding whether to show a dot, since hidden ones must still be
        // timed and passed.
        CenterDotInfo& info = _centerDotList.emplace_back();
        info.StartTick = float(group.SoundInfos.front().BaseSoundInfo.StartTick);
        // For a note 8 high and 400 ticks long, a sound at tick 100 with an offset of 1.5 lands at
        // 3.5.
        Vec2 place{0, NoteHeight() * info.StartTick / float(NoteLength()) + offsetY};
        if (group.Index == 0 || place.y > NoteHeight()) continue;

        info.DotWrapper = _centerDotPool.Take();
        const Ref<SpriteRenderer> dot = info.DotWrapper.Value();
        if (!_baseCenterDotSprites.empty()) {
            // Counts shown dots only, so the two looks alternate without a gap even when tiles are
            // skipped.
            const size_t turn = shown++ % _dotXArray.size();
            dot->SetSprite(_baseCenterDotSprites.at(turn));
            place.x = _dotXArray[turn];
        }
        dot->GetNode().SetLocalPosition(place);
    }
}

Routine GuitarLongNote::HeadEffectAnimation() {
    const size_t count = std::min(_frontNoteEffectSprites.size(), _frontNoteEffectFrameTimes.size());
    // Besides having nothing to show, a count of zero would make the modulo below invalid.
    if (count == 0) co_return;
    co_await Wait::Frame();
    _frontNoteEffectImage->SetActive(true);
    // Never ends by itself; `EndPressAction` stops the task and hides the image.
    for (size_t frame = 0;; frame = (frame + 1) % count) {
        _frontNoteEffectImage->SetSprite(_frontNoteEffectSprites[frame]);
        co_await Wait::Seconds(_frontNoteEffectFrameTimes[frame]);
    }
}

Routine GuitarLongNote::DotEffectAnimation() {
    co_await Wait::Frame();
    _frontDotEffectImage->SetActive(true);
    for (size_t i = 0; i < std::min(_frontDotEffectSprites.size(), _frontDotEffectFrameTimes.size()); ++i) {
        _frontDotEffectImage->SetSprite(_frontDotEffectSprites[i]);
        co_await Wait::Seconds(_frontDotEffectFrameTimes[i]);
    }
    _frontDotEffectImage->SetActive(false);
}

Routine GuitarLongNote::HideUnpressedLook() {
    // The fade has to finish first, because deactivating the nodes at once would leave nothing to
    // see of it.
    co_await Fade(_successInactiveRendererList, 0, kReverseFadeSeconds);
    CommonUtility::SetActive(_successInactiveList, false);
}

} // namespace KVRT::GameMode
