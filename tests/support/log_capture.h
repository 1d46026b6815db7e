#pragma once

#include <string>
#include <vector>

#include "engine/base/log.h"

namespace test {

// While it lives, errors that contain `text` are allowed, and at least one is demanded.
class ExpectedError {
public:
    explicit ExpectedError(std::string text);
    ExpectedError(const ExpectedError&) = delete;
    ~ExpectedError();

private:
    std::string _text;
    bool _seen = false;
    engine::Log::Sink _outer;
};

// Every line that the running test has logged, of any level.
const std::vector<std::string>& LoggedLines();

// Makes any other logged error fail the running test.
void FailOnLoggedErrors();

} // namespace test
