#pragma once

#include "core/namespaces.h"

namespace KVRT::GameMode {

class GuitarGameModeUtililty {
public:
    // The rubies that the next continue costs.
    static int ContinueNeedGoods(int continueCount);
};

} // namespace KVRT::GameMode
