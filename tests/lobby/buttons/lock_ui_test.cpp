#include "lobby/buttons/lock_ui.h"

#include "data/player_fixture.h"
#include "engine/base/time.h"
#include "engine/canvas/canvas.h"

namespace KVRT {
namespace {

// A player whom the tutorial leads, with the first phases done.
class Locks : public PlayerFixture {
protected:
    Locks() {
        for (const int phase : {1, 2, 3}) player.TutorialInfo.SetTutorialInfo(phase, true);
    }

    template <class Lock>
    Lock& Tile(int unlockedAt) {
        Node& tile = Node::Create("Tile");
        auto& lock = tile.Add<Lock>();
        lock.unlockedAt = unlockedAt;
        lock.normal = tile.AddChild("Picture");
        lock.locked = tile.AddChild("Padlock");
        lock.Refresh();
        return lock;
    }
    static bool ShowsLocked(const LockUI& lock) { return lock.locked->IsActiveSelf() && !lock.normal->IsActiveSelf(); }
    static bool ShowsOpen(const LockUI& lock) { return lock.normal->IsActiveSelf() && !lock.locked->IsActiveSelf(); }

    PlayerInfoData& player = DataManager::PlayerInfo;
};

TEST_F(Locks, ALockOpensWithItsPhaseAndTheMissionsAlsoWithTheDaysOpeningMission) {
    auto& checklist = Tile<LockUI>(4);
    auto& missions = Tile<MissionButtonLockUI>(10);
    test::RunFrames(1);
    EXPECT_TRUE(ShowsLocked(checklist));
    EXPECT_TRUE(ShowsLocked(missions));

    player.TutorialInfo.SetTutorialInfo(4, true);
    checklist.Refresh();
    missions.Refresh();
    EXPECT_TRUE(ShowsOpen(checklist));
    EXPECT_TRUE(ShowsLocked(missions));

    // The day's opening mission opens the missions' button once it is done, not while it is only there.
    auto& daily = DataManager::MissionInfo.DailyMissionInfo;
    daily.SetDailyMission(MissionButtonLockUI::kOpeningMission, 0, false, false);
    missions.Refresh();
    EXPECT_TRUE(ShowsLocked(missions));
    daily.SetDailyMissionComplete(MissionButtonLockUI::kOpeningMission);
    missions.Refresh();
    EXPECT_TRUE(ShowsOpen(missions));
}

class Notice : public Locks {
protected:
    // Made as a layout makes it: wired before it comes alive.
    Notice() : node(Inactive()), group(node.Add<CanvasGroup>()), notice(node.Add<LockedNoticeDisplay>()) {
        notice.canvasGroup = group;
        node.SetActive(true);
        test::RunFrames(1);
    }
    ~Notice() override { engine::Time::SetScale(1); }

    float Alpha() const { return group.Alpha(); }
    static Node& Inactive() {
        Node& node = Node::Create("Notice");
        node.SetActive(false);
        return node;
    }

    Node& node;
    CanvasGroup& group;
    LockedNoticeDisplay& notice;
};

// Half a second in, two seconds shown, half a second out.
TEST_F(Notice, FadesInStaysAndFadesOutOnItsTimes) {
    EXPECT_EQ(Alpha(), 0) << "hidden as it is made";
    notice.Show();
    test::RunSeconds(0.45);
    EXPECT_GT(Alpha(), 0.5f);
    EXPECT_LT(Alpha(), 1);
    test::RunSeconds(0.07);
    EXPECT_EQ(Alpha(), 1);
    test::RunSeconds(1.9); // 2.42 s
    EXPECT_EQ(Alpha(), 1);
    test::RunSeconds(0.5); // 2.92 s
    EXPECT_GT(Alpha(), 0);
    EXPECT_LT(Alpha(), 0.5f);
    test::RunSeconds(0.1);
    EXPECT_EQ(Alpha(), 0);
}

// Shown again when three quarters in, it takes a quarter of its time to come the rest of the way, and stays its whole
// time again; shown again on its way out, it comes back in and stays.
TEST_F(Notice, ShownAgainItStartsFromWhereItIs) {
    notice.Show();
    test::RunSeconds(0.25);
    ASSERT_NEAR(Alpha(), 0.75f, 0.05f);
    notice.Show();
    test::RunSeconds(0.1);
    EXPECT_LT(Alpha(), 1);
    test::RunSeconds(0.05);
    EXPECT_EQ(Alpha(), 1);
    test::RunSeconds(1.9);
    EXPECT_EQ(Alpha(), 1);
    test::RunSeconds(0.35);
    ASSERT_LT(Alpha(), 1);
    notice.Show();
    test::RunSeconds(0.5);
    EXPECT_EQ(Alpha(), 1);
    test::RunSeconds(1.8);
    EXPECT_EQ(Alpha(), 1);
}

// A slowed game slows its coming and its stay, but not its going.
TEST_F(Notice, ItsWayOutDoesNotWaitOnASlowedGame) {
    engine::Time::SetScale(0.5f);
    notice.Show();
    test::RunSeconds(0.9);
    EXPECT_LT(Alpha(), 1);
    test::RunSeconds(0.15);
    EXPECT_EQ(Alpha(), 1);
    test::RunSeconds(3.9); // 4.95 s: in for 1 s, shown for 4 s
    EXPECT_EQ(Alpha(), 1);
    test::RunSeconds(0.6);
    EXPECT_EQ(Alpha(), 0);
}

} // namespace
} // namespace KVRT
