/*
 * Shows the lane set of the song's instrument and makes a guitar's strings flash when hit. Init
 * must come first, as it picks the set and sizes the tween list that NoteLineUpdate checks lanes
 * against. For other instruments a hit does nothing.
 */
#include "gamemode/display/note_line_manager.h"

#include "core/tasks/common_utility.h"
#include "data/queries/music_queries.h"
#include "ui/util/spine_utility.h"

namespace KVRT::GameMode {

void NoteLineManager::Init(int musicIndex) {
    const auto* song = MusicInfoUtility::GetMusicInfoData(musicIndex);
    if (!song) return;
    _isGuitar = InstrumentType(song->instrumentType) == InstrumentType::CLASSIC_GUITAR;
    _colorTweens.resize(_lineSpines.size());
    for (const auto& line : _lineSpines) line->SetColor(_defaultColor);
    for (int set = 0; set < std::ssize(_lineSets); ++set) _lineSets[set]->SetActive(set == song->instrumentType);
}

void NoteLineManager::NoteLineUpdate(int lane) {
    if (!_isGuitar || lane < 0 || lane >= std::ssize(_colorTweens)) return;
    const auto& line = _lineSpines[lane];
    // Ends an earlier fade on this string, which would otherwise keep writing over the new hit
    // colour.
    _colorTweens[lane].Complete();
    line->SetColor(_hitColor);
    SpineUtility::SetAnimation(line, 0, "play", false);
    // With its start value given, the tween has nothing left to allocate after its delay.
    const auto fade = [from = _hitColor, to = _defaultColor](SkeletonGraphic& string, float share) {
        string.SetColor(Lerp(from, to, share));
    };
    _colorTweens[lane] = Tween::Value(0, 1, _hitDuration, Bind(line, fade)).Delay(_hitDelay).Ease(_hitEase);
}

void NoteLineManager::DisableNoteLine(bool smooth) {
    // Without smooth the lane sets vanish at once; with it only the strings fade, over the same
    // time as a flash.
    if (!smooth) return CommonUtility::SetActive(_lineSets, false);
    // A flash that is still running would bring its lane back.
    for (const Tween& flash : _colorTweens) flash.Kill();
    for (const auto& line : _lineSpines) Tween::Alpha(line, 0, _hitDuration);
}

} // namespace KVRT::GameMode
