#include <gtest/gtest.h>

#include "data/save/off_line_data_manager.h"
#include "data/save/off_line_data_utility.h"
#include "engine/canvas/survey.h"
#include "engine/platform/files.h"
#include "engine/skeleton/skeleton_data.h"
#include "lobby/lobby_support.h"

namespace KVRT {
namespace {

using namespace test;

// A tower never built is made whole in the frame of the tap that shows it: the picker has parsed its skeletons while
// it was open, so that frame reads and parses no file.
TEST(FloorPicker, ATapOnATowerNeverBuiltParsesNoSkeletonFileInItsFrame) {
    ASSERT_TRUE(KVRTUtility::OffLineDataUtility::SaveText(
        OffLineDataManager::kSavePath, engine::Files::Read(TESTS_DIR "/saves/tower_floor_built.json").value()));
    StartInOpenLobby();
    RunSeconds(2);
    TapAndSettle("CreateTower");
    ASSERT_TRUE(RunUntil([] { return bool(FindShown("ChooseTheme")); }, 10));
    RunSeconds(1);
    // The first is shown as the picker opens; the others as a player taps them, in turn.
    for (const char* theme : {"Theme1", "Theme2", "Theme3"}) {
        SCOPED_TRACE(theme);
        const auto cell = FindShown(theme);
        ASSERT_TRUE(cell);
        const int parsed = engine::SkeletonData::FilesParsed();
        Tap(cell);
        EXPECT_EQ(engine::SkeletonData::FilesParsed() - parsed, 0);
        RunSeconds(0.5);
    }
}

} // namespace
} // namespace KVRT
