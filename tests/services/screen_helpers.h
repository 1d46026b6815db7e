#pragma once

#include <gmock/gmock.h>

#include "engine/scene/template.h"
#include "support/game.h"
#include "support/log_capture.h"

namespace test {

// Taps a shown node, and leaves time for whatever it opens or closes.
inline void Press(std::string_view path) {
    const auto node = FindShown(path);
    ASSERT_TRUE(node) << path;
    Tap(node);
    RunSeconds(0.5);
}

template <class T>
T& Build(engine::Ref<engine::Node> parent = {}) {
    return engine::Template::Find(T::kAddress)->template Instantiate<T>(parent);
}

} // namespace test
