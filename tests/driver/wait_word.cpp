// How long each timed reward has still to wait, as the player's state holds it: "expect wait box 0 43200".

#include "data/state/data_manager.h"
#include "data/state/timers.h"
#include "driver/words.h"
#include "tower/model/tower_manager.h"

namespace driver {
namespace {

using namespace KVRT;

// Until the next calendar day, or nothing when a new one has come.
TimeSpan UntilTomorrow(bool due) {
    // At 18:00, with nothing due, this gives six hours, or 21600 s.
    return due ? TimeSpan() : GameClock::Today().AddDays(1) - GameClock::Now();
}

// The longest wait of the objects being built.
TimeSpan BuildLeft() {
    // Starting from zero means that no building at all gives no wait, and that objects past their
    // end cannot pull the result below zero.
    TimeSpan longest;
    const TowerManager& tower = TowerManager::Instance();
    for (const TowerInteriorInfo& slot : DataManager::PlayerInfo.TowerInteriorInfo.TowerInteriorInfoList()) {
        if (slot.State != TowerInteriorState::Wait && slot.State != TowerInteriorState::WaitComplete) continue;
        // A start time that does not parse becomes the default DateTime instead of failing the
        // word.
        const DateTime start = DateTime::Parse(slot.StartTime).value_or(DateTime());
        const TimeSpan length =
            TimeSpan::FromSeconds(tower.GetBatchTime(slot.ParentIndex, slot.FloorIndex, slot.Order));
        // Started 100 s ago with a batch time of 300 s, an object has 200 s left.
        longest = std::max(longest, start + length - GameClock::Now());
    }
    return longest;
}

TimeSpan Left(const std::string& reward) {
    const PlayerInfoData& player = DataManager::PlayerInfo;
    const MissionInfoData& missions = DataManager::MissionInfo;
    if (reward == "daily") return UntilTomorrow(player.IsVaildDailyRewardUse());
    // Either condition alone makes the wheel due, with no wait; only when both fail does it wait
    // for the next day.
    if (reward == "wheel") return UntilTomorrow(!player.IsUseFreeRoulette || player.IsVaildFreeRouletUse());
    if (reward == "box") return player.NextFreeItemRemaindTime();
    if (reward == "build") return BuildLeft();
    if (reward == "vip") return TimeLeftUntil(player.VipSubscriptionEnd);
    if (reward == "missions") return TimeLeftUntil(missions.DailyRefreshTime);
    if (reward == "challenge") return TimeLeftUntil(missions.ChallengeRefreshTime);
    // Fail throws, so no value has to be returned after it.
    Fail("no timed reward is called {}", reward);
}

void ExpectWait(Arguments& in) {
    const std::string reward = in.Word();
    const double least = in.Number(), most = in.Number();
    // A moment already past counts as 0, so "expect wait build 0 0" holds when nothing is left to
    // wait for. Both bounds are inclusive.
    const double left = std::max(Left(reward).TotalSeconds(), 0.0);
    if (left < least || left > most) Fail("{} waits {:.0f} s", reward, left);
}

const Word kExpectWait{"expect wait",
                       "daily|wheel|box|build|vip|missions|challenge LEAST MOST (seconds left, from the state)",
                       ExpectWait};

} // namespace
} // namespace driver
