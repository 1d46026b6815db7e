/*
 * Keeps a system log and a user log in one shared state, built on first use, and closes them
 * together with the general `LogSystem`.
 */
#include "core/log/common_log.h"

#include "core/log/log_system.h"
#include "engine/base/date_time.h"

namespace KVRT {

struct CommonLog::Logs {
    LogSystem systemLog{"KVRT_log_System.txt", ""};
    LogSystem userLog;
    std::string _sn;
};

CommonLog::Logs& CommonLog::State() {
    static Logs logs;
    return logs;
}

const std::string& CommonLog::SN() {
    return State()._sn;
}

void CommonLog::SetSN(std::string name) {
    Logs& logs = State();
    // Needed for an empty name, where no `Begin` follows to close the old file.
    logs.userLog.End();
    if (!name.empty()) logs.userLog.Begin(fmt::format("KVRT_log_({}).txt", name), "");
    logs._sn = std::move(name);
}

void CommonLog::Close() {
    State().systemLog.End();
    State().userLog.End();
    LogSystem::Instance().End();
}

std::string CommonDebug::_tag() {
    return DateTime::Now().ToString("[yy-MM-dd HH:mm:ss.fff]");
}

} // namespace KVRT
