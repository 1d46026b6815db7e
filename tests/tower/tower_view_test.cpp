/*
 * Drives tower slots through building, waiting and placement, and compares what a slot shows with
 * what the player record stores. The fixture fills the tables, binds a two-slot floor to tower 1,
 * floor 1, and lets each test write a slot record and reload the floor from it. Frames or seconds
 * are then run so that timers and state changes can take effect before the checks. The later tests
 * cover commands with no current floor, a visitor cycle without costs, and the mapping from voice
 * type to sound.
 */
#include "core/sound/fx_sound.h"
#include "data/player_fixture.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "tower/model/tower_manager.h"
#include "tower/view/tower_item.h"
#include "tower/view/tower_item_controller.h"
#include "tower/view/tower_support_ui.h"

namespace KVRT {
namespace {

using State = TowerInteriorState;
using Type = TowerInteriorType;

// Floor 1 of tower 1, with two slots in the style of the shipped tables.
class TowerView : public PlayerFixture {
protected:
    // The order matters: table rows and the player's tower entry are in place before the manager
    // initialises, and the floor has its slots before it is bound and initialised.
    TowerView() {
        // BatchTime is in seconds: a build started 100 seconds ago is past slot 1's 90, while one
        // started 58 seconds ago has about 2 of slot 2's 60 left.
        tables.TOWERINTERIORINFO.Replace({
            {.Index = 1, .InteriorGroup = {11, 12}, .Support = true, .TowerIndex = 1, .Order = 1, .BatchTime = 90},
            {.Index = 2, .InteriorGroup = {21, 22}, .Support = true, .TowerIndex = 1, .Order = 2, .BatchTime = 60},
        });
        tables.TOWERINTERIORETCINFO.Replace({{.Index = 11, .TowerInteriarType = 2, .TowerIndex = 1, .InteriorIndex = 1},
                                             {.Index = 21, .TowerIndex = 1, .InteriorIndex = 2}});
        // No recipes by default; the recipe test adds its own row.
        tables.RECIPEINFO.Replace({});
        player.TowerInfo.GetOrAddTowerInfo(1, 1);
        TowerManager::Instance().Initialize();
        Node& root = Node::Create("Floor");
        floor = root.Add<TowerItem>();
        for (int k = 0; k < 2; ++k) {
            Node& place = root.AddChild("Slot" + std::to_string(k + 1));
            auto& slot = place.Add<TowerInteriorItem>();
            for (const Type type : {Type::TypeA, Type::TypeB}) {
                Node& look = place.AddChild("Look");
                auto& spine = look.Add<SkeletonGraphic>("Tower/Objects/Cafe_Piano_A");
                slot._spineInfoList.push_back({look, spine, type});
            }
            floor->_interiorItemList.push_back(slot);
        }
        floor->SetTowerInfo(1, 1);
        floor->Initialized();
    }

    // Writes the record directly in the Wait state, then initialises the floor again so the slot
    // takes it up. A start in the past stands in for elapsed time, so no test has to wait out a
    // full build.
    void Build(int order, Type type, DateTime start) {
        player.TowerInteriorInfo.SetTowerInteriorInfo(1, 1, order, true, type, State::Wait, start.ToString(), false,
                                                      false, false);
        floor->Initialized();
    }
    // Reads the player record, not the slot, so the two can be compared. The lookup is
    // dereferenced unchecked, so the record must exist.
    State Saved(int order) { return player.TowerInteriorInfo.GetTowerInteriorInfo(1, 1, order)->State; }

