#include <gtest/gtest.h>

#include "data/save/off_line_data_manager.h"
#include "data/save/off_line_data_utility.h"
#include "engine/canvas/survey.h"
#include "engine/platform/files.h"
#include "engine/skeleton/skeleton_data.h"
#include "lobby/lobby_support.h"
#include "tower/panel/floor_select_scroll.h"

namespace KVRT {
namespace {

using namespace test;

// A tower never built is made whole in the frame of the tap that shows it: the picker has parsed its skeletons while
// it was open, so that frame reads and parses no file, and nothing of them is held once it has closed.
TEST(FloorPicker, ATapOnATowerNeverBuiltParsesNoSkeletonFileInItsFrame) {
    ASSERT_TRUE(KVRTUtility::OffLineDataUtility::SaveText(
        OffLineDataManager::kSavePath, engine::Files::Read(TESTS_DIR "/saves/tower_floor_built.json").value()));
    StartInOpenLobby();
    RunSeconds(2);
    TapAndSettle("CreateTower");
    ASSERT_TRUE(RunUntil([] { return bool(FindShown("ChooseTheme")); }, 10));
    RunSeconds(1);
    const auto picker = FloorSelectScrollController::Instance();
    ASSERT_TRUE(picker);
    int shown = 0;
    for (const FloorSelectItemInfo info : picker->Infos()) {
        if (!info.IsNewSong || info.IsSelect) continue;
        SCOPED_TRACE(info.TowerIndex);
        const int parsed = engine::SkeletonData::FilesParsed();
        picker->SelectFloor(info.TowerIndex);
        EXPECT_EQ(engine::SkeletonData::FilesParsed() - parsed, 0);
        RunSeconds(0.5);
        ++shown;
    }
    EXPECT_GE(shown, 3);
}

} // namespace
} // namespace KVRT
