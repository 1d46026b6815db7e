#include "ui/effects/fx_effect_manager.h"

namespace KVRT {

Routine FxEffectManager::Initialize() {
    co_return;
}

} // namespace KVRT
