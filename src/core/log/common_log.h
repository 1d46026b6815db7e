// The two diagnostic facades. Their log calls are switched off in this build and write nothing.
#pragma once

#include <string>

#include "core/namespaces.h"

namespace KVRT {

// For files. Any first use opens the system log.
class CommonLog {
public:
    static void Log(const auto&...) { State(); }

    // The name of the user log. Setting it closes that log and, unless the name is empty, opens the new one.
    static const std::string& SN();
    static void SetSN(std::string name);

    static void Close();

private:
    struct Logs;
    static Logs& State();
};

// For the console.
class CommonDebug {
public:
    static void Log(const auto&...) {}
    static void Logf(const auto&...) {}
    static void Logs(const auto&...) {}
    static void LogError(const auto&...) {}
    static void LogWarning(const auto&...) {}
    static void LogException(const auto&...) {}
    static void ClearConsole() {}

    // "[26-12-17 09:05:03.042]"
    static std::string _tag();
    static void Close() { CommonLog::Close(); }
};

} // namespace KVRT
