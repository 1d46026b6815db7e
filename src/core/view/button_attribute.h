#pragma once

#include <string>

#include "core/namespaces.h"
#include "engine/base/callback.h"

namespace KVRT {

// Describes a method that a developer's tool may offer as a button. The game only stores it.
struct ButtonAttribute {
    ButtonAttribute(std::string name, Action<> boundMethod, std::string label = {}, bool whilePlayingOnly = false)
        : methodName(std::move(name)),
          labelName(label.empty() ? methodName : std::move(label)),
          playOnly(whilePlayingOnly),
          _method(std::move(boundMethod)) {}

    bool shouldDraw(bool isPlaying) const { return isPlaying || !playOnly; }
    const Action<>& GetMethod() const { return _method; }

    std::string methodName, labelName;
    bool playOnly;

private:
    Action<> _method;
};

} // namespace KVRT
