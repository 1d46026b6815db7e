#pragma once

#include "core/namespaces.h"

namespace KVRT {

struct IAppearDisappearBase {
    virtual ~IAppearDisappearBase() = default;
};

// A screen element that slides in and out, and is listed with the current scene while it is in.
struct IAppearDisappearObject : IAppearDisappearBase {
    virtual float DurationTime() const = 0;
    virtual bool IsMoving() const = 0;
    virtual void AddInterface() = 0;
    virtual void RemoveInterface() = 0;
    virtual void DisAppear(bool isUnconditional) = 0;
};

} // namespace KVRT
