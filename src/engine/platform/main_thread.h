#pragma once

#include <functional>

namespace engine {

class MainThread {
public:
    // From any thread: runs `action` at the start of the next frame.
    static void Post(std::function<void()> action);
    // Called by the application.
    static void RunPosted();
};

} // namespace engine
