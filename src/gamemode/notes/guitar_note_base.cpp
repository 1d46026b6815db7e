/*
 * Moves a note down its lane, decides whether it was hit or let pass, and plays the effects of a
 * hit. StartNote resets a pooled object and fills it from the start data; UpdateMove then places
 * it by song time and judges it out when its window closes. Touches and lapsed windows meet in
 * SetJudgeMent, which gets the judgement from a callback and hands it to the virtual SetHitAction.
 * Judging stays shut after a start until SetJudgeMentValid(true) is called.
 */
#include "gamemode/notes/guitar_note_base.h"

#include "core/app/game_manager.h"
#include "core/tasks/common_utility.h"
#include "core/util/sound_manager_entry_extension.h"
#include "data/options/option_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/base/time.h"
#include "engine/platform/device.h"
#include "gamemode/clock/auto_play_utility.h"
#include "gamemode/sound/sound_manager.h"

namespace KVRT::GameMode {
namespace {

// Earlier notes are drawn, and touched, in front of later ones.
constexpr int kFirstNoteOrder = 10000;
constexpr float kDepthPerNote = 0.0001f;

constexpr float kAutoPlayTouchY = -2.9f;
constexpr float kHitFaceAlpha = 0.2f;
constexpr int kBlinkSteps = 10;
constexpr float kBlinkSeconds = 0.2f;

Wait FrameDelay(std::span<const float> delays, size_t frame) {
    return Wait::Seconds(frame < delays.size() ? delays[frame] : 0);
}

void PlayNow(FXSound sound, float volume) {
    SoundManager& sounds = SoundManager::Instance();
    // Only the chart's samples are loaded into the native player.
    if (sounds.UseNativeSound() && IsInstrumentSample(sound)) return sounds.PlayNativeAudio(sound, volume);
    SoundManagerEntryExtension::Play(sound, volume, false, DataManager::InGameInfo.SelectInstrumentType);
}

Routine PlayLater(FXSound sound, float volume, float delay) {
    // Held weakly, so the wait does not keep the song's data alive and can tell when it is gone.
    const std::weak_ptr chart = DataManager::InGameInfo.InGameSkillData;
    co_await Wait::Seconds(delay);
    // After the song, playing would load the sample again and leave it cached for the wrong instrument.
    if (!chart.expired()) PlayNow(sound, volume);
}

} // namespace

bool GuitarNoteBase::IsJudgeMentValid() const {
    return _judgeMentValid && !_input && !GameManager::Instance().IsPause();
}

bool GuitarNoteBase::ValidInputDown() const {
    return IsJudgeMentValid() && _gameState == GameState::State_Play;
}

// Clears what the last use of a pooled note left behind, such as a collider switched off by a hit.
// StartNote reaches it through the virtual call, so an override has to call this version too.
void GuitarNoteBase::Initialize() {
    _judgeMent = JudgeMent::Invalid;
    _judgeMentValid = _input = false;
    _start.noteLength = 0;
    _noteGroup->SetLocalPosition(Vec3(0));
    _noteGroup->SetScale(1);
    CommonUtility::SetActive(_baseNote_Normal, true);
    if (_baseEffect) _baseEffect->SetSprite(nullptr);
    if (_baseLightEffect) _baseLightEffect->SetSprite(nullptr);
    if (_colliderObj) _colliderObj->SetEnabled(true);
}

void GuitarNoteBase::StartNote(const NoteStartInfo& start) {
    // Must come before the copy, because it zeroes the note length.
    Initialize();
    _start = start;
    SetNoteState(NoteStateType::Normal);
    SetGameState(GameState::State_Play);
    SetGamePlayStartNote(false);
    SetBpm(start.bpm, false, start.timing);

    // Note 50 gets sorting order 9950 and depth 0.005.
    _sortingGroup->SetSortingOrder(kFirstNoteOrder - Index());
    GetNode().SetLocalPosition(Vec3(Vec2(GetNode().LocalPosition()), float(Index()) * kDepthPerNote));
    _noteScalePositionGroup->SetScale({1, LengthInTiles()});
    _noteHeight = LengthInTiles() * _baseNoteHeight;
    _noteGroup->SetLocalPosition(Vec2(start.startPos));
}

void GuitarNoteBase::UpdateMove(float playTime, const NoteTiming& timing) {
    _start.timing = timing;
    const float elapsed = playTime - timing.startTime;
    // A note that is not yet due, or has no fall time, stays at its start position. With a fall
    // time of 2 seconds, 0.5 seconds elapsed gives 0.25. The value is not capped at 1, since
    // IsNoteEnd waits for a position beyond the end.
    const float progress = timing.FallTime() > 0 && elapsed > 0 ? elapsed / timing.FallTime() : 0;
    _noteGroup->SetLocalPosition(Vec2(_start.startPos.x, Lerp(_start.startPos.y, _start.endPos.y, progress)));

    // Miss notes are neither pressed by auto play nor judged out when they pass.
    if (_noteType == GuitarNoteType::Miss) return;
    // This repeats on every update once the window is open; after the first judgement
    // IsJudgeMentValid turns the repeats away. It precedes the closing check, so a long frame that
    // skips the whole window still ends in a hit.
    if (AutoPlayUtility::IsAutoPlay && _noteType != GuitarNoteType::Bomb && playTime >= timing.WindowOpens()) {
        InputDown({_start.startPos.x, kAutoPlayTouchY});
    }
    if (playTime >= timing.WindowCloses() && _gameState == GameState::State_Play) SetJudgeMent(true);
}

void GuitarNoteBase::SetJudgeMentValid(bool active) {
    _judgeMentValid = active;
    // Forgetting the earlier input lets a restarted note be judged a second time.
    if (active) _input = false;
}

void GuitarNoteBase::SetJudgeMent(bool judgeMentOut) {
    if (!_judgeMentValid || _input) return;
    // Both flags change before the callbacks run, so a nested call from one of them returns at
    // once.
    _judgeMentValid = false;
    _input = true;
    SetNoteState(judgeMentOut ? NoteStateType::JudgeMentOut : NoteStateType::Hit);
    if (!_judgeMentCallback) return;

    const NoteReport report = Report(_noteType, _noteGroup);
    _judgeMent = _judgeMentCallback(report, _judgeMentRate, judgeMentOut, _start.potionWeight);
    _judgeMentDefaultCallback(report, _judgeMent, false, 0);
    SetHitAction(_judgeMent, judgeMentOut);
}

NoteReport GuitarNoteBase::Report(GuitarNoteType type, Ref<Node> pos) const {
    return {Index(), BaseStartTick(), BaseEndTick(), Line(), type, pos};
}

void GuitarNoteBase::SetHitAction(JudgeMent judgement, bool judgeMentOut) {
    if (!judgeMentOut && _colliderObj) _colliderObj->SetEnabled(false);
}

bool GuitarNoteBase::IsNoteEnd() const {
    // With the default tile height a one-tile note ends 6.44 below the end position: its own
    // height plus one tile.
    return _noteGroup->LocalPosition().y < _start.endPos.y - (_baseNoteHeight + _noteHeight);
}

// Call it once per take: the handle is given up here, and a second call would find none and
// destroy the node.
void GuitarNoteBase::ReleaseWrapper() {
    if (!_noteWrapper) return GetNode().Destroy();
    std::exchange(_noteWrapper, {}).Release();
}

float GuitarNoteBase::LengthInTiles() const {
    return _start.noteLength / TickUnits::MIDI_DIVIDE_BEAT_TIME;
}

// Two tiles with caps of 1.67 each give 2 - 3.34 / 3.22, about 0.96. The caps keep their size and
// only the center stretches.
float GuitarNoteBase::CenterScale(float topSize, float bottomSize) const {
    return LengthInTiles() - (topSize + bottomSize) / _baseNoteHeight;
}

void GuitarNoteBase::Vibrate(float seconds) {
    if (OptionDataManager::Instance().Vibrate()) Vibration::Instance().Vibrate(seconds);
}

void GuitarNoteBase::PlaySound(FXSound sound, float volume, float delay) {
    if (sound == FXSound::None) return;
    if (delay <= 0) return PlayNow(sound, volume);
    CommonUtility::StartTask(PlayLater(sound, volume, delay));
}

void GuitarNoteBase::PlayNoteSounds() const {
    for (const GuitarSoundInfo& sound : SoundInfoList()) {
        // At 0.005 seconds per tick, a sound with StartTick 100 waits 0.5 seconds, counted from
        // this call and not from the note's due time.
        PlaySound(sound.Sound, sound.Volume, float(sound.StartTick) * Timing().divideTickTime);
    }
}

void GuitarNoteBase::SetShown(const Renderers& renderers, bool shown) {
    for (const auto& renderer : renderers) renderer->SetActive(shown);
}

void GuitarNoteBase::SetOpacity(const Renderers& renderers, float alpha) {
    for (const auto& renderer : renderers) renderer->SetAlpha(alpha);
}

void GuitarNoteBase::StartHitAnimations() {
    StartTask(DefaultHitAnimation());
    // The span points at the member itself, so it stays valid while the routine is suspended.
    if (_skinNote) StartTask(Fade({&_skinNote, 1}, kHitFaceAlpha, _fadeNoteTime));
    StartTask(DefaultEffectAnimation());
    StartTask(DefaultLightEffectAnimation());
}

Routine GuitarNoteBase::DefaultEffectAnimation() {
    return ShowEffect(_baseEffect, EffectFrames(), _baseEffectSpritesAniDelay);
}

Routine GuitarNoteBase::DefaultLightEffectAnimation() {
    return ShowEffect(_baseLightEffect, _baseLightEffect_SuccessAniSprites, _baseLightEffectSpritesAniDelay);
}

// Returns a reference because the effect routine keeps a span over the list across its waits. If
// no variant matches _skinIndex, the result is the empty main list and no effect appears.
const GuitarNoteBase::Sprites& GuitarNoteBase::EffectFrames() const {
    if (!_baseEffect_SuccessAniSprites.empty()) return _baseEffect_SuccessAniSprites;
    const auto variant = std::ranges::find(_baseEffect_SuccessAniSpriteList, _skinIndex, &BaseEffect::Key);
    return variant == _baseEffect_SuccessAniSpriteList.end() ? _baseEffect_SuccessAniSprites
                                                             : variant->BaseEffect_SuccessAniSprites;
}

Routine GuitarNoteBase::DefaultHitAnimation() {
    co_await Wait::Frame();
    for (size_t i = 0; _baseNote_Normal && i < _baseNote_SuccessAniSprites.size(); ++i) {
        _baseNote_Normal->SetSprite(_baseNote_SuccessAniSprites[i]);
        co_await FrameDelay(_baseSuccessSpritesAniDelay, i);
    }
}

Routine GuitarNoteBase::ShowEffect(Ref<SpriteRenderer> display, std::span<const std::shared_ptr<Sprite>> frames,
                                   std::span<const float> delays) {
    if (!display) co_return;
    for (size_t i = 0; i < frames.size(); ++i) {
        display->SetSprite(frames[i]);
        co_await FrameDelay(delays, i);
    }
    display->SetSprite(nullptr);
}

// A routine and not a tween, so that it ends when the note goes back to its pool.
Routine GuitarNoteBase::Fade(std::span<const Ref<SpriteRenderer>> renderers, float to, float seconds) {
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        // Squaring makes the fade quick at first: at half time left is 0.5, and a fade to 0.2 has
        // already reached 0.4. Zero seconds jumps straight to the target without dividing.
        const float left = elapsed < seconds ? 1 - elapsed / seconds : 0;
        for (const auto& renderer : renderers) renderer->SetAlpha(Lerp(to, 1.f, left * left));
        if (left == 0) co_return;
        co_await Wait::Frame();
    }
}

void GuitarNoteBase::StartBlink() {
    // Two blinks at once would fight over the same opacity.
    StopBlink();
    _blinkTask = StartTask(JudgeMentOutAnimation());
}

void GuitarNoteBase::ShowBlinkLayer() {
    StopBlink();
    SetShown(_notes, true);
    SetOpacity(_notes, 1);
}

Routine GuitarNoteBase::JudgeMentOutAnimation() {
    co_await Wait::Frame();
    SetShown(_notes, true);
    for (int step = 0; step < kBlinkSteps; ++step) {
        // Even steps hide and odd steps show: ten steps of 0.2 seconds make five flashes in 2
        // seconds.
        SetOpacity(_notes, float(step % 2));
        co_await Wait::Seconds(kBlinkSeconds);
    }
    SetOpacity(_notes, 1);
}

} // namespace KVRT::GameMode
