/*
 * Checks how Arrange turns a tune's notes into strokes, with times written in tiles and multiplied
 * by kTile on the way in and out. Strokes adds a fixed ending, arranges the tune and cuts the
 * ending off again, so a test lists just the strokes of its own notes. Is matches one stroke by
 * gesture, span and number of sounds.
 */
#include "arranger/arrangement.h"

#include <gmock/gmock.h>

namespace arranger {
namespace {

using sound::TuneNote;
using testing::ElementsAre;

TuneNote Note(int voice, int key, double tile, double tiles) {
    return {voice, key, 95, static_cast<int>(tile * kTile), static_cast<int>((tile + tiles) * kTile)};
}

// The strokes of the given notes, which get an ending that takes the two steps.
std::vector<Stroke> Strokes(std::vector<TuneNote> notes) {
    // Three notes far behind the tune put notes before, between and after the steps at tiles 100
    // and 101. Each becomes one stroke, which is why three are dropped below.
    for (int tile : {100, 101, 102}) notes.push_back(Note(0, 60, tile, 1));
    auto strokes = Arrange({.bpm = 60, .notes = notes, .steps = {100 * kTile, 101 * kTile}}).strokes;
    strokes.resize(strokes.size() - 3);
    return strokes;
}

auto Is(Gesture gesture, double from, double to, std::size_t sounds) {
    return testing::AllOf(testing::Field(&Stroke::gesture, gesture), testing::Field(&Stroke::start, from * kTile),
                          testing::Field(&Stroke::end, to * kTile),
                          testing::Field(&Stroke::sounds, testing::SizeIs(sounds)));
}

TEST(Arranger, TheMelodyMakesTheStrokesAndTheRestRidesOnThem) {
    EXPECT_THAT(Strokes({Note(0, 72, 0, 1), Note(1, 48, 0, 4), Note(1, 72, 0, 1), // doubling the melody adds nothing
                         Note(0, 74, 1, 0.5), Note(0, 76, 1.5, 0.5),              // two notes to a tile
                         Note(0, 77, 2, 1.5), Note(0, 76, 3.5, 0.5),              // a dotted figure
                         Note(0, 72, 4, 2), Note(0, 76, 4, 2),                    // a chord
                         Note(1, 55, 6, 2)}),                                     // the melody rests
                ElementsAre(Is(Gesture::Tap, 0, 1, 2), Is(Gesture::Tap, 1, 2, 2), Is(Gesture::Hold, 2, 4, 2),
                            Is(Gesture::Chord, 4, 5, 2), Is(Gesture::Tap, 6, 7, 1)));
}

// The low note at 1.5 has half a tile before the melody's next stroke at 2, so the tap at 0
// becomes a hold up to 2 and carries both sounds.
TEST(Arranger, ANoteWithNoRoomForATileIsHeldFromTheStrokeBefore) {
    EXPECT_THAT(Strokes({Note(0, 72, 0, 1), Note(1, 48, 1.5, 1), Note(0, 74, 2, 1)}),
                ElementsAre(Is(Gesture::Hold, 0, 2, 2), Is(Gesture::Tap, 2, 3, 1)));
}

TEST(Arranger, LanesRiseAndFallWithTheMelody) {
    std::vector<TuneNote> notes;
    // The size is read before the note is added, so the notes start at tiles 0, 1, 2 and so on.
    for (int key : {60, 62, 64, 65, 64, 62, 60}) notes.push_back(Note(0, key, notes.size(), 1));
    std::vector<int> lanes;
    for (const auto& stroke : Strokes(notes)) lanes.push_back(stroke.lanes.at(0));
    EXPECT_THAT(lanes, ElementsAre(0, 1, 2, 3, 2, 1, 0));
}

TEST(Arranger, RefusesWhatCannotBePlayed) {
    const auto fails = [](const char* reason) {
        return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason));
    };
    EXPECT_THAT([] { Strokes({Note(1, 35, 7, 1)}); }, fails("at tile 7: a note is out of"));
    EXPECT_THAT([] { Strokes({Note(0, 60, 0, 1), Note(0, 64, 0, 1), Note(0, 67, 0, 1)}); }, fails("two thumbs"));
    EXPECT_THAT([] { Arrange({}); }, fails("two %%step lines"));
    EXPECT_THAT([] { Strokes({}); }, fails("a step needs notes before and after it"));
}

} // namespace
} // namespace arranger
