/*
 * Sorts each logged error on arrival into allowed or not, and leaves failing to Check and Finish,
 * which the driver calls later. Expect must therefore come before its error is logged, as a line
 * already noted is not matched again.
 */
#include "driver/error_watch.h"

#include "driver/script.h"
#include "engine/base/log.h"

namespace driver {
namespace {

using namespace engine;

std::vector<std::string> expected, unexpected;

void NoteError(std::string_view line) {
    const auto match = std::ranges::find_if(expected, [&](const auto& text) { return line.find(text) != line.npos; });
    if (match == expected.end()) {
        unexpected.emplace_back(line);
    } else {
        // One allowance covers one error, the earliest added first: with "save" then "save failed"
        // expected, the line "save failed" uses up "save".
        expected.erase(match);
    }
}

} // namespace

void ErrorWatch::Start(bool printInfo) {
    Log::SetSink([printInfo](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) return NoteError(line);
        if (level == LogLevel::Warning) fmt::print(stderr, "warning: {}\n", line);
        if (level == LogLevel::Info && printInfo) fmt::print(stderr, "{}\n", line);
    });
}

void ErrorWatch::Expect(std::string text) {
    expected.push_back(std::move(text));
}

void ErrorWatch::Check() {
    if (!unexpected.empty()) Fail("logged error: {}", fmt::join(unexpected, "\nlogged error: "));
}

void ErrorWatch::Finish() {
    Check();
    if (!expected.empty()) Fail("no error containing \"{}\" was logged", expected.front());
}

} // namespace driver
