#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/sound/fx_sound.h"
#include "gamemode/chart/note_type.h"
#include "gamemode/chart/tick_units.h"

namespace KVRT {

// One sample of a note. Its ticks count from the start of that note.
struct GuitarSoundInfo {
    int Channel = 0;
    FXSound Sound = FXSound::None;
    int StartTick = 0;
    int EndTick = 0;
    float Volume = 0;
    FXSound EndSound = FXSound::None;

    int Length() const { return EndTick - StartTick; }
    bool operator==(const GuitarSoundInfo&) const = default;
};

struct GuitarNoteInfo {
    int Channel = 0;
    int SoundGroupIndex = 0;
    KVRTUtility::NoteLine NoteLine = KVRTUtility::NoteLine::None;
    KVRTUtility::NoteType NoteType = KVRTUtility::NoteType::None;
    int StartTick = 0;
    int EndTick = 0;
    std::vector<GuitarSoundInfo> SoundInfoList;
    int NoteSprite = 0;
    int PotionWeight = 0;

    int Length() const { return EndTick - StartTick; }
    bool IsPlayable() const;

    // 1 for a tap; for a hold, the number of its tiles in which a sound starts.
    int GetSoundGroupCount() const;

    // What the note adds to the score when played in full.
    int ScoreValue() const;

    bool operator==(const GuitarNoteInfo&) const = default;
};

// A song's chart: its notes in time order.
struct GuitarJsonData {
    std::vector<GuitarNoteInfo> GuitarNoteList;

    // Nothing when the text is not a chart. Unknown keys are skipped and missing ones keep their default.
    static std::optional<GuitarJsonData> FromJson(std::string_view text);
    std::string ToJson() const;

    void Clear() { GuitarNoteList.clear(); }

    // Every sample of the chart once, in order of first use.
    std::vector<FXSound> GetUseSoundList() const;

    int MaxScore() const;

    bool operator==(const GuitarJsonData&) const = default;
};

} // namespace KVRT
