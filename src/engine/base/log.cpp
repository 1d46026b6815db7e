/*
 * Passes each log line to one process-wide sink, which can be swapped at run time; an empty sink
 * drops the lines.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

Log::Sink& CurrentSink() {
    // Never deleted, so destructors that log at exit still find it.
    static auto& sink = *new Log::Sink([](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info)
            fmt::print(stderr, "{}: {}\n", level == LogLevel::Error ? "error" : "warning", line);
    });
    return sink;
}

} // namespace

void Log::Write(LogLevel level, std::string_view line) {
    if (CurrentSink()) CurrentSink()(level, line);
}

Log::Sink Log::SetSink(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

} // namespace engine
