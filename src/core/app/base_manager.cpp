/*
 * Hands a finished manager to `GameManager`, which sorts it by interface.
 */
#include "core/app/base_manager.h"

#include "core/app/game_manager.h"

namespace KVRT {

void BaseManager::Register() {
    GameManager::Instance().AddManagerInterface(this);
}

} // namespace KVRT
