/*
 * Gives bonus, box, bomb and potion notes their touch response and looks. Each InputDown checks
 * that the touch is valid and calls SetJudgeMent, which comes back through SetHitAction for the
 * sounds and picture changes. A note that passes untouched gets no reaction here. Initialize
 * readies the visuals whenever a pooled object is started.
 */
#include "gamemode/notes/item_notes.h"

#include "core/util/sound_manager_entry_extension.h"
#include "gamemode/clock/auto_play_utility.h"
#include "services/analytics/analytics_manager.h"
#include "ui/util/spine_utility.h"

namespace KVRT::GameMode {

void GuitarBonusNote::InputDown(Vec2 pos) {
    if (!ValidInputDown()) return;
    Vibrate(kPopSeconds);
    SetJudgeMent(false);
}

void GuitarBonusNote::Initialize() {
    GuitarNoteBase::Initialize();
    // A hit fades this layer to zero, so its opacity has to come back before the note is used
    // again.
    ShowBlinkLayer();
    _frontIcon->SetActive(true);
}

void GuitarBonusNote::SetSkin(const NoteSkinGroup& skin) {
    if (_baseNote_Normal) _baseNote_Normal->SetSprite(skin.BonusNoteInfo.NoteBase_Normal);
}

void GuitarBonusNote::SetRestart() {
    GuitarNoteBase::SetRestart();
    ShowBlinkLayer();
    _frontIcon->SetActive(true);
}

void GuitarBonusNote::SetHitAction(JudgeMent judgement, bool judgeMentOut) {
    constexpr float kFadeSeconds = 0.2f;

    GuitarNoteBase::SetHitAction(judgement, judgeMentOut);
    // For a touch judged Miss the base has already switched the collider off; just the reward
    // effects are skipped.
    if (judgeMentOut || judgement == JudgeMent::Miss) return;
    _frontIcon->SetActive(false);
    StartTask(Fade(_notes, 0, kFadeSeconds));
    // The tile plays its part of the song in addition to the bonus sound.
    PlayNoteSounds();
    PlaySound(FXSound::BonusTileTap, 1);
}

void GuitarBoxNote::InputDown(Vec2 pos) {
    if (!ValidInputDown()) return;
    Vibrate(kCatchSeconds);
    SetJudgeMent(false);
}

void GuitarBoxNote::Initialize() {
    GuitarNoteBase::Initialize();
    SetActive(true);
    Box().SetActive(true);
}

void GuitarBoxNote::SetHitAction(JudgeMent judgement, bool judgeMentOut) {
    GuitarNoteBase::SetHitAction(judgement, judgeMentOut);
    // The box goes whatever the judgement was. Its node alone is hidden; the note itself stays
    // active here.
    if (!judgeMentOut) Box().SetActive(false);
}

bool GuitarBombBoxNote::ValidInputDown() const {
    // UpdateMove does not press bombs, and this check keeps the player's finger from setting one
    // off during auto play.
    return GuitarNoteBase::ValidInputDown() && !AutoPlayUtility::IsAutoPlay;
}

void GuitarBombBoxNote::InputDown(Vec2 pos) {
    if (!ValidInputDown()) return;
    Vibrate(kMistakeSeconds);
    SoundManagerEntryExtension::Play(FXSound::InGameTapBombNote);
    SetJudgeMent(false);
}

void GuitarBombBoxNote::Initialize() {
    GuitarNoteBase::Initialize();
    SetActive(true);
    SpineUtility::SetAnimation(_bombSpine, 0, "Idle", true);
}

void GuitarBombBoxNote::SetRestart() {
    GuitarNoteBase::SetRestart();
    SetShown(_notes, false);
}

void GuitarBombBoxNote::SetHitAction(JudgeMent judgement, bool judgeMentOut) {
    GuitarNoteBase::SetHitAction(judgement, judgeMentOut);
    if (judgeMentOut) return;
    SoundManagerEntryExtension::Play(FXSound::InGameExplodeBomb);
    // Track 1 plays over the idle loop, which goes on running on track 0.
    SpineUtility::AddAnimation(_bombSpine, 1, "Explode", false);
    AnalyticsManager::Instance().LogEvent("Tap_Bomb");
}

void GuitarPotionNote::InputDown(Vec2 pos) {
    if (ValidInputDown()) SetJudgeMent(false);
}

void GuitarPotionNote::Initialize() {
    GuitarNoteBase::Initialize();
    SetActive(true);
    _potionNote->SetActive(true);
    SpineUtility::SetAnimation(_potionSpine, 0, "Idle", false);
}

void GuitarPotionNote::SetHitAction(JudgeMent judgement, bool judgeMentOut) {
    GuitarNoteBase::SetHitAction(judgement, judgeMentOut);
    if (judgeMentOut) return;
    SoundManagerEntryExtension::Play(FXSound::GetPotion);
    // Uses the idle animation's track and so replaces it.
    SpineUtility::SetAnimation(_potionSpine, 0, "Tap", false);
}

} // namespace KVRT::GameMode
