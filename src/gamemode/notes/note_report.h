// What passes between the game mode and its notes.
#pragma once

#include <span>

#include "engine/scene/node.h"
#include "gamemode/chart/guitar_json_data.h"
#include "gamemode/clock/game_state.h"

namespace KVRT::GameMode {

// `LongMid` and `LongEnd` are only the kinds under which a hold reports its progress.
enum class GuitarNoteType {
    None,
    Start,
    Tap,
    Long,
    Bonus,
    BonusBox,
    MaterialBox,
    LongMid,
    LongEnd,
    Miss,
    Bomb,
    Potion
};

// A note's schedule at the current tempo, in seconds of the music clock.
struct NoteTiming {
    float startTime = 0; // when it leaves the start of its lane
    float divideTickTime = 0;
    float judgeMentDelayTime = 0; // from `startTime` to the opening of its window
    float judgeMentDuration = 0;

    // From `startTime` to the middle of the window, when the note reaches the end of its lane.
    float FallTime() const { return judgeMentDelayTime + judgeMentDuration / 2; }
    float WindowOpens() const { return startTime + judgeMentDelayTime; }
    float WindowCloses() const { return WindowOpens() + judgeMentDuration; }
};

struct NoteStartInfo {
    int noteIndex = 0;
    int baseStartTick = 0, baseEndTick = 0; // in the chart
    Vec3 startPos{0}, endPos{0};
    float bpm = 0;
    NoteTiming timing;
    int noteStartTick = 0; // on the play's timeline
    float noteLength = 0;  // ticks
    std::span<const GuitarSoundInfo> soundList;
    int scorePoint = 0;
    NoteLine noteLine = NoteLine::None;
    float potionWeight = 0;
};

// Which note is reporting, and from where.
struct NoteReport {
    int noteIndex = 0;
    int baseStartTick = 0, baseEndTick = 0;
    NoteLine noteLine = NoteLine::None;
    GuitarNoteType type = GuitarNoteType::None;
    Ref<Node> pos;
};

using GuitarJudgeMentCallback =
    Callback<JudgeMent(const NoteReport& note, float value, bool judgementOut, float potionWeight)>;
using GuitarDefaultJudgeMentCallback =
    Callback<void(const NoteReport& note, JudgeMent judgement, bool addScore, int addScoreValue)>;

} // namespace KVRT::GameMode
