/*
 * Delays one call of an action in a coroutine, which keeps its own copy of both arguments while it
 * waits.
 */
#include "ui/util/enumerator_utility.h"

#include "core/tasks/wait_second.h"

namespace KVRTUtility {

Routine EnumeratorUtility::WaitForSecond(Action<> act, float duration) {
    co_await WaitSecond::Get(duration);
    act();
}

} // namespace KVRTUtility
