#include "core/log/common_log.h"
#include "core/log/log_system.h"
#include "engine/base/clock.h"
#include "engine/platform/files.h"
#include "support/log_capture.h"

namespace KVRT {
namespace {

TEST(LogSystem, PrefixesLinesAndStartsAReopenedFileAfresh) {
    Clock::Set(DateTime(2026, 3, 7, 9, 5, 3) + TimeSpan::FromMilliseconds(42));
    LogSystem log;
    log.Log("a long line from an earlier run, longer than what follows it");
    log.End();
    log.Log("{0} of {1}", 3, 5);
    log.End();
    EXPECT_EQ(Files::Read(Files::DataFolder() + "/Log/Log.txt"), "[7/3/2026 9:5:3.42] 3 of 5\n");
    EXPECT_EQ(CommonDebug::_tag(), "[26-03-07 09:05:03.042]");
}

TEST(LogSystem, ReportsAFileItCannotOpen) {
    const test::ExpectedError failed("[Error] CreateFile Fail");
    EXPECT_FALSE(LogSystem().CreateFile("no/such/folder.txt", ""));
}

} // namespace
} // namespace KVRT
