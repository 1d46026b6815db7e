#pragma once

#include <string>

namespace driver {

// Every logged error fails the run, except one for each `expect error`.
class ErrorWatch {
public:
    static void Start(bool printInfo);
    // Allows one error that contains `text`, from now on.
    static void Expect(std::string text);
    // Fails when an error was logged that nothing allows.
    static void Check();
    // Also fails when an expected error has not come.
    static void Finish();
};

} // namespace driver
