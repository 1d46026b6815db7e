/*
 * Checks what a guitar chart computes from its notes, and that its JSON is written as it was read
 * and refused when a value has the wrong shape.
 */
#include "gamemode/chart/guitar_json_data.h"

#include <gtest/gtest.h>

namespace KVRT {
namespace {

// Sound starts count from the note's own start, not from the chart's, so they stay small beside
// StartTick 1000.
GuitarNoteInfo Note(NoteType type, int length, const std::vector<int>& soundStarts) {
    GuitarNoteInfo note{.NoteType = type, .StartTick = 1000, .EndTick = 1000 + length};
    for (int start : soundStarts) note.SoundInfoList.push_back({.StartTick = start});
    return note;
}

TEST(Chart, AHoldIsWorthItsSoundingTilesPlusTwo) {
    // Tiles are 240 ticks long: 0 and 100 share the first, 240 and 720 sound in two more, and 3 +
    // 2 = 5. A hold of one tick still has its first tile, so 239 counts below, while -1 and 480
    // fall outside theirs.
    EXPECT_EQ(Note(NoteType::Long, 960, {0, 100, 240, 720}).ScoreValue(), 5);
    EXPECT_EQ(Note(NoteType::Long, 1, {239}).ScoreValue(), 3);
    EXPECT_EQ(Note(NoteType::Long, 480, {-1, 480}).ScoreValue(), 2);
    EXPECT_EQ(Note(NoteType::Long, 0, {0}).ScoreValue(), 2);
    EXPECT_EQ(Note(NoteType::Normal, 960, {300, 600}).ScoreValue(), 1);
    EXPECT_EQ(Note(NoteType::Event, 240, {0}).ScoreValue(), 0);
}

TEST(Chart, ListsEachSampleOnceInOrderOfFirstUse) {
    GuitarJsonData chart;
    chart.GuitarNoteList = {{.SoundInfoList = {{.Sound = FXSound::G0}, {.Sound = FXSound::C0}}},
                            {.SoundInfoList = {{.Sound = FXSound::G0, .EndSound = FXSound::B0}}}};
    // B0 is only an EndSound, which is not listed.
    EXPECT_EQ(chart.GetUseSoundList(), (std::vector{FXSound::G0, FXSound::C0}));
}

TEST(Chart, WritesTheFileFormatThatItReads) {
    const std::string text =
        R"({"GuitarNoteList":[{"Channel":0,"SoundGroupIndex":0,"NoteLine":2,"NoteType":2,"StartTick":1920,)"
        R"("EndTick":2160,"SoundInfoList":[{"Channel":0,"Sound":5,"StartTick":0,"EndTick":240,"Volume":0.8,)"
        R"("EndSound":0}],"NoteSprite":0,"PotionWeight":0}]})";
    auto written = GuitarJsonData::FromJson(text).value().ToJson();
    // No string in the text holds a blank, so only the layout drops out of the comparison.
    std::erase_if(written, [](char c) { return c == ' ' || c == '\n'; });
    EXPECT_EQ(written, text);
}

TEST(Chart, ToleratesUnknownAndMissingKeysButNotOtherShapes) {
    const auto chart = GuitarJsonData::FromJson(R"({"Extra":1,"GuitarNoteList":[{"EndTick":7,"Extra":[]}]})");
    EXPECT_EQ(chart.value().GuitarNoteList, (std::vector<GuitarNoteInfo>{{.EndTick = 7}}));
    // The last one has the right shape, but 1e30 does not fit an integer tick.
    for (const char* text : {"", "[]", "{", R"({"GuitarNoteList":3})", R"({"GuitarNoteList":[{"EndTick":1e30}]})"})
        EXPECT_FALSE(GuitarJsonData::FromJson(text)) << text;
}

} // namespace
} // namespace KVRT
