/*
 * Takes a component through its life, from creation on an active node through enabling and
 * disabling to retirement. Create and Retire act once, and SyncEnabled calls a hook only when the
 * combined state of flags and node differs from what the component was last told.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"

namespace engine {

// The node and the life-cycle flags keep their defaults, so a copy belongs to no node and begins
// again at OnCreate.
Component::Component(const Component& original)
    : Object(original), _traits(original._traits), _kind(original._kind), _enabled(original._enabled) {}

std::string Component::Describe() const {
    return _node ? fmt::format("{} on {}", Object::Describe(), _node->Path()) : Object::Describe();
}

const std::string& Component::Name() const {
    return _node->Name();
}

void Component::SetActive(bool active) {
    _node->SetActive(active);
}

bool Component::IsActiveSelf() const {
    return _node->IsActiveSelf();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_node) SyncEnabled();
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_retired && _node->IsActive();
}

Task Component::StartTask(Routine routine) {
    if (_retired || !_node->IsActive()) {
        Log::Warning("{} is hidden and cannot start a routine", Describe());
        return {};
    }
    // Set before Start, because the first step may already call StopAllTasks.
    _hostsTasks = true;
    return Scheduler::Start(*this, std::move(routine));
}

void Component::StopAllTasks() {
    if (std::exchange(_hostsTasks, false)) Scheduler::StopAll(*this);
}

void Component::DestroyComponent() {
    Frame::DestroyLater(this);
}

void Component::DestroyComponentNow() {
    if (_retired) return;
    // The hooks run before the component expires, and Detach buries it instead of freeing it,
    // since one of its own methods may be the caller.
    Retire();
    Expire();
    _node->Detach(*this);
}

void Component::Create() {
    if (_created || _retired || !_node->IsActive()) return;
    _created = true;
    const Creating creating(*this);
    Call(&Component::OnCreate);
}

void Component::SyncEnabled() {
    const bool running = _created && IsActiveAndEnabled();
    if (running == _running) return;
    // Stored before the hook runs, so that a hook which calls SetEnabled compares against the new
    // state.
    _running = running;
    if (running) Frame::Enlist(*this);
    Call(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Retire() {
    if (std::exchange(_retired, true)) return;
    StopAllTasks();
    SyncEnabled();
    if (_created) Call(&Component::OnDestroy);
}

} // namespace engine
