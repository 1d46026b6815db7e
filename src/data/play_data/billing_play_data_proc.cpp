/*
 * Passes on whether `BillingManager` has finished its product request; subscribers learn of an
 * unfinished one through the broadcast, not the caller.
 */
#include "data/play_data/billing_play_data_proc.h"

#include "services/billing/billing_manager.h"

namespace KVRT {

PlayDataResult BillingPlayDataProc::RefreshBillingProductInfo() {
    const bool finished = BillingManager::Instance().IsProductRequestFinished();
    PlayDataResultProcess(BILLING::REFRESH_BILLINGPRODUCTINFO, SuccessIf(finished));
    return PlayDataResult::Success;
}

} // namespace KVRT
