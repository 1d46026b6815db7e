#pragma once

#include "core/app/singletons.h"

namespace KVRT {

class FxEffectManager : public DontDestroyOnLoadObject<FxEffectManager> {
public:
    static FxEffectManager& Instance() { return InstanceOrCreate("FxEffectManager"); }

    // TODO(effects): create the effect canvases and pools.
    Routine Initialize() { co_return; }
};

} // namespace KVRT
