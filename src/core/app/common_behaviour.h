#pragma once

#include <string>
#include <vector>

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace KVRT {

// The base of the game's scene components.
class CommonBehaviour : public Component {
public:
    // Calls `action` after `WaitSecond::Get(delay)`, unless this component is hidden or destroyed first.
    Task Invoke(Action<> action, float delay);
    void StopAllTasks();

    // The first `T` that an earlier call found, or else the one on the own node.
    template <class T>
    Ref<T> GetComponentCache() {
        for (const auto& known : mComponents) {
            if (auto found = known.template As<T>()) return found;
        }
        const Ref<T> found = GetComponent<T>();
        if (found) mComponents.push_back(found.template As<Component>());
        return found;
    }

    // "[TitleScene] Title"
    virtual std::string ToString() const;

    // Diagnostics, switched off in this build.
    void log(const auto&...) const {}
    void logf(const auto&...) const {}
    void logs(const auto&...) const {}
    void logError(const auto&...) const {}
    void logWarning(const auto&...) const {}
    void logException(const auto&...) const {}
    void printStack(const auto&...) const {}

private:
    std::vector<Ref<Component>> mComponents;
};

} // namespace KVRT
