#pragma once

#include "core/app/common_behaviour.h"

namespace KVRT {

// The base of the recycling list and its cells.
class ViewController : public CommonBehaviour {
public:
    // A node is its own rectangle.
    Node& CachedRectTransform() const { return GetNode(); }

    virtual std::string Title() const { return {}; }
    virtual void SetTitle(const std::string& title) {}
};

} // namespace KVRT
