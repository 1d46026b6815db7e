#pragma once

#include <vector>

#include "core/namespaces.h"
#include "engine/base/ref.h"

namespace engine {
class Canvas;
class Node;
} // namespace engine

namespace KVRT {

struct IPopUpBase {
    virtual ~IPopUpBase() = default;
};

// Implemented by every popup component, next to its component base.
struct IPopUp : IPopUpBase {
    // Closes with the close animation, and leaves the stack. The back key passes false, closing everything true.
    virtual void ClosePopUp(bool isUnconditional) = 0;

    // To be called on opening and on closing: they join and leave the current scene's popup stack.
    virtual void AddPopUpIInterface();
    virtual void RemovePopUpIInterface();

    // Unless overridden: the canvases on and below the popup's node, and no objects.
    virtual std::vector<Ref<Canvas>> canvas() const;
    virtual std::vector<Ref<Node>> cameraDependencyObjectList() const { return {}; }
};

} // namespace KVRT
