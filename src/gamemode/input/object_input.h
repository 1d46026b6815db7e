// What an object on the play field can hear of a finger. Positions are in the world.
// The manager never asks the `Valid...` questions: each handler guards itself.
#pragma once

#include "core/namespaces.h"
#include "engine/base/math.h"

namespace KVRT {

class IObjectInputBase {
public:
    virtual ~IObjectInputBase() = default;
};

// A finger has landed on it.
class IObjectInputDown : public virtual IObjectInputBase {
public:
    virtual bool ValidInputDown() const = 0;
    virtual void InputDown(Vec2 pos) = 0;
};

// A finger that touched it at any time has lifted.
class IObjectInputUp : public virtual IObjectInputBase {
public:
    virtual bool ValidInputUp() const = 0;
    virtual void InputUp() = 0;
};

// A held finger is over it.
class IObjectInputMove : public virtual IObjectInputBase {
public:
    virtual bool ValidInputMove() const = 0;
    virtual void InputMove(Vec2 pos) = 0;
};

// These two: a held finger that touched it is over nothing now.
class IObjectInputNotHitMove : public virtual IObjectInputBase {
public:
    virtual bool ValidInputNotHitMove() const = 0;
    virtual void InputNotHitMove(Vec2 pos) = 0;
};

class IObjectInputPressOutFocus : public virtual IObjectInputBase {
public:
    virtual bool ValidInputPressOutFocus() const = 0;
    virtual void InputPressOutFocus() = 0;
};

} // namespace KVRT
