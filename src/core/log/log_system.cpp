/*
 * Writes time-stamped lines through one reused message buffer. `Log` calls `BeginLine`, which
 * makes sure a file is open and puts the time into the buffer, then appends the text and lets
 * `EndLine` write it out. A false from `BeginLine` drops the line.
 */
#include "core/log/log_system.h"

#include <cstring>

#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"

namespace KVRT {

LogSystem& LogSystem::Instance() {
    static LogSystem instance;
    return instance;
}

void LogSystem::Begin(const std::string& fileName, const std::string& fullPath) {
    CreateFile(fileName, fullPath);
}

bool LogSystem::CreateFile(const std::string& fileName, const std::string& fullPath) {
    // Opening a stream that already has a file open fails, so the old one is closed first.
    End();
    const std::string folder = fullPath.empty() ? Files::DataFolder() + "/Log/" : fullPath;
    Files::CreateFolder(folder);
    _output.open(folder + fileName, std::ios::binary | std::ios::trunc);
    if (!_output.is_open()) {
        engine::Log::Error("[Error] CreateFile Fail / Message : {} / StackTrace : {}", std::strerror(errno),
                           folder + fileName);
    }
    return bCreateFile();
}

void LogSystem::End() {
    if (_output.is_open()) _output.close();
}

bool LogSystem::BeginLine() {
    // If the file cannot be opened, the next line tries again.
    if (!bCreateFile() && !CreateFile("Log.txt", "")) return false;
    const DateTime now = DateTime::Now();
    _msg.Clear();
    _msg.AppendFormat("[{0}/{1}/{2} {3}:{4}:{5}.{6}] ", now.Day(), now.Month(), now.Year(), now.Hour(), now.Minute(),
                      now.Second(), now.Millisecond());
    return true;
}

void LogSystem::EndLine() {
    UStringStreamExtensions::Write(_output, _msg.AppendLine());
}

void LogSystem::WriteToEngineLog(const UString& line) {
    engine::Log::Write(LogLevel::Info, line.ToString());
}

} // namespace KVRT
