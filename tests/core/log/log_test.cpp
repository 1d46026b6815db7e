/*
 * Sets the clock by hand to check exactly what reaches the log file and the log tag, and runs
 * debug commands to check the balances they leave behind.
 */
#include "core/log/common_log.h"
#include "core/log/debug_commands.h"
#include "core/log/log_system.h"
#include "data/state/data_manager.h"
#include "engine/base/clock.h"
#include "engine/platform/debug_console.h"
#include "engine/platform/files.h"
#include "support/log_capture.h"

namespace KVRT {
namespace {

TEST(LogSystem, PrefixesLinesAndStartsAReopenedFileAfresh) {
    Clock::Set(DateTime(2026, 3, 7, 9, 5, 3) + TimeSpan::FromMilliseconds(42));
    LogSystem log;
    log.Log("a long line from an earlier run, longer than what follows it");
    log.End();
    // Shorter than the first message, so any old text left in the file would show after it.
    log.Log("{0} of {1}", 3, 5);
    log.End();
    // Numbers are unpadded in the file, so .42 means 42 milliseconds; the tag pads them.
    EXPECT_EQ(Files::Read(Files::DataFolder() + "/Log/Log.txt"), "[7/3/2026 9:5:3.42] 3 of 5\n");
    EXPECT_EQ(CommonDebug::_tag(), "[26-03-07 09:05:03.042]");
}

TEST(LogSystem, ReportsAFileItCannotOpen) {
    const test::ExpectedError failed("[Error] CreateFile Fail");
    EXPECT_FALSE(LogSystem().CreateFile("no/such/folder.txt", ""));
}

TEST(DebugCommands, ChangeTheBoughtPartOfABalance) {
    DebugCommands::Register();
    // The set replaces the 9, so tickets end at 5 + 2 = 7.
    for (const auto* line : {"addticket 9", "setticket 5", "addticket 2", "addgold 30", "addgems 4"}) {
        EXPECT_EQ(DebugConsole::Execute(line), "");
    }
    const auto& player = DataManager::PlayerInfo;
    EXPECT_EQ(std::tuple(player.RealTicket, player.RealGold, player.RealRuby), std::tuple(7, 30, 4));
}

} // namespace
} // namespace KVRT
