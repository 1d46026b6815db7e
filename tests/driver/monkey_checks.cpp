/*
 * Describes the game's state in words for the random player and checks rules that must hold
 * wherever it has wandered. The monkey takes Situation after each move, both to tally where it has
 * been and to notice that it is stuck, and it runs CheckBalances just before. CheckSaveLoads
 * follows at intervals and after the last step, and CheckTutorialPhases once when all steps are
 * done. The lobby has a check of its own, a word that waits until Unrest finds nothing left
 * moving.
 */
#include "driver/monkey_checks.h"

#include "core/scene/fade_in_out.h"
#include "data/queries/tutorial_queries.h"
#include "data/save/local_game_data.h"
#include "data/save/off_line_data_manager.h"
#include "data/save/off_line_data_utility.h"
#include "data/state/data_manager.h"
#include "driver/words.h"
#include "engine/base/time.h"
#include "engine/platform/files.h"
#include "engine/scene/scenes.h"
#include "gamemode/play/song_player.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "services/channel/stand_in/reward_video_card.h"
#include "support/frames.h"
#include "ui/top_bar/common_top_ui_popup.h"

namespace driver {
namespace {

using namespace KVRT;

// Time that running fades and counters get to settle before it counts as a failure.
constexpr double kCalmSeconds = 15;

// The order decides: an ended song is named by its ending before its state is looked at, so it
// does not read as "paused". The bonus and repeat labels are left for a song that is really in
// play.
std::string_view ProgressOf(const GameModeManager& song) {
    if (song.CurrState() == GameState::State_End) return "result";
    if (!song.IsStarted()) return "not started";
    if (song.EndType() == GameModeManager::GameEndType::GameClear) return "cleared";
    if (song.EndType() != GameModeManager::GameEndType::None) return "stopped";
    if (song.CurrState() != GameState::State_Play) return "paused";
    if (song.Phase() == GameModeManager::GameStateType::BonusTime) return "bonus time";
    return song.NoteLoopCount() > 0 ? "repeating" : "playing";
}

bool IsVideoShowing() {
    return bool(Scenes::FindByType<NibSDK::RewardVideoCard>());
}

bool IsInLobby() {
    return Scenes::ActiveName() == "Lobby";
}

// What is still moving in the lobby, if anything.
std::optional<std::string> Unrest() {
    if (!IsInLobby()) return {};
    if (Time::Scale() != 1) return "time stands still";
    if (IsSceneInTransition()) return "a fade is running";
    const auto& player = DataManager::PlayerInfo;
    const std::pair<GoodsType, int> balances[] = {
        {GoodsType::Gold, player.Gold()}, {GoodsType::Ruby, player.Ruby()}, {GoodsType::Ticket, player.Ticket()}};
    for (const auto& [goods, amount] : balances) {
        const auto counter = CommonTopUIPopup::Instance()->CounterOf(goods);
        // A counter may lag behind its balance: 480 shown for 500 gold is unrest until both agree.
        if (counter->ShownAmount() == amount) continue;
        return fmt::format("{} shows {} for {}", counter->GetNode().Name(), counter->ShownAmount(), amount);
    }
    return {};
}

void UntilCalm(Arguments&) {
    if (!test::RunUntil([] { return !Unrest(); }, kCalmSeconds)) Fail("after {} s {}", kCalmSeconds, *Unrest());
}

const Word kUntilCalm{"until calm", "(in the lobby: time runs, and the counters show the balances)", UntilCalm};
// While in the lobby it takes 60 of the 1000 values that TryScriptedMove rolls; elsewhere it is
// passed over and uses up none of them.
const MonkeyMove kCheckCalm{"until calm", 60, IsInLobby};
// The card's only button skips it, so the reward takes patience.
const MonkeyMove kWatchVideo{"wait 3.2", 500, IsVideoShowing};

} // namespace

// Builds the scene name, then mode and progress while a song runs, then the video. The monkey
// counts steps for as long as this text stays equal, so a detail that keeps changing, such as a
// score, would reset that count and hide a dead end.
std::string Situation() {
    std::string situation = Scenes::ActiveName();
    if (const auto song = test::RunningSong()) {
        situation += song->Mode() == GameModeType::ChallengeMode ? ", challenge, " : ", ";
        situation += ProgressOf(*song);
    }
    if (IsVideoShowing()) situation += ", video";
    return situation;
}

void CheckBalances() {
    const auto& player = DataManager::PlayerInfo;
    const std::pair<const char*, int> balances[] = {
        {"gold", player.Gold()},
        {"rubies", player.Ruby()},
        {"tickets", player.Ticket()},
        {"golden tickets", player.GoldenTicket()},
        {"gold keys", player.GoldKey},
        {"super potions", player.SuperRecoveryPotion},
        {"bomb removals", player.BombRemovalItem},
        {"slowdowns", player.SlowdownItem},
        {"endurance items", player.EnduranceItem},
    };
    // Zero is fine; the first negative amount in the order above is the one reported.
    for (const auto& [name, amount] : balances) {
        if (amount < 0) Fail("the player has {} {}", amount, name);
    }
}

void CheckSaveLoads() {
    constexpr auto kPath = OffLineDataManager::kSavePath;
    // No save file yet is a valid state, not a failure.
    if (!Files::Exists(OffLineDataUtility::FullPath(kPath))) return;
    const auto record = OffLineDataUtility::LoadData<LocalGameData>(kPath);
    // Reading the record is not enough, it must also pass its own IsSound.
    if (!record || !record->IsSound()) Fail("the save file would not load");
}

void CheckTutorialPhases() {
    const auto tutorial = TutorialManager::Instance();
    // While a tutorial is busy its phases are not judged, and the check passes.
    if (!tutorial || tutorial->IsBusy()) return;
    // Gathered first, so that one failure names all the lost phases, such as "3, 7".
    std::vector<int> lost;
    for (const TutorialDataGroupCSVData* phase : TutorialDataGroupUtility::TutorialGroupTableData()) {
        if (TutorialManager::IsOutOfReach(*phase)) lost.push_back(phase->Index);
    }
    if (!lost.empty()) Fail("tutorial phases {} are neither done nor able to run", fmt::join(lost, ", "));
}

} // namespace driver
