#pragma once

#include "core/app/singletons.h"

namespace KVRT {

class UIManager : public DontDestroyOnLoadObject<UIManager> {
public:
    static UIManager& Instance() { return InstanceOrCreate("UIManager"); }

    // TODO(top bar): create the top bar and the flying-icon manager.
    void Init() {}
};

} // namespace KVRT
