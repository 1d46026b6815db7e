// Plain managers, and the interfaces through which `GameManager` calls them.
#pragma once

#include <memory>

#include "core/namespaces.h"
#include "engine/base/ref.h"

namespace KVRT {

struct ManagerInterfaceBase {
    virtual ~ManagerInterfaceBase() = default;
};
struct ManagerUpdate : virtual ManagerInterfaceBase {
    virtual void Update() = 0;
};
struct ManagerLateTick : virtual ManagerInterfaceBase {
    virtual void LateTick() = 0;
};
struct ManagerPhysicsTick : virtual ManagerInterfaceBase {
    virtual void PhysicsTick() = 0;
};

struct IPauseResumeBase {
    virtual ~IPauseResumeBase() = default;
};
struct IPause : virtual IPauseResumeBase {
    virtual void Pause() = 0;
};
struct IUnPause : virtual IPauseResumeBase {
    virtual void UnPause() = 0;
};

// A manager that is no component. It joins the frame lists whose interfaces it implements.
class BaseManager : public Object {
public:
    // A base constructor cannot see those interfaces yet, so managers are made and registered here.
    template <std::derived_from<BaseManager> T, class... Args>
    static std::unique_ptr<T> Create(Args&&... args) {
        auto manager = std::make_unique<T>(std::forward<Args>(args)...);
        manager->Register();
        return manager;
    }

private:
    void Register();
};

} // namespace KVRT
