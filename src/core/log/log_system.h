#pragma once

#include <fstream>
#include <string>
#include <string_view>

#include "core/text/u_string.h"

namespace KVRT {

// A plain-text log file with the time before each line. Writing a line allocates nothing.
class LogSystem {
public:
    static LogSystem& Instance();

    LogSystem() = default;
    LogSystem(const std::string& fileName, const std::string& fullPath) { Begin(fileName, fullPath); }

    // Starts the file afresh. `fullPath` is a folder with its final slash; empty means "Log" in the data folder.
    void Begin(const std::string& fileName, const std::string& fullPath);
    bool CreateFile(const std::string& fileName, const std::string& fullPath);
    void End();
    bool bCreateFile() const { return _output.is_open(); }

    // With no file open, these open "Log.txt".
    void Log(const auto& msg) { Log("{0}", msg); }
    void Log(std::string_view format, const auto& first, const auto&... rest) {
        if (!BeginLine()) return;
        _msg.AppendFormat(format, first, rest...);
        EndLine();
    }

    // To the engine log instead.
    void DebugLog(std::string_view format, const auto&... args) {
        _msg.Clear();
        WriteToEngineLog(_msg.AppendFormat(format, args...));
    }

    bool bDebugLog = false; // for callers; the logger ignores it

private:
    static constexpr int kLineCapacity = 64000;

    bool BeginLine();
    void EndLine();
    static void WriteToEngineLog(const UString& line);

    std::ofstream _output;
    UString _msg{kLineCapacity};
};

} // namespace KVRT
