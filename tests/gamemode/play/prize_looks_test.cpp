// The themes and note skins that can be won. A missing one falls back to the default in silence.

#include "engine/assets/atlas.h"
#include "engine/canvas/stage.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "gamemode/display/in_game_thema_bg_manager.h"
#include "gamemode/notes/guitar_long_note.h"
#include "gamemode/play/song_fixture.h"
#include "support/contact_sheet.h"

namespace test {
namespace {

// `theme` is looked for in the address of the scenery's skeleton, and `skin` is the folder of its
// note sprites, so both must match the asset names exactly.
struct Look {
    int index; // in both tables
    const char *theme, *skin;
};

constexpr Look kLooks[] = {{1, "StarryNight", "Neon"}, {2, "Ocean", "Candy"}, {3, "Blossom", "Wood"},
                           {4, "Dunes", "Crystal"},    {5, "City", "Leaf"},   {6, "Snow", "Pixel"}};

class PrizeLook : public SongTest, public testing::WithParamInterface<Look> {
protected:
    static constexpr size_t kMostDrawCalls = 25;

    static InGameThemaBGManager& Theme() { return *Song()._themaBGManager; }
};

TEST_P(PrizeLook, DressesEveryNoteAndAddsALayerAtEachStep) {
    const Look look = GetParam();
    Player().GlobalThemaIndex = Player().GlobalNoteSkinIndex = look.index;
    Enter(kGuitarSong);
    Start();
    // Checked before play, because a missing theme would quietly show the default and the rest
    // would test the wrong scenery.
    ASSERT_THAT(Theme()._bgSpine->Data()->Address(), testing::HasSubstr(look.theme));
    // One sprite gives the texture of the whole skin: the faces of taps and holds must share it,
    // so one that fell back to the default would differ.
    const auto skin = LoadSprite(fmt::format("Notes/{}/tap_1", look.skin))->texture;

    DrawList list;
    size_t mostCalls = 0;
    std::set<GuitarNoteType> struck;
    Play([&] {
        Stage::Build(list);
        mostCalls = std::max(mostCalls, list.Calls().size());
        for (const auto& note : Song().UseNoteList()) {
            const auto hold = note.As<GuitarLongNote>();
            if (!note->IsInput() || (!hold && note->NoteType() != GuitarNoteType::Tap)) continue;
            const auto face = hold ? hold->_pressCenter : note->_baseNote_Normal;
            EXPECT_EQ(face->GetSprite()->texture, skin);
            struck.insert(note->NoteType());
        }
        return HasFailure() || Song().Phase() == GameModeManager::GameStateType::BonusTime;
    });

    // Without this the sprite checks could pass by never meeting a tap or a hold.
    EXPECT_THAT(struck, testing::UnorderedElementsAre(GuitarNoteType::Tap, GuitarNoteType::Long));
    EXPECT_LE(mostCalls, kMostDrawCalls);
    RecordProperty("draw_calls", int(mostCalls));
    for (int step = 0; step < InGameThemaBGManager::kSteps; ++step) {
        // Each step adds its animation on a track of its own, so by bonus time tracks 0 to kSteps
        // - 1 must all be playing at once.
        const TrackEntry* layer = Theme()._bgSpine->State().Current(step);
        EXPECT_TRUE(layer && layer->Duration() > 1) << "step " << step << " is not playing";
    }
}

class PrizeLookSheet : public SongTest {};

// Draws build/<preset>/shots/prize_looks.png: a row for each look, a column for each step of the song.
TEST_F(PrizeLookSheet, EveryThemeAndSkinThroughTheSteps) {
    ContactSheet sheet(InGameThemaBGManager::kSteps, int(std::size(kLooks)), 3);
    for (const Look& look : kLooks) {
        SCOPED_TRACE(look.theme);
        Player().GlobalThemaIndex = Player().GlobalNoteSkinIndex = look.index;
        Enter(kGuitarSong);
        Start();
        ASSERT_THAT(Song()._themaBGManager->_bgSpine->Data()->Address(), testing::HasSubstr(look.theme));
        for (int step = 0; step < InGameThemaBGManager::kSteps; ++step) {
            Song()._themaBGManager->SetStep(step);
            // The end is worked out once, when the lambda is made; the two seconds let the step's
            // scenery come in before the shot.
            Play([end = Song().CurrentTime() + 2.0] { return Song().CurrentTime() >= end; });
            sheet.AddScreen();
        }
    }
    sheet.Save(SHOTS_DIR "/prize_looks.png");
}

// GoogleTest makes the theme part of the test's name, so themes must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, PrizeLook, testing::ValuesIn(kLooks), [](const auto& info) { return info.param.theme; });

} // namespace
} // namespace test
