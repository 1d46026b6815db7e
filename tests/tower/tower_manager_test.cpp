/*
 * Checks the tower model's answers about progress, prices, build times, rewards and loading
 * against small tables made for the purpose. The fixture fills the tables first and then loads the
 * manager from them. Tests write slot records into the player's data and ask the manager, which
 * works them out together with the table rows. The manager is one shared instance, so the fixture
 * loads it anew for each test. The last test builds a tower of ten thousand floors instead, to
 * count how often the search looks at a slot.
 */
#include "tower/model/tower_manager.h"

#include "data/player_fixture.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "support/tall_tower.h"
#include "tower/view/tower_item.h"

namespace KVRT {
namespace {

using State = TowerInteriorState;
using Type = TowerInteriorType;

class Tower : public PlayerFixture {
protected:
    // Tower 1 with two slots.
    Tower() {
        tables.TOWERINFO.Replace({{.Index = 1, .PrefabName = "Floor_Cafe"}});
        // The second slot's row stands first on purpose: slots go by Order, not by their place in
        // the table. So the price of 2 comes before the price of 5.
        tables.TOWERINTERIORINFO.Replace({
            {.Index = 12,
             .TowerIndex = 1,
             .Order = 2,
             .Cost = 5,
             .BatchTime = 100,
             .CloneCost = 50,
             .CloneBatchTime = 1000},
            {.Index = 11,
             .TowerIndex = 1,
             .BonusReward = {3, 1, 3},
             .BonusRewardValue = {7, 8, 9},
             .Order = 1,
             .Cost = 2,
             .BatchTime = 300,
             .CloneCost = 20},
        });
        tables.TOWERINTERIORETCINFO.Replace(
            {{.ItemName = "chair", .TowerInteriarType = 2, .TowerIndex = 1, .InteriorIndex = 11},
             {.ItemName = "lamp", .TowerInteriarType = 2, .TowerIndex = 1, .InteriorIndex = 12}});
        tables.TOWERCOSTINFO.Replace({{.FloorLevel = 1, .NextFloorCost = 400, .SupportTimeMax = 61}});
        Initialize();
    }

    // A fatal assertion returns from its function, which a constructor does not allow, so the wait
    // stands in a method of its own. If it fails, only this method is left.
    void Initialize() {
        bool loaded = false;
        tower.Initialize([&loaded] { loaded = true; });
        ASSERT_TRUE(test::RunUntil([&] { return loaded; }, 1));
    }
    // Writes to the floor the manager stands on, so the same call after MoveToCloneFloor records a
    // slot of floor 2.
    void SetSlot(int order, Type type, State state, std::string start = "") {
        player.TowerInteriorInfo.SetTowerInteriorInfo(1, tower.CurFloorIndex, order, true, type, state, start, false,
                                                      false, false);
    }
    // The floor is marked as a clone before the manager moves to it, so that the move already
    // finds the mark.
    void MoveToCloneFloor() {
        player.FloorLevel = 2;
        player.TowerInfo.GetOrAddTowerInfo(1, 2).IsClone = true;
        tower.SetCurFloorIndex(1, 2);
    }

