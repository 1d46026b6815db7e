// Driver words performed on a stand-in screen.
#pragma once

#include "driver/words.h"
#include "engine/canvas/canvas_fixture.h"

namespace engine {

using driver::Perform;

inline auto FailsWith(const std::string& reason) {
    return testing::ThrowsMessage<std::exception>(testing::HasSubstr(reason));
}

} // namespace engine
