/*
 * Enters an object in the input manager and takes it out again, on the pair of lifecycle hooks
 * that `_type` selects. With `Custom` neither hook acts, and the caller has to make both calls.
 * Without a manager instance both do nothing.
 */
#include "gamemode/input/object_input_base.h"

#include "gamemode/input/game_mode_input_manager.h"

namespace KVRT {

void ObjectInputBase::AddInputInterface() {
    if (const auto manager = GameModeInputManager::Instance()) manager->AddInputObject(InputObject(), *this);
}

void ObjectInputBase::RemoveInputInterface() {
    if (const auto manager = GameModeInputManager::Instance()) manager->RemoveInputObject(InputObject(), *this);
}

void ObjectInputBase::OnCreate() {
    if (_type == AddRemoveType::Awake_Destroy) AddInputInterface();
}

void ObjectInputBase::OnDestroy() {
    if (_type == AddRemoveType::Awake_Destroy) RemoveInputInterface();
}

void ObjectInputBase::OnEnable() {
    if (_type == AddRemoveType::OnEnable_OnDisable) AddInputInterface();
}

void ObjectInputBase::OnDisable() {
    if (_type == AddRemoveType::OnEnable_OnDisable) RemoveInputInterface();
}

} // namespace KVRT
