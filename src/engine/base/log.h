#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The engine log. An error means a defect or broken content: it fails any test that does not expect it.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string_view line);

    // Replaces the sink and returns the old one. The first sink prints warnings and errors to stderr.
    static Sink SetSink(Sink sink);
};

// Runs `action`. An exception is logged under `name` and goes no further; the result says whether none came.
template <class Action>
bool Guarded(std::string_view name, Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}: {}", name, error.what());
        return false;
    }
}

} // namespace engine
