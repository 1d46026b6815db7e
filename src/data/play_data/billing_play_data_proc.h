#pragma once

#include "data/play_data/base_play_data.h"

namespace KVRT {

class BillingPlayDataProc : public BasePlayData {
public:
    BillingPlayDataProc() : BasePlayData(MAJOR::BILLING) {}

    // Broadcasts whether the store's product list has arrived. The call itself always succeeds.
    PlayDataResult RefreshBillingProductInfo();
};

} // namespace KVRT
