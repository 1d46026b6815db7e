#pragma once

#include "core/app/singletons.h"

namespace KVRT {

class FxEffectManager : public DontDestroyOnLoadObject<FxEffectManager> {
public:
    static FxEffectManager& Instance() { return InstanceOrCreate("FxEffectManager"); }

    // TODO(effects): create the effect canvases and pools.
    Routine Initialize() { co_return; }
    // TODO(effects): show a trail along the flight.
    void StartGoodEffect(Vec3 startPos, Vec3 endPos, Vec3 p1, float moveTime, bool isUse) {}
};

} // namespace KVRT
