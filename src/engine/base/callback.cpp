/*
 * Logs a failure under its owner's description, or "callback" without an owner.
 */
#include "engine/base/callback.h"

#include "engine/base/log.h"

namespace engine {

void LogFailure(const Object* owner, const std::exception& error) {
    Log::Error("{}: {}", owner ? owner->Describe() : "callback", error.what());
}

} // namespace engine
