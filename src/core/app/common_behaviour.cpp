/*
 * Adds delayed calls, logged stopping and a readable name to scene components.
 */
#include "core/app/common_behaviour.h"

#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "ui/util/enumerator_utility.h"

namespace KVRT {

Task CommonBehaviour::Invoke(Action<> action, float delay) {
    return StartTask(EnumeratorUtility::WaitForSecond(std::move(action), delay));
}

void CommonBehaviour::StopAllTasks() {
    Log::Info("Stop All {}", Name());
    // Qualified, because the plain name would call this same method again without end.
    Component::StopAllTasks();
}

std::string CommonBehaviour::ToString() const {
    return fmt::format("[{}] {}", ShortTypeName(typeid(*this)), Name());
}

} // namespace KVRT
