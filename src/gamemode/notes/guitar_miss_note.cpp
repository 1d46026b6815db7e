/*
 * Turns a touch on a Miss note into a mistake: a vibration, a judgement through the base class, a
 * sound, and a blinking layer that was hidden until then. StartMissNote runs the base start first,
 * because the length and height it uses to pick and lay out the tap or long picture are set there.
 * SetJudgeMent leads back here through SetHitAction, which starts the blinking.
 */
#include "gamemode/notes/guitar_miss_note.h"

#include "core/util/sound_manager_entry_extension.h"
#include "data/state/data_manager.h"
#include "gamemode/clock/auto_play_utility.h"

namespace KVRT::GameMode {

void GuitarMissNote::StartMissNote(const NoteStartInfo& start) {
    StartNote(start);
    const bool isLong = LengthInTiles() > 1;
    _tapMissObject->SetActive(!isLong);
    _longMissObject->SetActive(isLong);
    if (!isLong) return;

    // With the default sizes a two-tile note is 6.44 high: the top piece sits at 4.77 and the
    // center starts at 1.67, leaving 3.10 to fill.
    _noteNormalTopObj->SetLocalPosition(Vec2(0, NoteHeight() - _topImageSize));
    _noteNormalCenterObj->SetLocalPosition(Vec2(0, _bottomImageSize));
    _noteNormalCenterObj->SetScale({1, CenterScale(_topImageSize, _bottomImageSize)});
}

void GuitarMissNote::TurnOffVisuals() {
    _tapMissObject->SetActive(false);
    _longMissObject->SetActive(false);
}

bool GuitarMissNote::ValidInputDown() const {
    // Auto play shuts out the player's own touches as well.
    return GuitarNoteBase::ValidInputDown() && !AutoPlayUtility::IsAutoPlay;
}

void GuitarMissNote::InputDown(Vec2 pos) {
    if (!ValidInputDown()) return;
    Vibrate(kMistakeSeconds);
    SetJudgeMent(false);
    const bool isPiano = DataManager::InGameInfo.SelectInstrumentType == InstrumentType::PIANO;
    SoundManagerEntryExtension::Play(isPiano ? FXSound::MissNote_Piano : FXSound::MissNote);
}

void GuitarMissNote::Initialize() {
    GuitarNoteBase::Initialize();
    // A blink still running from the last use could show the layer again.
    StopBlink();
    SetShown(_notes, false);
}

void GuitarMissNote::SetSkin(const NoteSkinGroup& skin) {
    if (_baseNote_Normal) _baseNote_Normal->SetSprite(skin.MissNoteInfo.NoteBase_Normal);
}

void GuitarMissNote::SetRestart() {
    GuitarNoteBase::SetRestart();
    SetShown(_notes, false);
}

void GuitarMissNote::SetHitAction(JudgeMent judgement, bool judgeMentOut) {
    GuitarNoteBase::SetHitAction(judgement, judgeMentOut);
    if (!judgeMentOut) StartBlink();
}

} // namespace KVRT::GameMode
