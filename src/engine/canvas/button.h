#pragma once

#include "engine/canvas/selectable.h"

namespace engine {

// Touched through any graphic on or below its node.
class Button : public Selectable, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEvent& event) override {
        if (AcceptsInput()) onClick();
    }

    Event<> onClick;
};

} // namespace engine
