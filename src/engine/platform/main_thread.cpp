/*
 * Queues actions under a mutex and runs them in the order posted.
 */
#include "engine/platform/main_thread.h"

#include <mutex>
#include <vector>

#include "engine/base/log.h"

namespace engine {
namespace {

std::mutex mutex;
std::vector<std::function<void()>> posted;

} // namespace

void MainThread::Post(std::function<void()> action) {
    const std::lock_guard lock(mutex);
    posted.push_back(std::move(action));
}

void MainThread::RunPosted() {
    std::vector<std::function<void()>> due;
    {
        // Held only for the swap: an action may itself call Post without deadlock, and that one
        // waits for the next RunPosted.
        const std::lock_guard lock(mutex);
        due.swap(posted);
    }
    for (const auto& action : due) Guarded("Posted action", action);
}

} // namespace engine
