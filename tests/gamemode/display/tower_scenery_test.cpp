// Each tower's songs play before their tower's scenery, which moves on with the song's steps.
#include "data/queries/music_queries.h"
#include "data/queries/tower_queries.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "gamemode/display/in_game_thema_bg_manager.h"
#include "gamemode/play/song_fixture.h"
#include "support/contact_sheet.h"

namespace test {
namespace {

class TowerScenery : public SongTest {
protected:
    static InGameThemaBGManager& Theme() { return *Song()._themaBGManager; }

    static std::string TowerStep() {
        const auto scenery = Theme()._towerParent->GetInChildren<SkeletonGraphic>();
        const TrackEntry* entry = scenery ? scenery->State().Current(0) : nullptr;
        return entry ? entry->GetAnimation().name : "";
    }

    static void PlaySeconds(double seconds) {
        Play([end = Song().CurrentTime() + seconds] { return Song().CurrentTime() >= end; });
    }
};

// Draws build/<preset>/shots/ingame_backgrounds.png: a row for each tower, a column for each step.
TEST_F(TowerScenery, EachTowersSongsShowItsSceneryThroughTheirSteps) {
    const int towers = TowerInfoUtility::TowerInfoTableData().Count();
    ContactSheet sheet(InGameThemaBGManager::kSteps, towers, 3);
    for (int tower = 1; tower <= towers; ++tower) {
        SCOPED_TRACE(TowerInfoUtility::GetTowerInfoData(tower)->BG_PrefabName);
        Enter(MusicGroupInfoUtility::GetMusicGroupInfoData(tower)->MusicIndex.front());
        Start();
        ASSERT_TRUE(Theme().IsTowerSceneryShown());
        EXPECT_FALSE(Theme()._bgSpine->GetNode().IsActiveSelf()) << "the theme's scenery shows as well";
        for (int step = 0; step < InGameThemaBGManager::kSteps; ++step) {
            Theme().SetStep(step);
            PlaySeconds(1.5);
            EXPECT_EQ(TowerStep(), std::to_string(step + 1));
            sheet.AddScreen();
        }
    }
    sheet.Save(SHOTS_DIR "/ingame_backgrounds.png");
}

// A theme the player chose, and a song of no tower, keep the theme's own scenery.
TEST_F(TowerScenery, GivesWayToAChosenThemeAndIsNotShownForASpecialSong) {
    const struct {
        int theme, song;
    } cases[] = {{1, kGuitarSong},
                 {PlayerInfoData::kNoGlobalLook, MusicInfoUtility::SpecialMusicList().front()->Index}};
    for (const auto& [theme, song] : cases) {
        SCOPED_TRACE(song);
        Player().GlobalThemaIndex = theme;
        Enter(song);
        RunFrames(3);
        EXPECT_FALSE(Theme().IsTowerSceneryShown());
        EXPECT_TRUE(Theme()._bgSpine->GetNode().IsActiveSelf());
    }
}

} // namespace
} // namespace test
