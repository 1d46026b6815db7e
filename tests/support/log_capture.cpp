/*
 * Routes the game's log through sinks that record every line and turn logged errors into test
 * failures. ExpectedError puts its own sink in front of the current one and hands each line on.
 */
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace test {
namespace {
std::vector<std::string> lines;
}

ExpectedError::ExpectedError(std::string text) : _text(std::move(text)) {
    _outer = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
        // A matching error goes on as Info, so it is still recorded but fails nothing.
        const bool expected = level == engine::LogLevel::Error && line.find(_text) != line.npos;
        _seen |= expected;
        _outer(expected ? engine::LogLevel::Info : level, line);
    });
}

ExpectedError::~ExpectedError() {
    // Puts back the sink found at construction, so nested objects must end in reverse order.
    engine::Log::SetSink(_outer);
    EXPECT_TRUE(_seen) << "no error containing \"" << _text << "\" was logged";
}

const std::vector<std::string>& LoggedLines() {
    return lines;
}

void FailOnLoggedErrors() {
    engine::Log::SetSink([](engine::LogLevel level, std::string_view line) {
        lines.emplace_back(line);
        if (level == engine::LogLevel::Error) ADD_FAILURE() << "logged error: " << line;
    });
}

} // namespace test
