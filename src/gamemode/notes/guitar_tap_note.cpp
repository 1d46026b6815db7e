/*
 * Handles a tap: the base class judges the touch, and a successful one animates, sounds and,
 * outside highlight play, counts for missions. Another note of the same chord can set off its
 * sound first, so _isMute records that it has been played. Restore clears that flag for a new
 * start or a second chance.
 */
#include "gamemode/notes/guitar_tap_note.h"

#include "data/state/data_manager.h"

namespace KVRT::GameMode {

// An index out of range keeps the present face. A valid one also selects the hit effect variant.
void GuitarTapNote::SetSprite(int idx) {
    if (idx >= 0 && idx < std::ssize(_noteVariousSprites) && _baseNote_NormalSprite) {
        _baseNote_NormalSprite = _noteVariousSprites[idx];
        if (_skinNote) _skinNote->SetSprite(_baseNote_NormalSprite);
        _skinIndex = idx;
    }
    if (_baseNote_Normal) _baseNote_Normal->SetSprite(_baseNote_NormalSprite);
}

void GuitarTapNote::NoteHitCallback(int index, int startTick, int endTick) {
    // Pooled notes stay subscribed, hence the active check. If taps 7 and 8 share their ticks, a
    // hit on 7 sounds 8 as well, and a later hit on 8 is silent.
    if (GetNode().IsActive() && index != Index() && startTick == BaseStartTick() && endTick == BaseEndTick()) {
        SoundOnce();
    }
}

void GuitarTapNote::InputDown(Vec2 pos) {
    if (!ValidInputDown()) return;
    Vibrate(kPopSeconds);
    SetJudgeMent(false);
}

void GuitarTapNote::Initialize() {
    GuitarNoteBase::Initialize();
    Restore();
}

void GuitarTapNote::SetSkin(const NoteSkinGroup& skin) {
    _baseNote_NormalSprite = skin.TapNoteInfo.NoteBase_Normal;
    _baseNote_SuccessAniSprites = skin.TapNoteInfo.NoteBase_SuccessAni;
    if (_baseNote_Normal) _baseNote_Normal->SetSprite(_baseNote_NormalSprite);
}

void GuitarTapNote::SetRestart() {
    GuitarNoteBase::SetRestart();
    Restore();
}

void GuitarTapNote::SetHitAction(JudgeMent judgement, bool judgeMentOut) {
    GuitarNoteBase::SetHitAction(judgement, judgeMentOut);
    if (judgeMentOut) return StartBlink();
    if (judgement == JudgeMent::Miss) return;

    StartHitAnimations();
    SoundOnce();
    if (!DataManager::InGameInfo.IsHighLightPlay) DataManager::MissionInfo.AddShortNoteSuccesCount();
}

void GuitarTapNote::Restore() {
    SetMute(false);
    ShowBlinkLayer();
    // A hit animation leaves its last frame on the face.
    if (_baseNote_Normal) _baseNote_Normal->SetSprite(_baseNote_NormalSprite);
}

void GuitarTapNote::SoundOnce() {
    if (!std::exchange(_isMute, true)) PlayNoteSounds();
}

} // namespace KVRT::GameMode
