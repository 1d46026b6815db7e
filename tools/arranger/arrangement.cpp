/*
 * Turns a tune into the strokes that a player makes, each with the sounds it sets off. Notes are
 * grouped by the tick they start on, the melody lays down the first strokes, and every group's
 * sounds then go to a stroke, which may add a tap or lengthen an earlier stroke. Steps and lanes
 * come last, as they need the finished strokes. A tune that cannot be played ends in a
 * runtime_error naming the tile.
 */
#include "arranger/arrangement.h"

#include <algorithm>
#include <limits>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "arranger/lanes.h"
#include "arranger/voicing.h"

namespace arranger {
namespace {

using sound::TuneNote;

constexpr int kShortestHold = kTile * 3 / 2;
// Half of the largest int, so that subtracting a tick from it cannot overflow, even if the tick is
// somewhat negative.
constexpr int kNever = std::numeric_limits<int>::max() / 2;

// The notes that begin on one tick, each list from the top down.
struct Onset {
    std::vector<TuneNote> melody;
    std::vector<TuneNote> accompaniment;
    // The start of the next later onset that has melody, or kNever after the last one.
    int nextMelody = kNever;
};
using Onsets = std::map<int, Onset>;

[[noreturn]] void Fail(int tick, std::string_view reason) {
    throw std::runtime_error(fmt::format("at tile {}: {}", tick / kTile, reason));
}

Onsets GroupByOnset(std::vector<TuneNote> notes) {
    // Sorting the whole list by key first leaves each onset's lists in descending order, so
    // front() is the top note later on.
    std::ranges::stable_sort(notes, std::greater(), &TuneNote::key);
    Onsets onsets;
    for (const auto& note : notes) {
        if (note.key < kLowestKey || note.key > kHighestKey) Fail(note.start, "a note is out of the samples' range");
        auto& onset = onsets[note.start];
        (note.channel == 0 ? onset.melody : onset.accompaniment).push_back(note);
        if (onset.melody.size() > 2) Fail(note.start, "a chord in the melody needs more than two thumbs");
    }
    int next = kNever;
    for (auto it = onsets.rbegin(); it != onsets.rend(); ++it) {
        // Walking backwards, the value is stored before this onset replaces it, so an onset never
        // names itself as its next.
        it->second.nextMelody = next;
        if (!it->second.melody.empty()) next = it->first;
    }
    return onsets;
}

// Melody notes too quick to have a tile each ride on the stroke before them.
std::map<int, Stroke> MelodyStrokes(const Onsets& onsets) {
    std::map<int, Stroke> strokes;
    // Points into the map, whose elements stay where they are when others are inserted.
    Stroke* previous = nullptr;
    for (const auto& [tick, onset] : onsets) {
        if (onset.melody.empty()) continue;
        // Too close to the stroke before. The next line also passes over a note off the tile grid
        // if another melody note follows within a tile. Neither is lost: its sound is given to a
        // stroke later.
        if (previous && tick - previous->start < kTile) continue;
        if (tick % kTile != 0 && onset.nextMelody - tick < kTile) continue;

        // A hold that would run into this stroke is cut to end where it begins.
        if (previous) previous->end = std::min(previous->end, tick);
        const auto& top = onset.melody.front();
        Stroke stroke{onset.melody.size() == 2 ? Gesture::Chord : Gesture::Tap, tick, tick + kTile, top.key};
        if (stroke.gesture == Gesture::Tap && top.Length() >= kShortestHold) {
            stroke.gesture = Gesture::Hold;
            // Rounds up to whole tiles: a note of one and a half tiles is held for two.
            stroke.end = tick + (top.Length() + kTile - 1) / kTile * kTile;
        }
        previous = &(strokes[tick] = stroke);
    }
    return strokes;
}

// The stroke during which `onset` sounds. Where the melody rests the player taps the accompaniment; where there is
// no room for that, the stroke before is held on.
Stroke& StrokeFor(int tick, const Onset& onset, std::map<int, Stroke>& strokes) {
    // The first stroke after the tick, so the one before it may begin on the tick itself.
    const auto next = strokes.upper_bound(tick);
    Stroke* previous = next == strokes.begin() ? nullptr : &std::prev(next)->second;
    if (previous && tick < previous->end) return *previous;

    // A full tile fits before the next stroke. The tap takes the top melody note if this onset has
    // one that was passed over, otherwise the top of the accompaniment.
    if (next == strokes.end() || next->first - tick >= kTile) {
        const auto& top = (onset.melody.empty() ? onset.accompaniment : onset.melody).front();
        return strokes[tick] = {Gesture::Tap, tick, tick + kTile, top.key};
    }
    // A chord cannot become a hold, and before the first stroke there is nothing to lengthen.
    if (!previous || previous->gesture == Gesture::Chord) Fail(tick, "no tile can carry this note");
    previous->gesture = Gesture::Hold;
    // next is a real stroke here, as the case without one has returned above.
    previous->end = next->first;
    return *previous;
}

void AddSounds(const sound::Tune& tune, int tick, const Onset& onset, Stroke& stroke) {
    const bool struck = tick == stroke.start;
    for (const auto& note : onset.melody) {
        // Unless it is staccato, a melody note sings until the next one.
        const int sings = note.Length() < kTile ? note.Length() : onset.nextMelody - tick;
        // Marks the second note of a chord: stroke.key is the top one, so a struck melody note
        // with another key is the lower.
        const bool lower = struck && note.key != stroke.key;
        stroke.sounds.push_back({note.key, MelodyVelocity(note, tune.Seconds(sings)), tick, note.end, lower});
    }
    for (const auto& note : onset.accompaniment) {
        // An accompaniment note with the same key and tick as a sound already in the stroke is
        // dropped, so no key is sounded twice at once.
        const auto doubles = [&](const Sound& sound) { return sound.start == tick && sound.key == note.key; };
        if (std::ranges::any_of(stroke.sounds, doubles)) continue;
        const int velocity =
            AccompanimentVelocity(note, static_cast<int>(onset.accompaniment.size()), struck && onset.melody.empty());
        stroke.sounds.push_back({note.key, velocity, tick, note.end});
    }
}

// A step falls on the first stroke at or after its mark.
std::vector<int> PlaceSteps(const std::vector<int>& marks, const std::map<int, Stroke>& strokes) {
    if (marks.size() != 2) throw std::runtime_error(fmt::format("a song needs two %%step lines, not {}", marks.size()));
    std::vector<int> steps;
    for (int mark : marks) {
        const auto stroke = strokes.lower_bound(mark);
        // The step may not fall on the first or last stroke, nor on or before the previous step.
        // The test for end() comes before std::next and the dereference, which both need a real
        // stroke.
        if (stroke == strokes.begin() || stroke == strokes.end() || std::next(stroke) == strokes.end() ||
            (!steps.empty() && stroke->first <= steps.back()))
            Fail(mark, "a step needs notes before and after it");
        steps.push_back(stroke->first);
    }
    return steps;
}

} // namespace

Arrangement Arrange(const sound::Tune& tune) {
    const auto onsets = GroupByOnset(tune.notes);
    auto strokes = MelodyStrokes(onsets);
    // Onsets are visited in order of time, so each stroke's sounds are too. StrokeFor may insert
    // strokes during the loop, which is harmless as the loop runs over onsets.
    for (const auto& [tick, onset] : onsets) AddSounds(tune, tick, onset, StrokeFor(tick, onset, strokes));

    Arrangement arrangement{.steps = PlaceSteps(tune.steps, strokes)};
    // The strokes are moved out of the map, so PlaceSteps has to read it first. The map's order
    // leaves them sorted by start.
    for (auto& [tick, stroke] : strokes) arrangement.strokes.push_back(std::move(stroke));
    AssignLanes(arrangement.strokes, tune.Seconds(1));
    return arrangement;
}

} // namespace arranger