    // Set before the constructor's body runs, though declared below it, so Initialize can use it
    // there.
    TowerManager& tower = TowerManager::Instance();
};

TEST_F(Tower, ProgressFollowsTheCountedSlots) {
    EXPECT_TRUE(tower.IsBatchCompleteTower());
    EXPECT_FALSE(tower.IsLastCreateInteriorItem());

    const struct {
        Type type;
        State state;
        bool building, lastBought, complete;
        int waiting, tickets;
    } lastSlots[] = {
        {Type::None, State::None, false, false, false, 0, 2},
        {Type::Default, State::BatchComplete, false, false, false, 0, 2},
        {Type::TypeB, State::Wait, true, true, false, 1, 7},
        {Type::TypeB, State::WaitComplete, false, true, false, 1, 7},
        {Type::TypeB, State::BatchComplete, false, true, true, 0, 7},
    };
    // Slot 0 is recorded but never counted: the totals below start from slot 1 alone. Its cost of
    // 2 is spent already, and buying slot 2 makes it 2 + 5 = 7.
    SetSlot(0, Type::Default, State::None);
    SetSlot(1, Type::TypeA, State::BatchComplete);
    for (const auto& slot : lastSlots) {
        SCOPED_TRACE(&slot - lastSlots);
        SetSlot(2, slot.type, slot.state);
        EXPECT_EQ(tower.IsWaitTower(), slot.building);
        EXPECT_EQ(tower.IsLastCreateInteriorItem(), slot.lastBought);
        EXPECT_EQ(tower.IsBatchCompleteTower(), slot.complete);
        EXPECT_EQ(tower.GetCompleteItemCount(), 1 + slot.complete);
        EXPECT_EQ(tower.GetTotalSettingtemCount(), 1 + slot.lastBought);
        EXPECT_EQ(tower.GetWaitCount(), slot.waiting);
        EXPECT_EQ(tower.GetTotalUseTicket(), slot.tickets);
    }
    // A decoration's record written after the last slot's leaves the answer to that slot.
    SetSlot(-1, Type::Default, State::BatchComplete);
    EXPECT_TRUE(tower.IsLastCreateInteriorItem());
    SetSlot(2, Type::None, State::None);
    EXPECT_FALSE(tower.IsLastCreateInteriorItem());
}

TEST_F(Tower, SlotsCostTicketsThenTheNextFloorGoldThenACloneMore) {
    // Pins a price from both sides: one less is refused and the exact sum is enough. The balance
    // is a reference into the player's data, so the manager sees the change.
    const auto expectPrice = [&](int& balance, int price) {
        balance = price - 1;
        EXPECT_FALSE(tower.IsPlayWait()) << price;
        balance = price;
        EXPECT_TRUE(tower.IsPlayWait()) << price;
    };
    for (const int price : {2, 5}) {
        EXPECT_FALSE(tower.IsEnd());
        expectPrice(player.RealTicket, price);
        SetSlot(tower.CurOrder, Type::TypeA, State::Wait);
        tower.SetLastOrder();
    }
    // With both slots bought the order stands at 3, past the last one. There is no slot row to
    // answer, and the price turns to the next floor's 400 gold.
    EXPECT_TRUE(tower.IsEnd() && !tower.GetInteriorData());
    EXPECT_EQ(OnDisk().Order, 3);
    expectPrice(player.RealGold, 400);

    // The same tower again as floor 2: the order starts over, and the first slot costs its
    // CloneCost of 20 instead of 2.
    MoveToCloneFloor();
    EXPECT_EQ(OnDisk().Order, 1);
    EXPECT_EQ(tower.FloorIndexList(), (std::vector{1, 1}));
    expectPrice(player.RealTicket, 20);
}

TEST_F(Tower, NamesTheObjectThatIsBuiltFirst) {
    Clock::Set({2026, 3, 1, 12});
    std::string name;
    // The name is appended by reference, so it is read after the call has filled it in.
    const auto soonest = [&] { return std::to_string(tower.GetMinBatchTime(name)) + name; };
    SetSlot(1, Type::TypeA, State::Wait, "not a time");
    EXPECT_EQ(soonest(), "-1");
    // Both began 60 seconds before the clock's noon: the chair has 300 - 60 = 240 left, the lamp
    // 100 - 60 = 40.
    SetSlot(1, Type::TypeA, State::Wait, "2026-03-01 11:59:00");
    SetSlot(2, Type::TypeA, State::Wait, "2026-03-01 11:59:00");
    EXPECT_EQ(soonest(), "40lamp");
    // The lamp now has nothing left and is passed over, though its state is still Wait; the chair
    // has 240 - 40 = 200.
    Clock::Advance(40);
    EXPECT_EQ(soonest(), "200chair");

    MoveToCloneFloor();
    // It is 12:00:40 by now, 900 seconds after this start. Of the clone's 1000 that leaves 100;
    // the plain 100 would long be over.
    SetSlot(2, Type::TypeA, State::Wait, "2026-03-01 11:45:40");
    EXPECT_EQ(soonest(), "100lamp");
}

TEST_F(Tower, DrawsIncludeBothEndsAndABoxTakesEachKindsFirstAmount) {
    // Only two values can come, so fifty even draws all but surely show both.
    std::set<int> waits;
    for (int draw = 0; draw < 50; ++draw) waits.insert(tower.GetSupportTime());
    EXPECT_EQ(waits, (std::set{60, 61}));

    // The row gives kind 3 twice, with 7 and 9: the 7 stays, and the 9 neither replaces it nor
    // adds to it.
    tower.FillRewardBox(1, 1, 1);
    EXPECT_THAT(std::vector(tower.RewardBoxDic.begin(), tower.RewardBoxDic.end()),
                testing::ElementsAre(std::pair(RewardType::Ruby, 7), std::pair(RewardType::Gold, 8)));
}

TEST_F(Tower, AMissingTemplateIsPassedOverAndAReloadLeavesNoOldCopy) {
    // The lost template comes first, to show that its failure does not keep the row after it from
    // loading.
    tables.TOWERINFO.Replace({{.Index = 7, .PrefabName = "Floor_Lost"}, {.Index = 1, .PrefabName = "Floor_Cafe"}});
    const test::ExpectedError expected("Floor_Lost");
    // Not waited for: the next load starts right behind it, and still one child may remain.
    tower.Initialize();
    Initialize();
    EXPECT_FALSE(tower.GetTowerObject(7));
    EXPECT_FALSE(tower.GetTowerObject(1)->IsActiveSelf());
    EXPECT_EQ(tower.GetNode().ChildCount(), 1);
}

TEST_F(Tower, AnObjectsSkeletonIsItsVariantsOrElseTheFirst) {
    Node& floor = *tower.GetTowerObject(1);
    auto& slot = floor.AddChild("Slot").Add<TowerInteriorItem>();
    // Gives each look a skeleton data of its own, so comparing them tells which variant was
    // answered.
    auto variant = [&](Type type) {
        Node& look = slot.GetNode().AddChild("Look");
        auto& spine = look.Add<SkeletonGraphic>();
        spine.SetData(std::make_shared<SkeletonData>());
        slot._spineInfoList.push_back({look, spine, type});
        return spine.Data();
    };
    const auto typeA = variant(Type::TypeA), special = variant(Type::SpecialTypeA);
    floor.Get<TowerItem>()->_interiorItemList = {slot};

    EXPECT_EQ(tower.GetInteriorSpine(1, 11, Type::SpecialTypeA), special);
    // No look of TypeB exists, so the first in the list answers. Slot 12 has no item on the floor
    // and tower 2 no template, so both give nothing.
    EXPECT_EQ(tower.GetInteriorSpine(1, 11, Type::TypeB), typeA);
    EXPECT_FALSE(tower.GetInteriorSpine(1, 12, Type::TypeA));
    EXPECT_FALSE(tower.GetInteriorSpine(2, 11, Type::TypeA));
}

// The checklist opens on the nearest floor at or below the player's whose object waits for its tap. At ten thousand
// floors every slot is asked once, not once for every floor.
TEST_F(Tower, TheNearestFloorWithAWaitingSlotAsksEachSlotOnce) {
    constexpr int kFloors = 10000, kSlots = 6;
    test::BuildTallTower(kFloors);
    struct Case {
        std::set<int> waiting; // levels with a waiting slot
        int from, found;
    };
    // A found level of 0 means none. From 8999 the slot on 9000 is too high, so 17 answers; from
    // 50 nothing lies below.
    for (const auto& [waiting, from, found] :
         {Case{{}, kFloors, 0}, Case{{kFloors}, kFloors, kFloors}, Case{{17, 9000}, kFloors, 9000},
          Case{{17, 9000}, 8999, 17}, Case{{1}, kFloors, 1}, Case{{9000}, 50, 0}}) {
        int asked = 0;
        const int level = TowerManager::NearestLevelWith(from, [&](const GameData::TowerInteriorInfo& slot) {
            ++asked;
            return slot.Order == 3 && waiting.contains(slot.FloorIndex);
        });
        EXPECT_EQ(level, found) << "from " << from;
        // 60,000 in all cases, even when the starting floor itself is the answer: one pass over
        // the records, whatever the start.
        EXPECT_EQ(asked, kFloors * kSlots);
    }
    // The model's own question finds a finished build far below.
    player.TowerInteriorInfo.SetTowerInteriorInfo(1, 40, 2, true, Type::TypeA, State::WaitComplete, "", false, false,
                                                  false);
    EXPECT_EQ(TowerManager::NearestLevelWith(kFloors, [&](const auto& slot) { return tower.IsWaitingForTap(slot); }),
              40);
}

} // namespace
} // namespace KVRT