    Ref<TowerItem> floor;
};

TEST_F(TowerView, ABuildRunsOnItsRecordsClockAndATapPlacesIt) {
    Build(1, Type::TypeA, DateTime::Now() - TimeSpan::FromSeconds(100));
    const auto slot = floor->GetOrderItem(1);
    test::RunFrames(2);
    // Over while the game was closed: the slot waits for its tap, the record still says building.
    EXPECT_EQ(slot->CurState(), State::WaitComplete);
    EXPECT_EQ(Saved(1), State::Wait);
    EXPECT_TRUE(floor->IsLastCreateInteriorItem());
    EXPECT_FALSE(floor->IsWaitTower());

    slot->OnCliclEvent();
    slot->OnCliclEvent(); // the second tap of a double tap finds the guard set
    test::RunFrames(2);
    EXPECT_EQ(slot->CurState(), State::BatchComplete);
    EXPECT_EQ(Saved(1), State::BatchComplete);
    EXPECT_FALSE(floor->IsBatchCompleteTower()); // the second slot is still empty
}

TEST_F(TowerView, ARunningTimerCountsDownAndOutlivesItsSlot) {
    Build(2, Type::TypeB, DateTime::Now() - TimeSpan::FromSeconds(58));
    test::RunFrames(2);
    EXPECT_EQ(floor->GetOrderItem(2)->CurState(), State::Wait);
    EXPECT_TRUE(floor->IsWaitTower());
    // Only the view goes away here. The remaining 2 seconds or so pass within the 3.5 that follow,
    // and the record must still reach WaitComplete with no slot left to update it.
    floor->GetNode().Destroy();
    test::RunSeconds(3.5);
    EXPECT_EQ(Saved(2), State::WaitComplete);
}

TEST_F(TowerView, UnlockingARecipeKeepsWhatThePlayerOwns) {
    // InteriorIndex 1 ties the recipe to slot 1. The row arrives after the fixture has initialised
    // the manager, so IsRecipe has to see a table changed since then.
    tables.RECIPEINFO.Replace({{.Index = 5, .Recipe = 1, .InteriorIndex = 1}});
    player.RecipeInfo.SetRecipeInfo(5, false, true, true, false, "", 2);
    Build(1, Type::TypeA, DateTime::Now() - TimeSpan::FromSeconds(100));
    ASSERT_TRUE(floor->GetOrderItem(1)->IsRecipe());
    // Places the object directly, without the tap used in the first test.
    floor->GetOrderItem(1)->BatchComplete();
    test::RunFrames(3);
    const RecipeInfo* recipe = player.RecipeInfo.GetRecipeInfo(5);
    EXPECT_TRUE(recipe->IsUnLock);
    EXPECT_TRUE(recipe->IsComplete);
    EXPECT_TRUE(recipe->IsLike);
}

TEST_F(TowerView, CommandsForAFloorOutOfViewChangeNothing) {
    Node& lobby = Node::Create("Tower");
    // This controller is separate from the fixture's floor and is never given a current one.
    auto& view = lobby.Add<TowerItemController>();
    test::RunFrames(1);
    view.BatchCompleteTowerInteriorItem(1, 1, 1);
    // The callback fails the test if it runs at all.
    view.CreateTowerInteriorItem(1, Type::TypeA, [] { FAIL() << "no current floor"; });
    view.SetSwapSpecialObject(1, 999, Type::SpecialTypeA, true);
    test::RunFrames(2);
    EXPECT_FALSE(view.IsBatchCompleteTower(1, 1));
    EXPECT_EQ(view.GetTowerIndex(2, 7), 0);
    // The fixture's slot 1 was never built, so None shows that the commands left its record alone.
    EXPECT_EQ(player.TowerInteriorInfo.GetTowerInteriorInfo(1, 1, 1)->State, State::None);
}

TEST_F(TowerView, AVisitorCycleWithoutCostsIsNotRecorded) {
    tables.TOWERCOSTINFO.Replace({});
    // Build would store Wait, so the placed state is written by hand, with an empty start time.
    player.TowerInteriorInfo.SetTowerInteriorInfo(1, 1, 1, true, Type::TypeA, State::BatchComplete, "", false, false,
                                                  false);
    floor->Initialized();
    floor->SetSupportTime();
    EXPECT_FALSE(player.TowerInfo.GetTowerInfo(1, 1)->IsSupportStart);
}

// A visitor speaks in its object's voice; the voices that share the first sound share it, and one that the table lacks
// is silent.
TEST(VisitorVoice, IsTheTablesAndNoneForATypeItLacks) {
    using Sound = SupportSoundType;
    // Types are held as int so the list can step outside the enum: one past the last voice and -1
    // must both give no sound. Types 6 and 9 fall back to the first sound.
    const std::pair<int, std::optional<FXSound>> cases[] = {
        {int(Sound::None), std::nullopt},
        {int(Sound::SE_SupportSpeakType_1), FXSound::SE_SupportSpeakType_1},
        {int(Sound::SE_SupportSpeakType_2), FXSound::SE_SupportSpeakType_2},
        {int(Sound::SE_SupportSpeakType_3), FXSound::SE_SupportSpeakType_3},
        {int(Sound::SE_SupportSpeakType_6), FXSound::SE_SupportSpeakType_1},
        {int(Sound::SE_SupportSpeakType_9), FXSound::SE_SupportSpeakType_1},
        {int(Sound::SE_SupportSpeakType_9) + 1, std::nullopt},
        {-1, std::nullopt}};
    // Streaming the type names the failing row.
    for (const auto& [type, voice] : cases) EXPECT_EQ(TowerSupportItem::VoiceOf(Sound(type)), voice) << type;
}

} // namespace
} // namespace KVRT
