// Every test runs in a process of its own, so the game's singletons start fresh and need no reset code.

#include <fnmatch.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/log_capture.h"

namespace {

// Patterns are separated by colons, and one match is enough: "A.*:B.*" takes the tests of both
// suites. An empty list matches nothing, which is what an absent exclusion needs.
bool Matches(const std::string& name, const std::string& patterns) {
    std::istringstream stream(patterns);
    for (std::string pattern; std::getline(stream, pattern, ':');) {
        if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0) return true;
    }
    return false;
}

std::vector<std::string> SelectedTests() {
    const std::string filter = GTEST_FLAG_GET(filter);
    const size_t dash = filter.find('-');
    // The first dash parts wanted from unwanted: "A.*-A.Slow" runs all of A but one test, and
    // "-A.*" starts with the dash, so everything else is wanted. With no dash the whole filter is
    // wanted.
    const std::string wanted = dash == 0 ? "*" : filter.substr(0, dash);
    const std::string unwanted = dash == filter.npos ? "" : filter.substr(dash + 1);

    std::vector<std::string> names;
    const auto& all = *testing::UnitTest::GetInstance();
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
        const auto& suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const auto name = fmt::format("{}.{}", suite.name(), suite.GetTestInfo(t)->name());
            if (Matches(name, wanted) && !Matches(name, unwanted)) names.push_back(name);
        }
    }
    return names;
}

// Under the parent's summary a child reports its failures and nothing else.
class FailurePrinter : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.failed()) std::cout << result << std::flush;
    }
};

bool PassesInChild(const std::string& name) {
    // Text still in the buffers would be copied into the child by fork and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        auto& listeners = testing::UnitTest::GetInstance()->listeners();
        // Release hands over ownership, so the printer has to be deleted here; the one appended
        // next belongs to the listeners.
        delete listeners.Release(listeners.default_result_printer());
        listeners.Append(new FailurePrinter);
        GTEST_FLAG_SET(filter, name);
        // Exits here so that the child never returns into the parent's loop over the tests.
        std::exit(RUN_ALL_TESTS());
    }
    // Stays a failure if waitpid has no status to give.
    int status = 1;
    waitpid(child, &status, 0);
    // The status is zero only for a normal exit with code 0, so a crash by signal counts as failed
    // too.
    if (status != 0) fmt::print("FAILED {}{}\n", name, WIFSIGNALED(status) ? " (crashed)" : "");
    return status == 0;
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Set before any fork, so every child inherits it.
    test::FailOnLoggedErrors();

    const auto names = SelectedTests();
    // A single test needs no child, and a listing must come from this process as a whole.
    if (names.size() <= 1 || GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    const auto passed = std::ranges::count_if(names, PassesInChild);
    fmt::print("{} passed, {} failed\n", passed, std::ssize(names) - passed);
    return passed == std::ssize(names) ? 0 : 1;
}
