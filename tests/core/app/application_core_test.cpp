/*
 * Runs managers, timed waits and singletons through simulated frames and seconds, then checks the
 * outcome by counting calls or by testing which references still hold. The ticker counts its own
 * updates and pauses, so a missed or doubled call shows as a wrong number.
 */
#include "core/app/game_manager.h"
#include "core/app/singletons.h"
#include "core/tasks/common_utility.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace KVRT {
namespace {

using namespace test;

struct Ticker : BaseManager, ManagerUpdate, IPause {
    void Update() override {
        ++updates;
        // The child's own spawns stays false, so only one generation is made.
        if (spawns && !child) child = Create<Ticker>();
    }
    void Pause() override { ++pauses; }

    int updates = 0, pauses = 0;
    bool spawns = false;
    std::unique_ptr<Ticker> child;
};

TEST(GameManager, TicksEachManagerOnceAlsoOneAddedDuringThePass) {
    const auto ticker = BaseManager::Create<Ticker>();
    ticker->spawns = true;
    GameManager::Instance().AddManagerInterface(ticker.get());
    RunFrames();
    EXPECT_EQ(ticker->updates, 1);
    EXPECT_EQ(ticker->child->updates, 1);
}

TEST(GameManager, APauseStopsTimedCallsAndCountsOnce) {
    auto& game = GameManager::Instance();
    const auto ticker = BaseManager::Create<Ticker>();
    game.AddPauseResumeInterface(ticker.get());
    int calls = 0;
    CommonUtility::InvokeDelayRepeat([&] { return ++calls > 0; }, 1, 3);

    game.Pause(false);
    // The game is already paused, so this call neither notifies the ticker again nor turns the
    // pause into a tutorial one.
    game.Pause(true);
    RunSeconds(5);
    EXPECT_FALSE(game.IsTutorialPause());
    EXPECT_EQ(ticker->pauses, 1);
    EXPECT_EQ(game.PlayTime(), 0);
    EXPECT_EQ(calls, 0);

    game.UnPause();
    RunSeconds(5);
    EXPECT_EQ(calls, 3);
}

TEST(WaitSecond, CutsToTenthsInSinglePrecision) {
    EXPECT_EQ(WaitSecond::Get(0).kind, Wait::Kind::Frame);
    // 0.7f times ten rounds to 7 in single precision; in double it is just under 7 and would be
    // cut to 0.6. A wait of 10.15 comes back uncut, unlike 10.05.
    for (const auto& [asked, waited] :
         {std::pair{0.09f, 0.f}, {0.15f, 0.1f}, {0.7f, 0.7f}, {10.05f, 10.f}, {10.15f, 10.15f}}) {
        EXPECT_FLOAT_EQ(WaitSecond::Get(asked).seconds, waited) << asked;
    }
}

struct Lasting : DontDestroyOnLoadObject<Lasting> {};
struct Placed : SceneSingleton<Placed> {};
struct Locked : SmallKit::Utils::LockedSingleton<Locked> {};

TEST(Singletons, TheFirstOneWins) {
    EXPECT_FALSE(Lasting::Instance());
    // Placed::Instance() below finds no object, so it reports this error and still returns one.
    const ExpectedError missing("Placedis nothing");
    const std::vector<Ref<Component>> first{Node::Create("a").Add<Lasting>(), Placed::Instance(), Locked::Instance()};
    const std::vector<Ref<Component>> second{Node::Create("b").Add<Lasting>(), Node::Create("c").Add<Placed>(),
                                             Node::Create("d").Add<Locked>()};
    RunFrames();
    for (const auto& kept : first) EXPECT_TRUE(kept);
    for (const auto& duplicate : second) EXPECT_FALSE(duplicate);
    EXPECT_EQ(Lasting::Instance()->ToString(), "[Lasting] a");
}

} // namespace
} // namespace KVRT
